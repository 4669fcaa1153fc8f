/*
 * Checks the two request formats and their replies byte for byte, calling the builders and parsers
 * directly on a card and comparing with spelled-out telegrams. The fixture freezes the clock,
 * since both requests carry the time, and its helper fills a card's request fields without running
 * a transaction. Request tests turn such a card into bytes with BuildKsnetRequest or
 * BuildKscatRequest, and KsnetRelayLine then puts the till's prefix before a finished request.
 * Reply tests go the other way: VanReplies makes the bytes, and the parsers write their results
 * back into the same card.
 */
#include "devices/CardClient.h"
#include "devices/Ksnet.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "tests/devices/VanPeer.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray STX("\x02"), FS("\x1C"), ETX("\x03"), CR("\r");
// Ten characters, so the expected telegrams add four blanks to fill its 14-byte field.
const QByteArray kTerminal = "QMR7WX4826";
const QByteArray kTime = "120310153012";  // 12-03 10:15:30, then the first two digits of .123

QByteArray blanks(int n) { return QByteArray(n, ' '); }

// The expected bytes contain the date and time, so these tests hold only while the clock stands
// still at the moment kTime spells out.
class KsnetTelegrams : public testing::Test {
protected:
    void SetUp() override { Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30, 123))); }
    // The clock is set through a static call, so a time left fixed would outlast the test that set
    // it.
    void TearDown() override { Clock::setFixed({}); }

    // A card of the season-pass desk with one transaction's fields as Execute leaves them.
    static TPOSCard card(ApprovalKind kind, bool approve, const QString& cardData, qint64 amount, qint64 vat = 0,
                         int instalments = 0) {
        // The bill number 123 and process number 1 given to the constructor come back in the relay
        // line as "0123-1".
        TPOSCard c(QString::fromLatin1(kTerminal), 0, 0, false, u"20261203"_s, u"5057"_s, u"02"_s, 123, 1, {}, 0, {},
                   kVanKsnet);
        c.req.kind = kind;
        c.req.approve = approve;
        c.req.cardData = cardData;
        // Track data follows the "=", so "9410123412341234=2512" leaves the 16 digits before it;
        // data without "=" is kept whole.
        c.req.cardNo = cardData.section(u'=', 0, 0);
        // The limit of 13 is inclusive: an 11-digit phone number counts as keyed, a 14-digit
        // cheque or 16-digit card number does not. Tests that need another value set it
        // afterwards.
        c.req.keyed = cardData.size() <= 13;
        c.req.amount = amount;
        c.req.vat = vat;
        c.req.instalments = instalments;
        // The cancelled approval's number and date are joined in the telegram as 12 + 6 digits,
        // the date without its century: 20261201 gives "123456789012261201".
        if (!approve) {
            c.req.cancelNo = u"123456789012"_s;
            c.req.cancelDate = u"20261201"_s;
        }
        return c;
    }
};

}  // namespace

// The leading length leaves out its own four bytes: 223 bytes in all give "0219". The net amount
// is 10000 - 909 = 9091, with no service charge.
TEST_F(KsnetTelegrams, CashReceiptApprovalRequestByteByByte) {
    const QByteArray expected = "0219"                        // 1-4 bytes that follow
                                + STX + "J" + "G"             // 5-7
                                + kTerminal + blanks(4)       // 8-21
                                + kTime + "K"                 // 22-34 keyed (11 characters)
                                + "01012345678" + blanks(26)  // 35-71
                                + FS + "00"                   // 72-74 approval, private person
                                + "000010000"                 // 75-83 amount
                                + "000000000"                 // 84-92 service charge
                                + "000000909"                 // 93-101 VAT
                                + "000009091"                 // 102-110 amount less both
                                + "AA" + QByteArray(16, '0')  // 111-128
                                + blanks(18) + blanks(69)     // 129-215
                                + "N   " + "N" + "N" + ETX + CR;
    const QByteArray built = BuildKsnetRequest(card(ApprovalKind::CashReceipt, true, u"01012345678"_s, 10000, 909));
    EXPECT_EQ(built, expected);
    EXPECT_EQ(built.size(), 223);
}

// The two usage digits depend on the kind. A cash receipt puts the cancel flag first and the
// business flag second, the latter taken from the instalments value, so a business cancel with 1
// gives "11"; a credit card writes its instalments as two digits, so 3 gives "03".
TEST_F(KsnetTelegrams, KindsLettersUsageAndCancelReference) {
    const struct {
        const char* what;
        ApprovalKind kind;
        bool approve;
        int instalments;
        char letter;
        QByteArray usage;        // positions 73-74
        QByteArray reference;    // positions 129-146
    } cases[] = {
        {"cash receipt cancel of a business", ApprovalKind::CashReceipt, false, 1, 'I', "11",
         "123456789012261201"},
        {"credit card approval in 3 instalments", ApprovalKind::CreditCard, true, 3, 'A', "03", blanks(18)},
        {"credit card cancel", ApprovalKind::CreditCard, false, 0, 'C', "00", "123456789012261201"},
        {"cheque cancel keeps its reference in front", ApprovalKind::Cheque, false, 0, 'Q', "00", blanks(18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray t = BuildKsnetRequest(card(c.kind, c.approve, u"9410123412341234=2512"_s, 60000, 0, c.instalments));
        EXPECT_EQ(t[6], c.letter);
        // Offsets are counted from the separator because the part before it varies in length: 37
        // bytes of card data put it at index 71, a cheque approval's 28 bytes at index 62. With
        // index 71, fs + 57 is 128, which is position 129.
        const int fs = int(t.indexOf('\x1C'));
        EXPECT_EQ(t.mid(fs + 1, 2), c.usage);
        EXPECT_EQ(t.mid(fs + 57, 18), c.reference);
        EXPECT_EQ(t.left(4).toInt(), t.size() - 4);
        // Other kinds carry only the amount.
        if (c.kind != ApprovalKind::CashReceipt) {
            // Service charge, VAT and net amount, nine digits each, stay zero even though the
            // amount is 60000. A cash receipt is left out because its net amount would not be
            // zero.
            EXPECT_EQ(t.mid(fs + 12, 27), QByteArray(27, '0'));
        }
    }
}

// A cheque approval has no cancelled date: its six places stay blank so every later field keeps
// its position.
TEST_F(KsnetTelegrams, ChequeApprovalKeepsTheDatePlace) {
    // The value 7 passed as instalments must come out as "07" straight after the blank date,
    // within the cheque data and before the separator.
    TPOSCard c = card(ApprovalKind::Cheque, true, u"12345678901234"_s, 100000, 0, 7);
    const QByteArray t = BuildKsnetRequest(c);
    EXPECT_EQ(t.mid(34, 6 + 14 + 6 + 2), blanks(6) + "12345678901234" + blanks(6) + "07");
    EXPECT_EQ(t[34 + 28], '\x1C');
}

// Index 219 is position 220. An unsigned request has a second "N" at position 221; with a
// signature that place starts the block "S83", 16 blanks, a four-digit length and the data, so ten
// characters give "0010". ETX and CR still close the telegram.
TEST_F(KsnetTelegrams, CreditCardWithSignatureCarriesIt) {
    TPOSCard c = card(ApprovalKind::CreditCard, true, u"9410123412341234"_s, 60000);
    c.req.signData = u"SIGNDATA01"_s;
    const QByteArray t = BuildKsnetRequest(c);
    EXPECT_EQ(t.mid(219), "N" + QByteArray("S83") + blanks(16) + "0010" + "SIGNDATA01" + ETX + CR);
    // The third character is already the first digit of the sale date 20261203; only "Y2" is the
    // prefix, where the cash receipt below has "Y1".
    EXPECT_EQ(KsnetRelayLine(c, t).left(3), "Y2" + QByteArray("2"));
}

// The bill number is padded to at least four digits but never cut: 123 becomes "0123", while 12345
// keeps all five. The request follows the "|" unchanged.
TEST_F(KsnetTelegrams, RelayLineCarriesTheTillAndTheRequest) {
    TPOSCard c = card(ApprovalKind::CashReceipt, false, u"01012345678"_s, 10000, 909);
    const QByteArray request = BuildKsnetRequest(c);
    EXPECT_EQ(KsnetRelayLine(c, request), "Y120261203-5057-02-0123-1|" + request);
    c.req.billNo = 12345;
    c.req.processNo = 3;
    EXPECT_EQ(KsnetRelayLine(c, request), "Y120261203-5057-02-12345-3|" + request);
}

TEST_F(KsnetTelegrams, KsnetReplies) {
    TPOSCard c = card(ApprovalKind::CashReceipt, true, u"01012345678"_s, 10000, 909);
    EXPECT_TRUE(ParseKsnetResponse(c, VanReplies::ksnet({})));
    EXPECT_EQ(c.res.replyCode, u"0000"_s);
    EXPECT_EQ(c.res.approvalDate, u"20261203"_s);
    EXPECT_EQ(c.res.approvalTime, u"101530"_s);
    EXPECT_EQ(c.res.message, u"정상승인"_s);
    EXPECT_EQ(c.res.approvalNo, u"123456789012"_s);
    EXPECT_EQ(c.res.joinNo, u"JOIN000000001"_s);
    EXPECT_EQ(c.res.issuerCode + c.res.issuerName, u"201국세청"_s);
    EXPECT_EQ(c.res.companyCode + c.res.companyName, u"202현금영수증"_s);
    EXPECT_EQ(c.res.approvedAmount, 10000);

    // The same card is parsed again, so the refusal's code and message have to replace those of
    // the approval before it.
    VanReplies::Approval refusal;
    refusal.approved = false;
    refusal.message = u"거래정지 카드"_s;
    EXPECT_FALSE(ParseKsnetResponse(c, VanReplies::ksnet(refusal)));
    EXPECT_EQ(c.res.replyCode, u"7001"_s);
    EXPECT_EQ(c.res.message, u"거래정지 카드"_s);

    // The length field may count less than what came, never more.
    QByteArray longer = VanReplies::ksnet({});
    longer.replace(0, 4, "0100");
    EXPECT_TRUE(ParseKsnetResponse(c, longer));
    // Three ways to break the length: nothing after it, a count larger than the bytes that follow,
    // and letters instead of digits. Each must give the format error rather than fields read from
    // a broken telegram.
    for (const QByteArray& bad : {QByteArray("0000"), QByteArray("0197") + VanReplies::ksnet({}).mid(4),
                                  QByteArray("ABCD") + VanReplies::ksnet({}).mid(4)}) {
        EXPECT_FALSE(ParseKsnetResponse(c, bad));
        EXPECT_EQ(c.res.replyCode, u"eFMT"_s);
        EXPECT_EQ(c.res.message, u"수신된 전문 형식이 올바르지 않습니다."_s);
    }
}

// Amounts are 12 digits wide, against nine in the KSNET request. Although the number is keyed,
// position 41 stays blank for a cash receipt, and the "9" at position 82 shows that an identity
// number is present.
TEST_F(KsnetTelegrams, KscatCashReceiptRequestByteByByte) {
    const QByteArray expected = "0452" + STX + "HK" + "01" + "0200" + "N"  // 1-14
                                + kTerminal + blanks(4) + kTime             // 15-40
                                + " " + blanks(40) + "9" + blanks(72)       // 41-154
                                + "01012345678" + blanks(26)                // 155-191
                                + FS + "00"                                 // 192-194
                                + "000000010000" + "000000000000"           // 195-218 amount, service
                                + "000000000909" + "000000009091"           // 219-242 VAT, net
                                + QByteArray(12, '0') + blanks(2 + 16)      // 243-272
                                + blanks(18) + blanks(163) + " " + ETX + CR;  // 273-456
    const QByteArray built = BuildKscatRequest(card(ApprovalKind::CashReceipt, true, u"01012345678"_s, 10000, 909));
    EXPECT_EQ(built, expected);
    EXPECT_EQ(built.size(), 456);
}

// Indices count from 0, so t[40] is position 41 of the layout above, t[81] position 82 and t[453]
// position 454, the last byte before ETX.
TEST_F(KsnetTelegrams, KscatFieldsByKind) {
    TPOSCard keyedCard = card(ApprovalKind::CreditCard, true, u"9410123412341234"_s, 50001, 0, 2);
    keyedCard.req.keyed = true;
    QByteArray t = BuildKscatRequest(keyedCard);
    EXPECT_EQ(t.mid(5, 2), "IC");
    EXPECT_EQ(t[40], 'K');
    EXPECT_EQ(t.mid(192, 2), "02");
    EXPECT_EQ(t[453], 'F');
    // Exactly 50000 still gives "X"; 50001 above was the smallest amount to give "F".
    keyedCard.req.amount = 50000;
    EXPECT_EQ(BuildKscatRequest(keyedCard)[453], 'X');

    TPOSCard cancel = card(ApprovalKind::CashReceipt, false, QString(), 10000, 909);
    // Without an identity number the telegram keeps its 456 bytes, as blanks fill the place and
    // later fields do not move.
    t = BuildKscatRequest(cancel);
    EXPECT_EQ(t.mid(9, 4), "0420");
    EXPECT_EQ(t[81], ' ');  // no identity number given
    EXPECT_EQ(t.mid(192, 2), "10");
    EXPECT_EQ(t.mid(272, 18), "123456789012261201");
    EXPECT_EQ(t.size(), 456);

    TPOSCard cheque = card(ApprovalKind::Cheque, true, u"12345678901234"_s, 100000);
    t = BuildKscatRequest(cheque);
    EXPECT_EQ(t.mid(5, 2), "CH");
    // The cheque's 28 bytes are followed by nine blanks to fill all 37, unlike the KSNET request,
    // where the separator comes directly after them.
    EXPECT_EQ(t.mid(154, 6 + 14 + 6 + 2 + 9), blanks(6) + "12345678901234" + blanks(6) + "00" + blanks(9));
    EXPECT_EQ(t.left(4).toInt(), t.size() - 4);
}

TEST_F(KsnetTelegrams, KscatReplies) {
    TPOSCard c = card(ApprovalKind::CashReceipt, true, u"01012345678"_s, 10000, 909);
    // 368 bytes is the shortest reply taken as an approval; the refusals below try one byte less.
    EXPECT_TRUE(ParseKscatResponse(c, VanReplies::kscat({}, 368)));
    EXPECT_EQ(c.res.replyCode, QString());
    EXPECT_EQ(c.res.approvalDate, u"20261203"_s);
    EXPECT_EQ(c.res.approvalNo, u"123456789012"_s);
    EXPECT_EQ(c.res.issuerCode + c.res.issuerName, u"01국세청"_s);
    EXPECT_EQ(c.res.companyCode + c.res.companyName, u"02현금영수증"_s);
    // The parser also writes to the request: the masked number from the reply replaces the one
    // that was sent.
    EXPECT_EQ(c.req.cardNo, u"010****5678"_s);
    EXPECT_EQ(c.res.approvedAmount, 10000);

    const struct {
        const char* what;
        QByteArray reply;
        QString code;
        QString message;
    } refusals[] = {
        {"367 bytes are too short for an approval", VanReplies::kscat({}, 367), u"7001"_s, u"정상승인\r"_s},
        {"a refusal names its code and both message lines",
         VanReplies::kscat({.approved = false, .message = u"한도초과"_s, .message2 = u"카드사 문의"_s, .code = u"8037"_s}),
         u"8037"_s, u"한도초과\r카드사 문의"_s},
        {"fewer than 96 bytes", VanReplies::kscat({}, 95), u"eCAN"_s, u"기타 오류(사용자 취소 또는 KSNET 거절 등)"_s},
    };
    // A new card for each reply, since parsing changes both the request and the result. The
    // 367-byte case ends in "\r" because the two message lines are joined by it even when the
    // second is empty.
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        TPOSCard refused = card(ApprovalKind::CashReceipt, true, u"01012345678"_s, 10000, 909);
        EXPECT_FALSE(ParseKscatResponse(refused, r.reply));
        EXPECT_EQ(refused.res.replyCode, r.code);
        EXPECT_EQ(refused.res.message, r.message);
    }
}
