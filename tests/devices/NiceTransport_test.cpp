#include "devices/CardClient.h"
#include "devices/Nice.h"
#include "devices/RelayClient.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "tests/devices/CardFolder.h"
#include "tests/devices/NiceReplies.h"
#include "tests/devices/ScriptedSignPad.h"
#include "tests/devices/VanPeer.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int g_pingResult = 1;
int scriptedPing(const QString&) { return g_pingResult; }

QByteArray cp(const QString& text) { return Cp949::encode(text); }

// Positions 28-33 of each request the VAN got: message type and transaction code.
QList<QByteArray> messageTypes(const QList<QByteArray>& sent) {
    QList<QByteArray> types;
    for (const QByteArray& s : sent) types.append(NiceReplies::frame(s).request.mid(27, 6));
    return types;
}

class NiceTransport : public testing::Test {
protected:
    void SetUp() override {
        Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30, 123)));
        g_pingResult = 1;
        setNiceHostPing(&scriptedPing);
    }
    void TearDown() override {
        setNiceHostPing(nullptr);
        setRelayTimeLimits({});
        Clock::setFixed({});
    }

    std::unique_ptr<TPOSCard> newCard(int padPort = 0, const QString& terminalId = u"1234567890"_s) {
        return std::make_unique<TPOSCard>(terminalId, padPort, 0, false, u"20261203"_s, u"5057"_s, u"02"_s, 123, 4,
                                          QString(), 0, folder.path(), kVanNice);
    }
    static bool cashReceipt(TPOSCard& card, bool approve = true) {
        return card.Approve(approve, u"01012345678"_s, 10000, 909, true, u"20261201"_s, u"12345678"_s);
    }
    static bool cardPayment(TPOSCard& card, bool approve = true) {
        return card.Execute(ApprovalKind::CreditCard, approve, u"9410123412341234=2512101"_s, false, 60000, 0, 0, 0,
                            u"20261201"_s, u"12345678"_s, {});
    }
    QByteArray log() const { return folder.read(u"CardLog/20261203.log"_s); }

    CardFolder folder;
};

}  // namespace

// NicePosV205.dll loaded from the folder sends the request to the VAN host and reads its
// approval; the approval is recorded for the daemon and in CardDrv.ini, the card log keeps the
// exchange with the identity number masked.
TEST_F(NiceTransport, CashReceiptApprovedThroughTheLibrary) {
    VanPeer van(kNiceVanPort, 1, VanPeer::Telegram, [](const QByteArray&) { return NiceReplies::reply({}); });
    ASSERT_TRUE(van.isListening());
    QString date, number, code, message, cardNo;
    ASSERT_TRUE(ApproveCashReceipt(true, u"20261203"_s, u"5057"_s, u"02"_s, 123, 4, u"01012345678"_s, 10000, 909, true,
                                   {}, {}, u"1234567890"_s, {}, 0, folder.path(), kVanNice, date, number, code, message,
                                   cardNo));
    EXPECT_EQ(code, u"0000"_s);
    EXPECT_EQ(number, u"30012345"_s);
    EXPECT_EQ(message, u"정상승인"_s);
    EXPECT_EQ(date, u"20261203"_s);

    ASSERT_EQ(van.requests().size(), 1);
    const NiceReplies::Frame sent = NiceReplies::frame(van.requests().front());
    EXPECT_EQ(sent.request.size(), 240);
    EXPECT_EQ(sent.request.left(35), "0256TAX12345678901203101530020021H1");
    EXPECT_EQ(sent.request.mid(58, 16), "01012345678=0000");
    EXPECT_TRUE(sent.signData.isEmpty());

    EXPECT_TRUE(folder.read(u"CardDemon.dat"_s).startsWith("202612035057020123      N2Y     10000"));
    EXPECT_TRUE(folder.read(u"CardDrv.ini"_s).contains("Type=2\r\nCardNo=0101***5678\r\n"));
    const QByteArray logged = log();
    EXPECT_TRUE(logged.contains(cp(u"[NICE - 현금영수증 승인 요청"_s)));
    EXPECT_TRUE(logged.contains(HexDump("0101***5678=****")));
    EXPECT_FALSE(logged.contains(HexDump("01012345678")));
    EXPECT_TRUE(logged.contains(HexDump(NiceReplies::reply({}))));
}

// A card payment with a pad takes the signature first: the request says so and Pos_Send carries
// the data beside it. A cancelled signature sends nothing; an empty one is refused by the library.
TEST_F(NiceTransport, SignedCardPayment) {
    ScriptedPads pads;
    VanPeer van(kNiceVanPort, 1, VanPeer::Telegram, [](const QByteArray&) { return NiceReplies::reply({}); });

    auto signed_ = newCard(3);
    ASSERT_TRUE(cardPayment(*signed_));
    EXPECT_TRUE(pads.nice.calls.contains(u"open 3 115200"_s));
    EXPECT_EQ(signed_->res.signFile, u"20261203101530123.bmp"_s);
    EXPECT_TRUE(folder.exists(u"20261203101530123.bmp"_s));
    ASSERT_EQ(van.requests().size(), 1);
    const NiceReplies::Frame sent = NiceReplies::frame(van.requests().front());
    EXPECT_EQ(sent.request.left(7), "0301SIG");
    EXPECT_EQ(sent.request.mid(240, 6), "Y00401");
    EXPECT_EQ(sent.signData, "SIGNED");
    EXPECT_FALSE(log().contains(HexDump("9410123412341234")));

    pads.nice.statuses = {2, 0};
    auto cancelled = newCard(3);
    EXPECT_FALSE(cardPayment(*cancelled));
    EXPECT_EQ(cancelled->res.replyCode, u"eCAN"_s);
    EXPECT_EQ(cancelled->res.message, u"고객이 전자 서명을 취소했습니다."_s);
    EXPECT_EQ(van.requests().size(), 1);

    pads.nice.statuses = {1};
    pads.nice.signature = u"0000"_s;
    auto empty = newCard(3);
    EXPECT_FALSE(cardPayment(*empty));
    EXPECT_EQ(empty->res.replyCode, u"e -7"_s);
    EXPECT_EQ(empty->res.message, u"서명패드 설정이 잘못되었거나 서명자료에 문제가 있습니다."_s);
}

// Without an answer a request is sent four times; from the second time a card or cash-receipt
// approval goes as the network cancel. An answer to a repeat ends with "eCAN".
TEST_F(NiceTransport, UnansweredSends) {
    int calls = 0;
    int answerFrom = 99;
    VanPeer van(kNiceVanPort, 1, VanPeer::Telegram, [&](const QByteArray&) {
        return ++calls >= answerFrom ? NiceReplies::reply({}) : QByteArray();
    });
    const QString cardMessage =
        u"VAN사와 통신이 불안정합니다.\r반드시 재무팀에 연락하여 카드사에 해당 카드 승인자료가 있는지 확인하십시오."_s;
    const QString cashMessage = u"VAN사와 통신이 불안정하여 정상 처리되지 않았으므로 다시 시도하십시오."_s;
    const struct {
        const char* what;
        std::function<bool(TPOSCard&)> run;
        int answerFrom;
        QList<QByteArray> types;
        QString code;
        QString message;
    } cases[] = {
        {"card approval", [](TPOSCard& c) { return cardPayment(c); }, 99,
         {"020010", "042010", "042010", "042010"}, u"e 0"_s, cardMessage},
        {"card approval answered the second time", [](TPOSCard& c) { return cardPayment(c); }, 2,
         {"020010", "042010"}, u"eCAN"_s,
         u"VAN사와 통신이 불안정하여 승인 후 취소 처리 하였습니다.\r다시 승인 하십시오."_s},
        {"cash receipt", [](TPOSCard& c) { return cashReceipt(c); }, 99,
         {"020021", "042025", "042025", "042025"}, u"e 0"_s, cashMessage},
        {"card cancel", [](TPOSCard& c) { return cardPayment(c, false); }, 99,
         {"042030", "042030", "042030", "042030"}, u"e 0"_s, cardMessage},
        {"cheque", [](TPOSCard& c) { return c.Execute(ApprovalKind::Cheque, true, u"12345678901234"_s, false, 100000,
                                                       0, 0, 0, {}, {}, {}); },
         99, {"020020", "020020", "020020", "020020"}, u"e 0"_s, cashMessage},
    };
    int seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls = 0;
        answerFrom = c.answerFrom;
        auto card = newCard();
        EXPECT_FALSE(c.run(*card));
        EXPECT_EQ(card->res.replyCode, c.code);
        EXPECT_EQ(card->res.message, c.message);
        const QList<QByteArray> sent = van.requests().mid(seen);
        seen += int(sent.size());
        EXPECT_EQ(messageTypes(sent), c.types);
    }
    EXPECT_TRUE(log().contains(HexDump(cp(u"응답 에러 : 0"_s))));
    EXPECT_FALSE(folder.exists(u"CardDemon.dat"_s));
}

// A VAN host that cannot be reached (by the ping or by the library) sends the transaction to the
// relay server as one line; its answer is reported with "[전용선] " in front.
TEST_F(NiceTransport, RelayWhenTheVanCannotBeReached) {
    QByteArray answer = NiceReplies::reply({});
    VanPeer relay(kRelayPort, 1, VanPeer::Line, [&](const QByteArray&) { return answer; });
    ASSERT_TRUE(relay.isListening());
    {
        PortLock vanDown(kNiceVanPort);
        auto card = newCard();
        ASSERT_TRUE(cashReceipt(*card));
        EXPECT_EQ(card->res.message, u"[전용선] 정상승인"_s);
        EXPECT_EQ(card->res.approvalNo, u"30012345"_s);
    }
    ASSERT_EQ(relay.requests().size(), 1);
    const QByteArray line = relay.requests().front();
    EXPECT_TRUE(line.startsWith("Y0240TAX1234567890"));
    EXPECT_TRUE(line.endsWith("|20261203-5057-02-0123-4|"));
    EXPECT_EQ(line.size(), 1 + 240 + 25);
    EXPECT_FALSE(folder.exists(u"CardDemon.dat"_s));
    EXPECT_FALSE(log().contains(HexDump("Y0240TAX"))) << "the relay exchange is not logged";

    // A failed ping: the library is not called at all.
    VanPeer van(kNiceVanPort, 1, VanPeer::Telegram, [](const QByteArray&) { return NiceReplies::reply({}); });
    g_pingResult = -1;
    NiceReplies::Reply refusal;
    refusal.code = u"8001"_s;
    refusal.approvalNo.clear();
    refusal.message = u"발급불가"_s;
    answer = NiceReplies::reply(refusal);
    auto refused = newCard();
    EXPECT_FALSE(cashReceipt(*refused));
    EXPECT_EQ(refused->res.replyCode, u"8001"_s);
    EXPECT_EQ(refused->res.message, u"[전용선] 발급불가"_s);
    EXPECT_TRUE(van.requests().isEmpty());
    EXPECT_TRUE(log().contains(cp(u"VAN 서버 PING 에러로 전용선으로 우회"_s)));
}

TEST_F(NiceTransport, RelayDownToo) {
    PortLock relayDown(kRelayPort);
    PortLock vanDown(kNiceVanPort);
    auto card = newCard();
    EXPECT_FALSE(cardPayment(*card));
    EXPECT_EQ(card->res.replyCode, u"eSVR"_s);
    EXPECT_EQ(card->res.message, u"VAN 인터넷망 및 전용선 서버와 통신할 수 없습니다.\r잠시 후 다시 시도 하십시오."_s);
    EXPECT_FALSE(folder.read(u"CardDrv.ini"_s).contains("[Approval]"));
}

// A relay that takes the connection and stays silent, or never completes it, is given up at the
// exchange's time limits, and the card reports the relay unreachable. The limits are shortened
// here; a relay that holds out longer than they allow would otherwise keep the screen waiting.
TEST_F(NiceTransport, ASilentRelayIsGivenUpAtItsTimeLimits) {
    EXPECT_EQ(relayTimeLimits().connectMs, 2000);
    EXPECT_EQ(relayTimeLimits().answerMs, 30 * 1000);
    setRelayTimeLimits({300, 300});
    g_pingResult = -1;  // straight to the relay
    const int holdMs = 6000;
    for (const SilentRelay::Kind kind : {SilentRelay::Open, SilentRelay::Full}) {
        SCOPED_TRACE(kind == SilentRelay::Open ? "accepts and says nothing" : "never accepts");
        SilentRelay relay(kRelayPort, kind, holdMs);
        ASSERT_TRUE(relay.isListening());
        auto card = newCard();
        QElapsedTimer waited;
        waited.start();
        EXPECT_FALSE(cashReceipt(*card));
        EXPECT_LT(waited.elapsed(), holdMs / 2) << "the relay was waited for beyond the limit";
        EXPECT_EQ(card->res.replyCode, u"eSVR"_s);
        EXPECT_EQ(card->res.message, u"VAN 인터넷망 및 전용선 서버와 통신할 수 없습니다.\r잠시 후 다시 시도 하십시오."_s);
    }
}

// A terminal id of eight characters makes an empty request, which is logged and sent.
TEST_F(NiceTransport, EightCharacterTerminalIdSendsAnEmptyRequest) {
    VanPeer van(kNiceVanPort, 1, VanPeer::Telegram, [](const QByteArray&) { return NiceReplies::reply({}); });
    ASSERT_TRUE(van.isListening());
    auto card = newCard(0, u"12345678"_s);
    cashReceipt(*card);
    ASSERT_EQ(van.requests().size(), 1);
    EXPECT_TRUE(NiceReplies::frame(van.requests().front()).request.isEmpty());
    EXPECT_TRUE(log().contains(HexDump(NiceReplies::reply({}))));
}

// A library that cannot be used refuses the transaction before anything is sent.
TEST_F(NiceTransport, RefusedBeforeSending) {
    VanPeer van(kNiceVanPort, 1, VanPeer::Telegram, [](const QByteArray&) { return NiceReplies::reply({}); });
    const QString noLibrary = u"NicePosV205.dll 파일을 불러올 수 없습니다."_s;
    const struct {
        const char* what;
        std::function<void()> prepare;
        QString terminalId;
        QString code;
        QString message;
    } cases[] = {
        {"broken library", [this] { folder.write(u"NicePosV205.dll"_s, "not a library"); }, u"1234567890"_s,
         u"eDLL"_s, noLibrary},
        {"library without Pos_Send",
         [this] {
             folder.remove(u"NicePosV205.dll"_s);
             QFile::copy(folder.path() + u"ksnetcomm.dll"_s, folder.path() + u"NicePosV205.dll"_s);
         },
         u"1234567890"_s, u"eDLL"_s, noLibrary},
        {"missing library", [this] { folder.remove(u"NicePosV205.dll"_s); }, u"1234567890"_s, u"eDLL"_s, noLibrary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        auto card = newCard(0, c.terminalId);
        EXPECT_FALSE(cashReceipt(*card));
        EXPECT_EQ(card->res.replyCode, c.code);
        EXPECT_EQ(card->res.message, c.message);
    }
    EXPECT_TRUE(van.requests().isEmpty());
}
