/*
 * Runs card and cash-receipt transactions against local peers that play the card-reader program,
 * the VAN and the relay server, then checks the result fields, the bytes the peers received and
 * the files left in the folder. A peer or a port lock has to hold its port before the transaction
 * starts. KsnetInternetSwitch is shared by the transactions: while it is false a kVanKsnet
 * transaction goes to the relay, while it is true to the library in the folder. A relay that is
 * down or answers nonsense turns it on and an unusable library turns it off, so the order of
 * transactions within a test matters.
 */
#include "devices/CardClient.h"
#include "devices/Ksnet.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "tests/devices/CardFolder.h"
#include "tests/devices/VanPeer.h"
#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray cp(const QString& text) { return Cp949::encode(text); }

class KsnetTransport : public testing::Test {
protected:
    // The fixed time makes stamps predictable: LastTime in CardDrv.ini comes out as
    // 20261203101530.
    void SetUp() override {
        Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30, 123)));
        // A transaction can leave this global on, and a test that began with it on would skip the
        // relay.
        KsnetInternetSwitch = false;
        // Read before the directory changes, because TearDown needs the old one to put the process
        // back for the tests that follow.
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(folder.path());  // where the card-reader program leaves sign.bmp
    }
    void TearDown() override {
        QDir::setCurrent(m_previousDir);
        Clock::setFixed({});
    }

    // The date, "5057", "02", 123 and 1 come back in the relay line as "20261203-5057-02-0123-1".
    // The tests take a new card for each transaction, so a result field cannot be left over from
    // an earlier one.
    std::unique_ptr<TPOSCard> newCard(int vanType) {
        return std::make_unique<TPOSCard>(u"QMR7WX4826"_s, 0, 0, false, u"20261203"_s, u"5057"_s, u"02"_s, 123, 1,
                                          QString(), 0, folder.path(), vanType);
    }
    // The reference date and number are passed for approvals too; with approve false they reach
    // the library's request as "123456789012261201".
    bool cashReceipt(TPOSCard& card, bool approve = true) {
        return card.Approve(approve, u"01012345678"_s, 10000, 909, true, u"20261201"_s, u"123456789012"_s);
    }
    bool cardPayment(TPOSCard& card, bool approve = true, qint64 amount = 60000) {
        return card.Execute(ApprovalKind::CreditCard, approve, u"9410123412341234=2512101"_s, false, amount, 0, 0, 0,
                            u"20261201"_s, u"123456789012"_s, {});
    }
    QByteArray log() const { return folder.read(u"CardLog/20261203.log"_s); }

    CardFolder folder;

private:
    QString m_previousDir;
};

}  // namespace

// The path the season-pass desk issues through: ksnetcomm.dll loaded from the folder hands the
// request to the card-reader program on port 27016 and reads its approval.
TEST_F(KsnetTransport, CashReceiptThroughTheCardReaderProgram) {
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray&) { return VanReplies::kscat({}); });
    ASSERT_TRUE(reader.isListening());
    QString date, number, code, message, cardNo;
    ASSERT_TRUE(ApproveCashReceipt(true, u"20261203"_s, u"5057"_s, u"02"_s, 123, 1, u"01012345678"_s, 10000, 909, true,
                                   u"20261203"_s, {}, u"QMR7WX4826"_s, {}, 0, folder.path(), kVanKsnetCat, date,
                                   number, code, message, cardNo));
    EXPECT_EQ(date, u"20261203"_s);
    EXPECT_EQ(number, u"123456789012"_s);
    // An approval from the card-reader program leaves the code empty, while the library path gives
    // "0000". Success is told by the return value, not by the code.
    EXPECT_EQ(code, QString());
    EXPECT_EQ(message, u"정상승인"_s);
    // Here and in CardDrv.ini the mask keeps three leading and four trailing digits; the daemon
    // record of the library path keeps four and four, "0101***5678".
    EXPECT_EQ(cardNo, u"010****5678"_s);

    ASSERT_EQ(reader.requests().size(), 1);
    const QByteArray request = reader.requests().front();
    // The four length digits do not count themselves: 4 + 452 = 456.
    EXPECT_EQ(request.size(), 456);
    EXPECT_EQ(request.left(14), "0452\x02HK010200N");
    EXPECT_EQ(request.mid(154, 11), "01012345678");

    EXPECT_TRUE(folder.read(u"CardDrv.ini"_s).contains("[Approval]\r\nLastTime=20261203101530\r\nApproval=1\r\nType=2\r\n"
                                                       "CardNo=010****5678\r\n"));
    EXPECT_FALSE(folder.exists(u"CardDemon.dat"_s));
    EXPECT_FALSE(folder.exists(u"CardLog/20261203.log"_s)) << "this path writes no card log";
}

// The three failures differ in their code: the program's own code for a refusal, "0" when it takes
// the request but answers nothing, "-1" when nobody listens. The last two share one message.
TEST_F(KsnetTransport, CardReaderProgramRefusesOrIsSilent) {
    const QString notRunning = u"KSCAT 프로그램이 실행(서비스 시작)되지 않았거나, IC리더가 연결되지 않았습니다(전산실에 문의)."_s;
    VanReplies::Approval refusal;
    refusal.approved = false;
    refusal.code = u"8037"_s;
    refusal.message = u"발급불가"_s;
    refusal.message2 = u"번호확인"_s;
    const QByteArray refused = VanReplies::kscat(refusal);
    {
        // Each block ends the life of its peer, which frees the port for the next block's peer or
        // lock.
        VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [&](const QByteArray&) { return refused; });
        auto card = newCard(kVanKsnetCat);
        EXPECT_FALSE(cashReceipt(*card));
        EXPECT_EQ(card->res.replyCode, u"8037"_s);
        // The two message parts of the reply are joined with a carriage return.
        EXPECT_EQ(card->res.message, u"발급불가\r번호확인"_s);
    }
    {
        VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [](const QByteArray&) { return QByteArray(); });
        auto card = newCard(kVanKsnetCat);
        EXPECT_FALSE(cashReceipt(*card));
        EXPECT_EQ(card->res.replyCode, u"0"_s);
        EXPECT_EQ(card->res.message, notRunning);
    }
    {
        PortLock nobodyListens(kKscatPort);
        auto card = newCard(kVanKsnetCat);
        EXPECT_FALSE(cashReceipt(*card));
        EXPECT_EQ(card->res.replyCode, u"-1"_s);
        EXPECT_EQ(card->res.message, notRunning);
    }
    // Checked after all three failures, so none of them may have recorded an approval.
    EXPECT_FALSE(folder.read(u"CardDrv.ini"_s).contains("[Approval]"));
}

// A card approval above 50000 won names the signature the reader program saved; one of exactly
// 50000 names none. A sign.bmp left from before is removed first.
TEST_F(KsnetTransport, SignatureFileOfCardApprovals) {
    // Captured by reference, so changing it later alters what the running peer does.
    bool saveSignature = true;
    VanPeer reader(kKscatPort, 1, VanPeer::Telegram, [&](const QByteArray&) {
        if (saveSignature) {
            // The picture is written before the reply is returned, so it exists by the time the
            // approval is read. The path is joined without a separator and therefore has to end
            // with one.
            QFile sign(folder.path() + u"sign.bmp"_s);
            if (sign.open(QIODevice::WriteOnly)) sign.write("BM");
        }
        return VanReplies::kscat({});
    });
    auto large = newCard(kVanKsnetCat);
    ASSERT_TRUE(cardPayment(*large, true, 50001));
    EXPECT_EQ(large->res.signFile, u"sign.bmp"_s);
    // The peer saves a picture for this payment as well, so the empty name below comes from the
    // amount and not from a missing file.
    auto exact = newCard(kVanKsnetCat);
    ASSERT_TRUE(cardPayment(*exact, true, 50000));
    EXPECT_EQ(exact->res.signFile, QString());

    // From here the peer answers without saving a picture. Since 80000 is above the limit, an
    // empty name can only mean that no fresh file was found; a picture from the earlier payments
    // must not be taken for this customer's.
    saveSignature = false;
    auto stale = newCard(kVanKsnetCat);
    ASSERT_TRUE(cardPayment(*stale, true, 80000));
    EXPECT_EQ(stale->res.signFile, QString());
    EXPECT_FALSE(folder.exists(u"sign.bmp"_s));
    EXPECT_EQ(reader.requests().back()[453], 'F');
}

// The first KSNET transaction goes to the relay server although the library is there; when the
// relay cannot be reached, the user's repeat goes through RequestApproval to the VAN.
TEST_F(KsnetTransport, RelayFirstThenTheInternetLibrary) {
    PortLock relayDown(kRelayPort);
    VanPeer van(kKsnetVanPort, 1, VanPeer::Telegram, [](const QByteArray&) { return VanReplies::ksnet({}); });

    auto first = newCard(kVanKsnet);
    // A cancel, so that the repeat below also shows the reference to the earlier approval in its
    // request.
    EXPECT_FALSE(cashReceipt(*first, false));
    EXPECT_EQ(first->res.replyCode, u"eSVR"_s);
    EXPECT_EQ(first->res.message, u"VAN 전용선 서버와 통신할 수 없습니다.\r인터넷망으로 승인하려면 다시 시도 하십시오."_s);
    EXPECT_TRUE(KsnetInternetSwitch);
    // The failed transaction does not fall through to the library by itself; it ends, and the next
    // one takes the other route.
    EXPECT_TRUE(van.requests().isEmpty());

    auto repeat = newCard(kVanKsnet);
    ASSERT_TRUE(cashReceipt(*repeat, false));
    EXPECT_EQ(repeat->res.replyCode, u"0000"_s);
    EXPECT_EQ(repeat->res.message, u"정상승인"_s);
    ASSERT_EQ(van.requests().size(), 1);
    const QByteArray request = van.requests().front();
    EXPECT_EQ(request.left(7), "0219\x02JI");
    // The twelve-character approval number is followed by its date without the century: 20261201
    // becomes "261201".
    EXPECT_EQ(request.mid(128, 18), "123456789012261201");
    // Success leaves the switch on, so later transactions stay with the library.
    EXPECT_TRUE(KsnetInternetSwitch);

    // An approved cash receipt through the library is recorded for the daemon.
    EXPECT_EQ(folder.read(u"CardDemon.dat"_s).left(59), "202612035057020123      N2N     100000101***5678         00");
    // Telegrams stand in the log as hex dumps, so the texts are converted the same way before
    // searching. The number typed by the customer must not be found in clear.
    const QByteArray logged = log();
    EXPECT_TRUE(logged.contains(HexDump(cp(u"VAN 전용선 서버와 통신할 수 없습니다."_s))));
    EXPECT_TRUE(logged.contains(HexDump("Y120261203-5057-02-0123-1|0219")));
    EXPECT_FALSE(logged.contains(HexDump("01012345678")));
}

TEST_F(KsnetTransport, RelayAnswers) {
    QByteArray answer = VanReplies::ksnet({});
    // The peer returns whatever the variable holds at that moment, so each assignment below sets
    // the next reply.
    VanPeer relay(kRelayPort, 10, VanPeer::Line, [&](const QByteArray&) { return answer; });

    auto approved = newCard(kVanKsnet);
    ASSERT_TRUE(cashReceipt(*approved));
    EXPECT_EQ(approved->res.message, u"[전용선] 정상승인"_s);
    EXPECT_FALSE(KsnetInternetSwitch);
    // Unlike an approval through the library, one through the relay leaves no daemon record.
    EXPECT_FALSE(folder.exists(u"CardDemon.dat"_s));
    const QByteArray line = relay.requests().front();
    EXPECT_TRUE(line.startsWith("Y120261203-5057-02-0123-1|0219\x02JG"));
    // The prefix is "Y1", the 23-character transaction key and "|", 26 in all. The telegram is 4 +
    // 219 = 223 bytes, less its closing CR, which the peer drops with the line end: 222.
    EXPECT_EQ(line.size(), 26 + 222);  // the peer reads the line without its end (CR LF after the CR)

    VanReplies::Approval refusal;
    refusal.approved = false;
    refusal.message = u"번호오류"_s;
    answer = VanReplies::ksnet(refusal);
    auto refused = newCard(kVanKsnet);
    EXPECT_FALSE(cashReceipt(*refused));
    EXPECT_EQ(refused->res.replyCode, u"7001"_s);
    EXPECT_EQ(refused->res.message, u"[전용선] 번호오류\r인터넷망으로 승인하려면 다시 시도 하십시오."_s);
    EXPECT_FALSE(KsnetInternetSwitch);  // a numeric code: the relay works

    answer = "garbled";
    auto garbled = newCard(kVanKsnet);
    EXPECT_FALSE(cashReceipt(*garbled));
    EXPECT_EQ(garbled->res.replyCode, u"eFMT"_s);
    EXPECT_EQ(garbled->res.message,
              u"[전용선] 수신된 전문 형식이 올바르지 않습니다.\r인터넷망으로 승인하려면 다시 시도 하십시오."_s);
    // An answer that cannot be read counts like an unreachable relay, whereas the refusal with
    // code 7001 left the switch off.
    EXPECT_TRUE(KsnetInternetSwitch);
}

// Without an answer a card approval is sent four times, from the second time as the network
// cancel ("E"); other transactions are not repeated. An answer to a repeat ends with "eCAN".
TEST_F(KsnetTransport, UnansweredLibraryCalls) {
    // The peer stays silent until call number answerFrom. With 2 the first call gets nothing and
    // the second a reply; 99 is beyond the four sends, so no reply comes.
    int calls = 0;
    int answerFrom = 99;
    VanPeer van(kKsnetVanPort, 1, VanPeer::Telegram, [&](const QByteArray&) {
        return ++calls >= answerFrom ? VanReplies::ksnet({}) : QByteArray();
    });
    const struct {
        const char* what;
        std::function<bool(TPOSCard&)> run;
        int answerFrom;
        QList<char> letters;
        QString code;
        QString message;
    } cases[] = {
        {"card approval", [this](TPOSCard& c) { return cardPayment(c); }, 99, {'A', 'E', 'E', 'E'}, u"e 0"_s,
         u"VAN사와 통신이 불안정합니다.\r반드시 재무팀에 연락하여 해당 카드 승인자료가 있는지 확인하십시오."_s},
        {"card approval answered on the second call", [this](TPOSCard& c) { return cardPayment(c); }, 2, {'A', 'E'},
         u"eCAN"_s,
         u"VAN사와 통신이 불안정하여 망상취소 하였습니다.\r(승인되지 않았거나, 승인 후 취소되었을 수 있습니다.)"_s},
        {"card cancel", [this](TPOSCard& c) { return cardPayment(c, false); }, 99, {'C'}, u"e000"_s,
         QString()},
        {"cash receipt", [this](TPOSCard& c) { return cashReceipt(c); }, 99, {'G'}, u"e000"_s,
         QString()},
    };
    // The peer's request list grows over all cases. The first case adds four and the second two,
    // so the third one's requests start at index 6.
    int seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls = 0;
        answerFrom = c.answerFrom;
        // Without this the case would go to the relay and the library would not be called.
        KsnetInternetSwitch = true;
        auto card = newCard(kVanKsnet);
        EXPECT_FALSE(c.run(*card));
        EXPECT_EQ(card->res.replyCode, c.code);
        EXPECT_EQ(card->res.message, c.message);
        const QList<QByteArray> requests = van.requests().mid(seen);
        seen += int(requests.size());
        QList<char> letters;
        // Index 6 follows four length digits, the 0x02 byte and "J"; the letter there tells the
        // kind of transaction.
        for (const QByteArray& r : requests) letters.append(r[6]);
        EXPECT_EQ(letters, c.letters);
    }
    EXPECT_TRUE(log().contains(HexDump(cp(u"응답 에러 : 0"_s))));
    // Even the approval that was answered on its second call leaves no record, since it ended as a
    // cancel.
    EXPECT_FALSE(folder.exists(u"CardDemon.dat"_s));
}

// A library that is missing, broken or without its function refuses the transaction and sends
// the next one to the relay again.
TEST_F(KsnetTransport, UnusableLibrarySwitchesBackToTheRelay) {
    // The cases run in order on one folder, each changing the library file the previous one left.
    const struct {
        const char* what;
        std::function<void()> prepare;
        QString code;
        QString message;
    } cases[] = {
        {"missing", [this] { folder.remove(u"KSNet_ADSL.dll"_s); }, u"eDL1"_s, u"KSNet_ADSL.dll 파일이 없습니다."_s},
        {"broken", [this] { folder.write(u"KSNet_ADSL.dll"_s, "not a library"); }, u"eDL2"_s,
         u"신용카드 모듈(KSNet_ADSL.dll)을 열 수 없습니다.\r파일이 깨졌거나 바이러스 감염 등일 수 있습니다."_s},
        {"without RequestApproval",
         [this] {
             // QFile::copy does not overwrite, so the broken file of the previous case has to go
             // first. The copy is a library that loads but lacks RequestApproval.
             folder.remove(u"KSNet_ADSL.dll"_s);
             QFile::copy(folder.path() + u"ksnetcomm.dll"_s, folder.path() + u"KSNet_ADSL.dll"_s);
         },
         u"eDL3"_s, u"신용카드 모듈 함수를 불러올 수 없습니다.\r오래된 파일(KSNet_ADSL.dll)이거나 파일이 깨졌을 수 있습니다."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        KsnetInternetSwitch = true;
        auto card = newCard(kVanKsnet);
        EXPECT_FALSE(cashReceipt(*card));
        EXPECT_EQ(card->res.replyCode, c.code);
        EXPECT_EQ(card->res.message, c.message);
        EXPECT_FALSE(KsnetInternetSwitch);
    }
}
