/*
 * Checks the byte layout of NICE telegrams without sending anything: a card with its request
 * fields filled goes through BuildNiceRequest, a made-up reply through ParseNiceResponse, and a
 * built request through NiceRelayLine. BuildNiceRequest also changes the card it is given,
 * shortening the cancel number, completing the terminal id and stripping the signature's length,
 * so several tests look at both the telegram and the card. NiceRelayLine reads the card after
 * those changes and therefore has to come second.
 */
#include "devices/CardClient.h"
#include "devices/Nice.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "tests/devices/NiceReplies.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class NiceTelegrams : public testing::Test {
protected:
    // The request carries this time as month, day and time of day, "1203101530", at position 18.
    void SetUp() override { Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30, 123))); }
    void TearDown() override { Clock::setFixed({}); }

    // A card of the NICE path with the transaction's fields set as Execute sets them.
    TPOSCard card(ApprovalKind kind, bool approve, const QString& cardData, bool keyed,
                  const QString& terminalId = u"1234567890"_s) {
        TPOSCard c(terminalId, 0, 0, false, u"20261203"_s, u"5057"_s, u"02"_s, 123, 4, QString(), 0, u"/tmp/none"_s,
                   kVanNice);
        CardApprovalRequest& r = c.req;
        r.kind = kind;
        r.approve = approve;
        r.cardData = cardData;
        // The part before "=" is the number: "9410123412341234=2512101" gives "9410123412341234".
        // Data without "=" is taken whole.
        r.cardNo = cardData.section(u'=', 0, 0);
        r.keyed = keyed;
        r.amount = 10000;
        r.vat = 909;
        r.serviceCharge = 0;
        r.bizNo = u"2148612345"_s;
        // An approval keeps these fields empty, which is why its telegram shows blanks at 125.
        if (!approve) {
            r.cancelDate = u"20261201"_s;
            // Nine characters on purpose, one more than the telegram takes.
            r.cancelNo = u"123456789"_s;
        }
        return c;
    }
};

// Positions count from 1, as in the telegram's layout. A range past the end yields fewer bytes, so
// a telegram that is too short fails the comparison.
QByteArray at(const QByteArray& telegram, int position, int width) { return telegram.mid(position - 1, width); }

}  // namespace

TEST_F(NiceTelegrams, CashReceiptApprovalKeyed) {
    TPOSCard c = card(ApprovalKind::CashReceipt, true, u"01012345678"_s, true);
    c.req.instalments = 1;  // business
    const QByteArray t = BuildNiceRequest(c);
    // The length field says 16 more than the telegram's size: 240 + 16 = 256.
    ASSERT_EQ(t.size(), 240);
    EXPECT_EQ(at(t, 1, 56), "0256TAX12345678901203101530020021H1          1234567890@");
    EXPECT_EQ(at(t, 57, 2), "37");
    // A keyed identity gets "=0000" appended: 11 + 5 = 16 characters, padded with 21 blanks to 37.
    EXPECT_EQ(at(t, 59, 37), "01012345678=0000" + QByteArray(21, ' '));
    // "02" comes from instalments 1; a receipt that leaves instalments alone gives "01". Then
    // follow three nine-digit amounts: zero, the VAT of 909 and the total of 10000.
    EXPECT_EQ(at(t, 96, 29), "02000000000000000909000010000");
    EXPECT_EQ(at(t, 125, 26), QByteArray(26, ' '));
    // A cash receipt sends zeros here although the card has a business number; a card payment
    // sends the number.
    EXPECT_EQ(at(t, 151, 10), "0000000000");
    EXPECT_EQ(at(t, 161, 80), QByteArray(80, ' '));
}

TEST_F(NiceTelegrams, CardApprovalAndCancel) {
    TPOSCard approval = card(ApprovalKind::CreditCard, true, u"9410123412341234=2512101"_s, false);
    approval.req.instalments = 3;
    const QByteArray a = BuildNiceRequest(approval);
    // A card payment has one byte more than a cash receipt, the "N" at 241 that says no signature
    // follows.
    ASSERT_EQ(a.size(), 241);
    EXPECT_EQ(at(a, 1, 7), "0257TAX");
    EXPECT_EQ(at(a, 28, 6), "020010");
    // "A" stands for data that was not keyed, "@" for keyed data, as in the cancel below.
    EXPECT_EQ(at(a, 56, 1), "A");
    EXPECT_EQ(at(a, 59, 37), QByteArray("9410123412341234=2512101").leftJustified(37, ' '));
    EXPECT_EQ(at(a, 96, 2), "03");
    EXPECT_EQ(at(a, 151, 10), "2148612345");
    EXPECT_EQ(at(a, 241, 1), "N");

    // A cancel: a nine-character approval number loses its first character, here and in the
    // card; the approval's date as "yymmdd".
    TPOSCard cancel = card(ApprovalKind::CreditCard, false, u"9410123412341234"_s, true);
    cancel.req.bizNo = u"12345"_s;
    const QByteArray c = BuildNiceRequest(cancel);
    EXPECT_EQ(at(c, 28, 6), "042030");
    EXPECT_EQ(at(c, 56, 1), "@");
    EXPECT_EQ(at(c, 125, 14), "23456789261201");
    // A shorter business number is aligned right and filled with blanks, not zeros.
    EXPECT_EQ(at(c, 151, 10), "     12345");
    EXPECT_EQ(cancel.req.cancelNo, u"23456789"_s);
}

// A cash-receipt cancel with an identity number leaves the cancelled approval's number and date
// out (blanks), in the object too; the VAN's test identity keeps them.
TEST_F(NiceTelegrams, CashReceiptCancelLeavesItsReferenceOut) {
    TPOSCard c = card(ApprovalKind::CashReceipt, false, u"01012345678"_s, true);
    const QByteArray t = BuildNiceRequest(c);
    EXPECT_EQ(at(t, 28, 6), "042021");
    EXPECT_EQ(at(t, 96, 2), "01");
    EXPECT_EQ(at(t, 125, 14), QByteArray(14, ' '));
    EXPECT_TRUE(c.req.cancelNo.isEmpty());
    EXPECT_TRUE(c.req.cancelDate.isEmpty());

    TPOSCard test = card(ApprovalKind::CashReceipt, false, u"0100001234"_s, true);
    // The reference is kept when the identity equals this value; the number still loses its first
    // character.
    test.req.niceTestIdentity = u"0100001234"_s;
    EXPECT_EQ(at(BuildNiceRequest(test), 125, 14), "23456789261201");
}

TEST_F(NiceTelegrams, SignedCardApproval) {
    TPOSCard c = card(ApprovalKind::CreditCard, true, u"9410123412341234=2512101"_s, false);
    // Four digits give the length of the data behind them: "0010" and ten characters.
    c.req.signData = u"0010ABCDEFGHIJ"_s;
    const QByteArray t = BuildNiceRequest(c);
    ASSERT_EQ(t.size(), 279);
    // The length field counts the signature too, although it travels beside the telegram: 279 + 16
    // + 10 = 305.
    EXPECT_EQ(at(t, 1, 7), "0305SIG");
    // After "Y" comes a length of 44: the 34 bytes that follow it here plus the ten of signature
    // data. Those 34 are "1", the terminal id, minutes and seconds "1530", and the card number
    // padded to 19.
    EXPECT_EQ(at(t, 241, 39), "Y00441123456789015309410123412341234   ");
    EXPECT_EQ(c.req.signData, u"ABCDEFGHIJ"_s);  // what Pos_Send gets beside the telegram
}

// A cheque approval keeps six blanks where a cancel has its date, so the amount stands at 94.
TEST_F(NiceTelegrams, Cheque) {
    TPOSCard approval = card(ApprovalKind::Cheque, true, u"12345678901234"_s, false);
    approval.req.instalments = 5;
    const QByteArray a = BuildNiceRequest(approval);
    ASSERT_EQ(a.size(), 240);
    EXPECT_EQ(at(a, 1, 7), "0256TAX");
    EXPECT_EQ(at(a, 28, 6), "020020");
    // The instalments value 5, zero-filled to "0005", stands in front of the fourteen cheque
    // digits.
    EXPECT_EQ(at(a, 57, 18), "000512345678901234");
    EXPECT_EQ(at(a, 75, 6), "      ");
    // A cheque's amount is filled with blanks, unlike the zero-filled amounts of the other kinds.
    EXPECT_EQ(at(a, 94, 9), "    10000");
    EXPECT_EQ(at(a, 103, 6), "      ");

    TPOSCard cancel = card(ApprovalKind::Cheque, false, u"12345678901234"_s, false);
    const QByteArray c = BuildNiceRequest(cancel);
    ASSERT_EQ(c.size(), 240);
    EXPECT_EQ(at(c, 28, 6), "042020");
    EXPECT_EQ(at(c, 75, 6), "261201");
    // "123456789" without its first character is "23456789", of which this field holds the first
    // six.
    EXPECT_EQ(at(c, 103, 6), "234567");
}

// Seven characters are completed with "001" and ten are used as they are. The lengths 8, 0 and 11
// give an empty telegram, which is how a caller learns that the id does not fit.
TEST_F(NiceTelegrams, TerminalIds) {
    TPOSCard seven = card(ApprovalKind::CashReceipt, true, u"0101234"_s, true, u"1234567"_s);
    const QByteArray t = BuildNiceRequest(seven);
    EXPECT_EQ(at(t, 8, 10), "1234567001");
    EXPECT_EQ(at(t, 46, 10), "1234567001");
    EXPECT_EQ(seven.req.terminalId, u"1234567001"_s);
    for (const QString& id : {u"12345678"_s, u""_s, u"12345678901"_s}) {
        TPOSCard other = card(ApprovalKind::CashReceipt, true, u"0101234"_s, true, id);
        EXPECT_TRUE(BuildNiceRequest(other).isEmpty()) << id.toStdString();
    }
}

TEST_F(NiceTelegrams, ReplyAcceptance) {
    // A length field of zeros or blanks is accepted, and otherwise it has to match the size: 300
    // passes with "0300" and fails with "0299". The last row has a matching length and header but
    // is too short. At 250 bytes the approval number at 239 to 246 still fits, though the message
    // at 264 does not.
    const struct {
        int length;
        QByteArray lengthField;
        QByteArray header;
        bool accepted;
    } cases[] = {
        {450, "0000", "TAX", true}, {250, "    ", "SIG", true}, {300, "0300", "TAX", true},
        {300, "0299", "TAX", false}, {450, "0450", "XYZ", false}, {10, "0010", "TAX", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthField.toStdString() + " " + std::to_string(c.length));
        QByteArray reply = NiceReplies::reply({}, c.length);
        // Both replacements keep the size, so only the field under test changes.
        reply.replace(0, 4, c.lengthField);
        reply.replace(4, 3, c.header);
        TPOSCard t = card(ApprovalKind::CashReceipt, true, u"01012345678"_s, true);
        const bool approved = ParseNiceResponse(t, reply);
        // The default reply is an approval, so a false result here can come only from the format
        // check.
        EXPECT_EQ(approved, c.accepted);
        EXPECT_EQ(t.res.replyCode, c.accepted ? u"0000"_s : u"eFMT"_s);
        if (!c.accepted) {
            EXPECT_EQ(t.res.message, u"수신된 전문 형식이 올바르지 않습니다."_s);
        }
    }
}

TEST_F(NiceTelegrams, ReplyFields) {
    TPOSCard t = card(ApprovalKind::CreditCard, true, u"9410123412341234"_s, false);
    ASSERT_TRUE(ParseNiceResponse(t, NiceReplies::reply({})));
    const CardApprovalResult& r = t.res;
    EXPECT_EQ(r.replyCode, u"0000"_s);
    EXPECT_EQ(r.approvalNo, u"30012345"_s);
    EXPECT_EQ(r.message, u"정상승인"_s);
    EXPECT_EQ(r.approvedAmount, 10000);
    EXPECT_EQ(r.issuerCode, u"04"_s);
    EXPECT_EQ(r.issuerName, u"삼성카드"_s);
    EXPECT_EQ(r.companyCode, u"04"_s);
    EXPECT_EQ(r.companyName, u"삼성카드사"_s);
    EXPECT_EQ(r.joinNo, u"0012345678"_s);
    // The reply has the date as "261203"; the century is added.
    EXPECT_EQ(r.approvalDate, u"20261203"_s);
    EXPECT_EQ(r.approvalTime, u"101531"_s);

    // "0000" with a seven-character approval number is no approval; a refusal keeps the VAN's
    // code and message.
    NiceReplies::Reply shortNumber;
    shortNumber.approvalNo = u"3001234"_s;
    EXPECT_FALSE(ParseNiceResponse(t, NiceReplies::reply(shortNumber)));
    NiceReplies::Reply refusal;
    refusal.code = u"7003"_s;
    refusal.approvalNo.clear();
    refusal.message = u"한도초과"_s;
    EXPECT_FALSE(ParseNiceResponse(t, NiceReplies::reply(refusal)));
    EXPECT_EQ(t.res.replyCode, u"7003"_s);
    EXPECT_EQ(t.res.message, u"한도초과"_s);

    // A cheque's approval number and message stand further forward.
    TPOSCard cheque = card(ApprovalKind::Cheque, true, u"12345678901234"_s, false);
    // The ordinary approval number and message are filled as well, so the values below show that
    // the card's kind decides which positions are read.
    NiceReplies::Reply chequeReply;
    chequeReply.chequeApprovalNo = u"77001234"_s;
    chequeReply.chequeMessage = u"수표조회정상"_s;
    EXPECT_TRUE(ParseNiceResponse(cheque, NiceReplies::reply(chequeReply)));
    EXPECT_EQ(cheque.res.approvalNo, u"77001234"_s);
    EXPECT_EQ(cheque.res.message, u"수표조회정상"_s);
}

TEST_F(NiceTelegrams, RelayLine) {
    TPOSCard c = card(ApprovalKind::CreditCard, true, u"9410123412341234"_s, false);
    c.req.signData = u"0004SIGN"_s;
    const QByteArray request = BuildNiceRequest(c);
    const QByteArray line = NiceRelayLine(c, request);
    // 283 is the telegram's 279 bytes plus the four of "SIGN", that is, what follows the length
    // field's own 16.
    EXPECT_EQ(line.left(8), "Y0283SIG");  // the length field 299 less 16
    // Behind "Y" and the four length digits the request goes into the line unchanged.
    EXPECT_EQ(line.mid(5, request.size() - 4), request.mid(4));
    // The signature closes the line without its "0004", which BuildNiceRequest has already removed
    // from the card.
    EXPECT_TRUE(line.endsWith("|20261203-5057-02-0123-4|SIGN"));
}
