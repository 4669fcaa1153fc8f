#include "devices/CardClient.h"
#include "devices/Ksnet.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "tests/devices/CardFolder.h"
#include "tests/devices/VanPeer.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray cp(const QString& text) { return Cp949::encode(text); }

class CardClient : public testing::Test {
protected:
    void SetUp() override {
        Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(14, 5, 9, 7)));
        KsnetInternetSwitch = false;
    }
    void TearDown() override { Clock::setFixed({}); }

    std::unique_ptr<TPOSCard> newCard(int vanType, const QString& relayHost = {}, int relayPort = 0) {
        return std::make_unique<TPOSCard>(u"QMR7WX4826"_s, 0, 0, false, u"20261203"_s, u"5057"_s, u"02"_s, 123, 1,
                                          relayHost, relayPort, folder.path(), vanType);
    }

    CardFolder folder;
};

}  // namespace

// Execute keeps what the transaction is: the card number before "=", the cancel fields only for
// a cancel (its date defaulting to the sale date), the usage from the individual flag, and the
// keyed flag by the length of the identity number. Here the library is missing, which the
// transport reports after the fields are set.
TEST_F(CardClient, ExecuteTakesTheTransactionsFields) {
    PortLock readerProgram(kKscatPort);  // the stand-in program it starts must not disturb others
    folder.remove(u"ksnetcomm.dll"_s);
    const struct {
        const char* what;
        bool approve;
        QString cardData;
        QString cancelDate;
        bool individual;
        QString cardNo;
        QString keptCancelDate;
        QString keptCancelNo;
        bool keyed;
    } cases[] = {
        {"a cancel without its date carries the sale date", false, u"0101234567890"_s, {}, true, u"0101234567890"_s,
         u"20261203"_s, u"123456789012"_s, true},
        {"an approval sends no cancel fields", true, u"01012345678901"_s, u"20261130"_s, false, u"01012345678901"_s, {},
         {}, false},
        {"track data stays out of the card number", true, u"9410123412341234=2512101"_s, {}, true,
         u"9410123412341234"_s, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto card = newCard(kVanKsnetCat);
        EXPECT_FALSE(card->Approve(c.approve, c.cardData, 10000, 909, c.individual, c.cancelDate, u"123456789012"_s));
        EXPECT_EQ(card->req.kind, ApprovalKind::CashReceipt);
        EXPECT_EQ(card->req.cardData, c.cardData);
        EXPECT_EQ(card->req.cardNo, c.cardNo);
        EXPECT_EQ(card->req.cancelDate, c.keptCancelDate);
        EXPECT_EQ(card->req.cancelNo, c.keptCancelNo);
        EXPECT_EQ(card->req.keyed, c.keyed);
        EXPECT_EQ(card->req.instalments, c.individual ? 0 : 1);
        EXPECT_EQ(card->req.bizNo, u"2148612345"_s);  // the default of CardDrv.ini
        EXPECT_EQ(card->res.replyCode, u"eDL1"_s);
        EXPECT_EQ(card->res.message, u"ksnetcomm.dll 파일이 없습니다."_s);
    }
    EXPECT_FALSE(folder.read(u"CardDrv.ini"_s).contains("[Approval]"));
}

// Without the card-reader program (neither running nor in the folder) the card refuses every
// transaction before any library is called; a program that cannot be started is refused too.
TEST_F(CardClient, CardReaderProgramMissingOrNotStartable) {
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray&) { return VanReplies::kscat({}); });
    ASSERT_TRUE(reader.isListening());

    waitUntilNoReaderProgramRuns();
    folder.remove(u"KSCAT.exe"_s);
    auto missing = newCard(kVanKsnetCat);
    EXPECT_FALSE(missing->Approve(true, u"01012345678"_s, 10000, 909, true, {}, {}));
    EXPECT_EQ(missing->res.replyCode, u"eFIL"_s);
    EXPECT_EQ(missing->res.message, u"KSCAT.exe 파일이 없습니다."_s);

    folder.write(u"KSCAT.exe"_s, "not a program");
    QFile::setPermissions(folder.path() + u"KSCAT.exe"_s, QFile::ReadOwner | QFile::WriteOwner);
    auto broken = newCard(kVanKsnetCat);
    EXPECT_FALSE(broken->Approve(true, u"01012345678"_s, 10000, 909, true, {}, {}));
    EXPECT_EQ(broken->res.replyCode, u"eEXE"_s);
    EXPECT_EQ(broken->res.message, u"KSNET CAT 프로그램을 실행할 수 없습니다."_s);

    EXPECT_TRUE(reader.requests().isEmpty());
}

TEST_F(CardClient, ConstructionDefaults) {
    auto relay = newCard(0);
    EXPECT_EQ(relay->req.vanType, kVanKsnet);
    EXPECT_EQ(relay->req.vanHost, u"127.0.0.1"_s);
    EXPECT_EQ(relay->req.vanPort, 9563);
    EXPECT_EQ(relay->req.relayHost, u"127.0.0.1"_s);
    EXPECT_EQ(relay->req.relayPort, 3601);
    auto given = newCard(kVanNice, u"10.1.1.5"_s, 4000);
    EXPECT_EQ(given->req.vanPort, 7709);
    EXPECT_EQ(given->req.relayHost, u"10.1.1.5"_s);
    EXPECT_EQ(given->req.relayPort, 4000);
    TPOSCard today(u"T"_s, 0, 0, false, {}, u"5057"_s, u"02"_s, 1, 1, {}, 0, u"/tmp/nowhere"_s, kVanKsnet);
    EXPECT_EQ(today.req.saleDate, u"20261203"_s);
    EXPECT_EQ(today.req.folder, u"/tmp/nowhere/"_s);
}

// A successful transaction rewrites the section Approval of CardDrv.ini (16 keys in their
// order; the other sections stay; the card number masked, without its track data); a failed
// one leaves the file as it was. The object then
// refuses a second transaction and keeps its results.
TEST_F(CardClient, LastApprovalFile) {
    int answered = 0;
    VanPeer relay(kRelayPort, 10, VanPeer::Line, [&answered](const QByteArray&) {
        VanReplies::Approval a;
        a.approved = ++answered == 1;
        return VanReplies::ksnet(a);
    });
    ASSERT_TRUE(relay.isListening());
    folder.write(u"CardDrv.ini"_s, "[Van]\r\nKsnetHost=127.0.0.1\r\nRelayHost=127.0.0.1\r\n\r\n"
                                   "[Approval]\r\nLastTime=20261101000000\r\nCardNo=old\r\n\r\n[Other]\r\nKey=1\r\n");

    auto card = newCard(kVanKsnet);
    ASSERT_TRUE(card->Execute(ApprovalKind::CreditCard, true, u"9410123412341234=2512101"_s, false, 60000, 5454, 0, 3,
                              {}, {}, {}));
    const QByteArray expected = "[Van]\r\nKsnetHost=127.0.0.1\r\nRelayHost=127.0.0.1\r\n\r\n[Other]\r\nKey=1\r\n"
                                "[Approval]\r\n"
                                "LastTime=20261203140509\r\nApproval=1\r\nType=1\r\nCardNo=9410********1234\r\n"
                                "Upjang=5057\r\nPosNo=02\r\nAmt=60000\r\nCompanyCode=202\r\nCompanyName=" +
                                cp(u"현금영수증"_s) + "\r\nIssueCode=201\r\nIssueName=" + cp(u"국세청"_s) +
                                "\r\nApprovalNo=123456789012\r\nJoinNo=JOIN000000001\r\nApprovalDate=20261203\r\n"
                                "ApprovalTime=101530\r\nSignFileName=\r\n";
    EXPECT_EQ(folder.read(u"CardDrv.ini"_s), expected);

    const CardApprovalResult first = card->res;
    EXPECT_FALSE(card->Execute(ApprovalKind::CreditCard, true, u"9410123412341234"_s, false, 1000, 0, 0, 0, {}, {}, {}));
    EXPECT_EQ(card->res.approvalNo, first.approvalNo);
    EXPECT_EQ(relay.requests().size(), 1);

    auto refused = newCard(kVanKsnet);
    EXPECT_FALSE(refused->Execute(ApprovalKind::CreditCard, true, u"9410123412341234"_s, false, 1000, 0, 0, 0, {}, {}, {}));
    EXPECT_EQ(refused->res.replyCode, u"7001"_s);
    EXPECT_EQ(folder.read(u"CardDrv.ini"_s), expected);
}

TEST_F(CardClient, CardLogEntriesAreAppended) {
    auto card = newCard(kVanKsnet);
    card->req.kind = ApprovalKind::CashReceipt;
    card->req.approve = false;
    card->WriteCardLog(true, "AB", true);
    card->WriteCardLog(false, cp(u"응답 에러 : 0"_s), false);
    const QByteArray expected = "\r\n[KSNET - " + cp(u"현금영수증 취소 요청 : 2026-12-03 오후 02:05:09.007"_s) +
                                "]\r\n4142\r\n" + "\r\n[KSNET - " +
                                cp(u"현금영수증 취소 응답 : 2026-12-03 오후 02:05:09.007"_s) + "]\r\n" +
                                cp(u"응답 에러 : 0"_s) + "\r\n";
    EXPECT_EQ(folder.read(u"CardLog/20261203.log"_s), expected);

    Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(0, 30, 0, 500)));
    card->req.kind = ApprovalKind::CreditCard;
    card->req.approve = true;
    card->WriteCardLog(true, "x", false);
    EXPECT_TRUE(folder.read(u"CardLog/20261203.log"_s)
                    .endsWith("[KSNET - " + cp(u"신용카드 승인 요청 : 2026-12-03 오전 12:30:00.500"_s) + "]\r\nx\r\n"));
}

// Every field at its width in bytes; a Korean name that does not fit is cut before its last
// character, never inside it. The card number keeps only its first and last four digits.
TEST_F(CardClient, CardDaemonRecordLine) {
    auto card = newCard(kVanKsnet);
    card->req.kind = ApprovalKind::CashReceipt;
    card->req.amount = 10000;
    card->req.cardNo = u"01012345678"_s;
    card->res.approvalNo = u"123456789012"_s;
    card->res.approvalDate = u"20261203"_s;
    card->res.approvalTime = u"101530"_s;
    card->res.companyCode = u"202"_s;
    card->res.companyName = u"A가나다라마바사아자차"_s;  // 21 bytes
    card->res.issuerCode = u"201"_s;
    card->res.issuerName = u"국세청"_s;
    card->res.joinNo = u"JOIN000000001"_s;
    card->res.replyCode = u"0000"_s;
    card->res.message = u"정상승인"_s;
    const QByteArray expected = "20261203" "5057" "02" "0123      " "N" "2" "Y" "     10000"
                                "0101***5678         " "00" "123456789012" "20261203" "101530" "202 " +
                                cp(u"A가나다라마바사아자"_s) + " " + "201 " + cp(u"국세청"_s) +
                                QByteArray(14, ' ') + "JOIN000000001  " + QByteArray(12 + 8, ' ') + "0000" +
                                cp(u"정상승인"_s);
    EXPECT_EQ(card->cardDemonRecord(), expected);

    // Without the daemon's program the line is written all the same and nobody is told. (The
    // daemon's socket lies in this test process's own temporary folder.)
    QLocalServer::removeServer(u"TfrmCardDemon"_s);
    QLocalServer daemon;
    ASSERT_TRUE(daemon.listen(u"TfrmCardDemon"_s));
    card->AppendCardDemonRecord();
    EXPECT_FALSE(daemon.waitForNewConnection(200));

    folder.addProgram(u"CardDemon.exe"_s);
    card->AppendCardDemonRecord();
    EXPECT_EQ(folder.read(u"CardDemon.dat"_s), expected + "\r\n" + expected + "\r\n");
    ASSERT_TRUE(daemon.waitForNewConnection(1000));
    QLocalSocket* notice = daemon.nextPendingConnection();
    while (notice->bytesAvailable() < 15 && notice->waitForReadyRead(1000)) {}
    EXPECT_EQ(notice->readAll(), "WM_CARD_RECORD\n");
}

TEST_F(CardClient, TextHelpers) {
    EXPECT_EQ(HexDump(cp(u"가A"_s) + '\x02'), "B0A14102");

    const QByteArray korean = cp(u"가나다"_s);                          // 6 bytes
    const QByteArray fiftiethStartsKorean = QByteArray(49, 'x') + korean;  // byte 50 leads "가"
    const struct {
        QByteArray text;
        int start;
        int count;
        QByteArray result;
    } copies[] = {
        {fiftiethStartsKorean, 1, 50, QByteArray(49, 'x') + ' '},
        {fiftiethStartsKorean, 1, 51, QByteArray(49, 'x') + cp(u"가"_s)},
        {korean, 2, 2, "\xA1\xB3"},  // counted from a trail byte as the text stands
        {korean, 1, 3, cp(u"가"_s) + ' '},
        {"short", 1, 50, "short"},
        {"abc", 1, 0, ""},
    };
    for (const auto& c : copies) EXPECT_EQ(CopyMbcsSafe(c.text, c.start, c.count), c.result) << c.text.toHex().constData();

    EXPECT_EQ(MaskCardData("01012345678" + QByteArray(26, ' ')), "0101***5678" + QByteArray(26, ' '));
    EXPECT_EQ(MaskCardData("9410123412341234=2512101"), "9410********1234=*******");
    EXPECT_EQ(MaskCardData("12345678"), "********");

    for (const auto& [text, value] : {std::pair{u" 42 "_s, 42}, {u""_s, 0}, {u"eFMT"_s, 0}, {u"-7"_s, -7}, {u"12a"_s, 0}})
        EXPECT_EQ(TPOSCard::TextToInt(text), value) << text.toStdString();
}

TEST_F(CardClient, ProcessesAndHosts) {
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(IsProcessRunning(self));
    EXPECT_TRUE(IsProcessRunning(self.toUpper()));
    EXPECT_FALSE(IsProcessRunning(u"NoSuchProgram.exe"_s));

    EXPECT_EQ(PingHost(u"localhost"_s), 0);
    EXPECT_EQ(PingHost(u"300.1.1.1"_s), 0);
    const int loopback = PingHost(u"127.0.0.1"_s);
    if (loopback == 0) GTEST_SKIP() << "this workstation may not send ICMP";
    EXPECT_EQ(loopback, 1);
}
