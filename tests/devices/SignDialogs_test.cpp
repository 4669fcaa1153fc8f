/*
 * Drives the two signature dialogs, and a card payment that takes a signature on its way, against
 * pads that answer from a script. The fixture fixes the clock, provides a folder for the bitmaps
 * and installs the pad factories. A test adjusts the script, calls Setup and run, and then reads
 * the dialog's result, the folder and the pad's call list. Keys and strokes come from a timer,
 * because exec() blocks the test while the dialog is up. The on-screen test removes the factories
 * and draws on the dialogs' own surface.
 */
#include "devices/CardClient.h"
#include "devices/KSNetSign.h"
#include "devices/Ksnet.h"
#include "devices/NiceSign.h"
#include "framework/Clock.h"
#include "framework/Cp949.h"
#include "framework/VKPosButton.h"
#include "tests/devices/CardFolder.h"
#include "tests/devices/ScriptedSignPad.h"
#include "tests/devices/VanPeer.h"
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kCard = u"9410123412341234"_s;
const QString kPadError =
    u"전자서명패드 입력(또는 통신) 오류입니다.\r문제가 반복되면 전자서명패드를 다시 연결하거나 컴퓨터를 재부팅 하시고, "
    "그래도 문제가 지속될 경우 전자서명패드를 설치한 VAN 대리점에 문의하십시오."_s;
const QString kRequestRefused = u"전자서명패드에 입력 요청을 할 수 없습니다."_s;

class SignDialogs : public testing::Test {
protected:
    // The bitmap names are built from this instant: 2026-12-03 10:15:30.123 becomes
    // 20261203101530123.bmp.
    void SetUp() override { Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30, 123))); }
    void TearDown() override { Clock::setFixed({}); }

    // Shows the dialog modally; the keys are typed once it is up. A dialog still open after five
    // seconds ends with 99.
    static int run(SignDialog& dialog, const QList<Qt::Key>& keys = {}) {
        return run(dialog, [&dialog, keys] {
            for (Qt::Key key : keys) QTest::keyClick(&dialog, key);
        });
    }
    // Both timers must be started before exec(), which returns only when the dialog ends. They
    // have the dialog as context object, so they are dropped with it. No test expects 99, so a
    // dialog that hangs fails its result check instead of blocking the run.
    static int run(SignDialog& dialog, const std::function<void()>& action) {
        QTimer::singleShot(50, &dialog, action);
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(99); });
        return dialog.exec();
    }
    // isVisibleTo() tells whether the widget would show if the dialog did, so it also works after
    // exec() has returned and the dialog is hidden. The name must exist, since the found pointer
    // is used unchecked.
    static bool shown(SignDialog& dialog, const char* name) {
        return dialog.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&dialog);
    }

    CardFolder folder;
    ScriptedPads pads;
};

// A stroke drawn with the left button across the widget.
void drawStroke(QWidget* surface) {
    auto send = [surface](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    send(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
    for (int x = 30; x <= 200; x += 10) send(QEvent::MouseMove, {x, 20 + x / 4}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {200, 70}, Qt::NoButton);
}

// Fields are padded by CP949 bytes, not by characters. An amount of 12,000 with its Hangul unit
// has 7 characters but 8 bytes, so a width of 11 adds 3 spaces. Text longer than the width is not
// cut.
QString padBytes(const QString& text, int width) {
    return Cp949::decode(Cp949::encode(text).leftJustified(width, ' '));
}

}  // namespace

// The signature arrives: its data, and its bitmap kept under a time-stamped name.
TEST_F(SignDialogs, NiceSignature) {
    // Two polls find the pad still waiting and the third finds the signature complete.
    pads.nice.statuses = {2, 2, 1};
    folder.write(u"SignDataBmp2.bmp"_s, "BM");
    {
        // The inner scope matters: the pad is closed when the dialog is destroyed, not when exec()
        // returns, so the close entry can be expected only after this block.
        TfrmNiceSign dialog;
        dialog.Setup(0, 3, 0, kCard, 12000, {}, {}, false, folder.path());
        ASSERT_EQ(run(dialog), SignDialog::Ok);
        EXPECT_EQ(dialog.data, u"0006SIGNED"_s);
        EXPECT_EQ(dialog.signFileName, u"20261203101530123.bmp"_s);
        for (const char* name : {"ocxSignPad", "btnOK", "btnReSign", "btnNoSign", "btnCancel"})
            EXPECT_TRUE(shown(dialog, name)) << name;
        EXPECT_EQ(dialog.findChild<QLabel*>(u"lblBorder"_s)->text(),
                  u"고객이 번호를 입력하고\n'확인'을 누를 때가지 기다리십시오."_s);
    }
    EXPECT_TRUE(folder.exists(u"20261203101530123.bmp"_s));
    EXPECT_FALSE(folder.exists(u"SignDataBmp1.bmp"_s));
    EXPECT_FALSE(folder.exists(u"SignDataBmp2.bmp"_s));
    // The card takes 19 bytes and the plain amount 10. Then come the label's 5 bytes and the
    // formatted amount padded to 11, which make 16, a further 16 spaces and the prompt.
    const QString request = u"request B "_s + padBytes(kCard, 19) + padBytes(u"12000"_s, 10) + u"금액:"_s +
                            padBytes(u"12,000원"_s, 11) + QString(16, u' ') + u"서명하세요."_s;
    EXPECT_EQ(pads.nice.calls, QStringList({u"open 3 115200"_s, request, u"close"_s}));

    // A pad that wrote no bitmap: the data and the time-stamped name come back, for no file.
    pads.nice.writesBitmap = false;
    TfrmNiceSign withoutBitmap;
    withoutBitmap.Setup(0, 3, 9600, kCard, 12000, {}, {}, false, folder.path());
    ASSERT_EQ(run(withoutBitmap), SignDialog::Ok);
    EXPECT_EQ(withoutBitmap.data, u"0006SIGNED"_s);
    EXPECT_EQ(withoutBitmap.signFileName, u"20261203101530123.bmp"_s);
    // The speed 0 of the first dialog became 115200, while a given speed is passed on as it is.
    EXPECT_TRUE(pads.nice.calls.contains(u"open 3 9600"_s));
}

TEST_F(SignDialogs, NiceFailures) {
    // Each case changes one thing in a fresh script, and all end in Cancel, so only code and
    // message tell them apart. The dialog's own failures have letter codes; a pad's number is
    // right-aligned in four places, so 5 gives three spaces and 5, and -3 gives two spaces and -3.
    const struct {
        const char* what;
        int port;
        std::function<void(NicePadScript&)> script;
        QString code;
        QString message;
    } cases[] = {
        {"no pad port", 0, [](NicePadScript&) {}, u"ePOT"_s, u"전자서명패드 포트 지정이 잘못되었습니다."_s},
        {"pad does not open", 3, [](NicePadScript& s) { s.openResult = 0; }, u"eOPN"_s, u"전자서명패드를 열 수 없습니다."_s},
        {"request refused", 3, [](NicePadScript& s) { s.requestResult = 5; }, u"   5"_s, kRequestRefused},
        {"customer cancels", 3, [](NicePadScript& s) { s.statuses = {2, 0}; }, u"eCAN"_s,
         u"고객이 전자 서명을 취소했습니다."_s},
        {"pad error", 3, [](NicePadScript& s) { s.statuses = {2, -3}; }, u"  -3"_s, kPadError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh script per case, otherwise the failure set by one case would carry over into the
        // next.
        pads.nice = NicePadScript();
        c.script(pads.nice);
        TfrmNiceSign dialog;
        dialog.Setup(0, c.port, 0, kCard, 12000, {}, {}, false, folder.path());
        EXPECT_EQ(run(dialog), SignDialog::Cancel);
        EXPECT_EQ(dialog.resultCode, c.code);
        EXPECT_EQ(dialog.resultMessage, c.message);
        EXPECT_EQ(dialog.signFileName, QString());
    }
}

// The operator's keys: a digit goes on without a signature (only when a card number is given),
// Delete asks for the signature again, Enter confirms, Esc cancels.
TEST_F(SignDialogs, NiceOperatorKeys) {
    // The single status 2 repeats without end, so only the operator's keys can finish these
    // dialogs.
    pads.nice.statuses = {2};
    {
        TfrmNiceSign dialog;
        dialog.Setup(0, 3, 0, kCard, 12000, {}, {}, false, folder.path());
        EXPECT_EQ(run(dialog, {Qt::Key_7}), SignDialog::No);
        EXPECT_EQ(dialog.data, QString());
        EXPECT_TRUE(pads.nice.calls.contains(u"stop"_s));
    }
    pads.nice.calls.clear();
    TfrmNiceSign noCard;
    noCard.Setup(0, 3, 0, QString(), 0, {}, {}, false, folder.path());
    // Without a card the first key, 7, has no effect and the dialog stays up for the other three;
    // had it worked, the result would be No.
    EXPECT_EQ(run(noCard, {Qt::Key_7, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Escape}), SignDialog::Cancel);
    EXPECT_FALSE(shown(noCard, "btnNoSign"));
    // The first two entries are open and request. After them Delete gave resign, Enter confirm and
    // Esc stop, and the digit left no entry.
    EXPECT_EQ(pads.nice.calls.mid(2), QStringList({u"resign"_s, u"confirm"_s, u"stop"_s}));
    // With no card and no amount the first 29 bytes (19 + 10) are blank, yet the amount text shows
    // 0. Its 3 bytes are padded to 11, and those 8 spaces and the fixed 16 make 24.
    EXPECT_EQ(pads.nice.calls[1], u"request B "_s + QString(29, u' ') + u"금액:0원"_s + QString(24, u' ') + u"서명하세요."_s);
    EXPECT_EQ(noCard.resultCode, u"eCAN"_s);
    EXPECT_EQ(noCard.resultMessage, u"전자 서명을 취소했습니다."_s);
}

TEST_F(SignDialogs, NiceKeyedModes) {
    TfrmNiceSign identity;
    identity.Setup(1, 3, 0, kCard, 0, u"주민번호"_s, {}, false, folder.path());
    ASSERT_EQ(run(identity), SignDialog::Ok);
    EXPECT_EQ(identity.data, u"8001011234567"_s);
    // The pad writes its bitmap here too, as its last status is 1, but a keyed mode names no file.
    EXPECT_EQ(identity.signFileName, QString());
    EXPECT_EQ(pads.nice.calls[1], u"request E "_s + QString(22, u' ') + u"주민번호"_s);
    for (const char* name : {"ocxSignPad", "btnOK", "btnReSign", "btnNoSign"}) EXPECT_FALSE(shown(identity, name)) << name;
    EXPECT_EQ(identity.findChild<QLabel*>(u"lblBorder"_s)->text(),
              u"고객이 식별번호를 입력하고\n'확인'을 누를 때가지 기다리십시오."_s);

    pads.nice.statuses = {2};
    // The identity dialog still exists, so its close is not yet recorded and cannot appear in the
    // list of the next dialog.
    pads.nice.calls.clear();
    TfrmNiceSign pin;
    pin.Setup(2, 3, 0, kCard, 0, {}, {}, false, folder.path());
    EXPECT_EQ(run(pin, {Qt::Key_Return, Qt::Key_Escape}), SignDialog::Cancel);
    // In a keyed mode Enter sends the pad nothing, and Esc goes out as cancelKeyed instead of
    // stop.
    EXPECT_EQ(pads.nice.calls.mid(1), QStringList({u"request D "_s + QString(22, u' '), u"cancelKeyed"_s}));
}

// A title replaces the caption; the compact style drops the title band and moves everything up.
TEST_F(SignDialogs, TitleAndCompactStyle) {
    pads.nice.statuses = {2};
    TfrmNiceSign dialog;
    dialog.Setup(0, 3, 0, kCard, 12000, {}, u"카드 서명"_s, true, folder.path());
    EXPECT_EQ(run(dialog, {Qt::Key_Escape}), SignDialog::Cancel);
    EXPECT_EQ(dialog.windowTitle(), u"카드 서명"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"lblTitle"_s)->text(), u"카드 서명"_s);
    // The title also replaces the default wording at the start of the cancel message.
    EXPECT_EQ(dialog.resultMessage, u"카드 서명을 취소했습니다."_s);
    EXPECT_FALSE(shown(dialog, "panTitle"));
    EXPECT_EQ(dialog.size(), QSize(470, 323));
    EXPECT_EQ(dialog.findChild<QWidget*>(u"lblBorder"_s)->y(), 23);
    for (const char* name : {"btnNoSign", "btnReSign", "btnCancel", "btnOK"})
        EXPECT_EQ(dialog.findChild<QWidget*>(QLatin1String(name))->y(), 235) << name;
}

TEST_F(SignDialogs, KsnetSignature) {
    {
        TfrmKSNetSign dialog;
        dialog.Setup(0, 3, 0, kCard, 12000, 3, {}, false, folder.path());
        ASSERT_EQ(run(dialog), SignDialog::Ok);
        EXPECT_EQ(dialog.data, u"KSSIGNED"_s);
        EXPECT_EQ(dialog.signFileName, u"20261203101530123.bmp"_s);
        EXPECT_EQ(dialog.findChild<QLabel*>(u"lblBorder"_s)->text(),
                  u"고객이 번호를 입력하고\n'Enter'를 누를 때까지 기다리세요."_s);
    }
    EXPECT_TRUE(folder.exists(u"20261203101530123.bmp"_s));
    // The speed 0 becomes 38400 for this pad. The order counts: kind and prepare come before the
    // sign request, the bitmap is saved once the data has arrived, and close follows with the end
    // of the dialog.
    EXPECT_EQ(pads.ksnet.calls,
              QStringList({u"open 3 38400"_s, u"kind 3"_s, u"prepare 2"_s,
                           u"sign 금액:12,000원   |(3개월 할부)| |     서명하세요."_s, u"save KSSIGNED"_s, u"close"_s}));

    // A single payment; a bitmap that could not be saved is named all the same.
    pads.ksnet.calls.clear();
    pads.ksnet.savesBitmap = false;
    TfrmKSNetSign single;
    single.Setup(0, 3, 0, kCard, 0, 1, {}, false, folder.path());
    ASSERT_EQ(run(single), SignDialog::Ok);
    EXPECT_EQ(single.signFileName, u"20261203101530123.bmp"_s);
    // An amount of 0 leaves the first line empty, so the text starts with a bar, and one
    // instalment is shown as a single payment.
    EXPECT_EQ(pads.ksnet.calls[3], u"sign |(일시불)| |     서명하세요."_s);
}

TEST_F(SignDialogs, KsnetKeyedModes) {
    TfrmKSNetSign identity;
    identity.Setup(1, 3, 0, kCard, 0, 0, {}, false, folder.path());
    ASSERT_EQ(run(identity), SignDialog::Ok);
    EXPECT_EQ(identity.data, u"1234"_s);
    // A keyed mode sends no prepare, so the input request follows kind directly. Four lines are
    // joined by bars, the first of them empty for the amount 0, and the three numbers come last.
    EXPECT_EQ(pads.ksnet.calls.mid(1, 2), QStringList({u"kind 0"_s, u"number |식별번호 입력   | | |1,16,99"_s}));

    pads.ksnet.calls.clear();
    TfrmKSNetSign pin;
    pin.Setup(2, 3, 0, kCard, 12000, 0, {}, false, folder.path());
    ASSERT_EQ(run(pin), SignDialog::Ok);
    // Five lines are sent here; the double bar before 4,4,99 shows that the last one is empty.
    EXPECT_EQ(pads.ksnet.calls[2], u"pin 금액:12,000원   | |비밀번호 입력   | ||4,4,99"_s);
}

TEST_F(SignDialogs, KsnetFailuresAndButtons) {
    const struct {
        const char* what;
        int port;
        std::function<void(KsnetPadScript&)> script;
        QString code;
        QString message;
    } failures[] = {
        {"no pad port", 0, [](KsnetPadScript&) {}, u"ePOT"_s, u"전자서명패드 포트 지정이 잘못되었습니다."_s},
        {"not connected", 3, [](KsnetPadScript& s) { s.connected = 0; }, u"eOPN"_s, u"전자서명패드를 열 수 없습니다."_s},
        {"input refused", 3, [](KsnetPadScript& s) { s.inputResult = -2; }, u"  -2"_s, kRequestRefused},
    };
    // open() returns nothing on this pad, so a failed opening can be seen only through
    // connected(). A refused request gives the pad's number in four places, -2 with two spaces
    // before it.
    for (const auto& c : failures) {
        SCOPED_TRACE(c.what);
        pads.ksnet = KsnetPadScript();
        c.script(pads.ksnet);
        TfrmKSNetSign dialog;
        dialog.Setup(0, c.port, 0, kCard, 12000, 0, {}, false, folder.path());
        EXPECT_EQ(run(dialog), SignDialog::Cancel);
        EXPECT_EQ(dialog.resultCode, c.code);
        EXPECT_EQ(dialog.resultMessage, c.message);
    }

    const struct {
        const char* what;
        int mode;
        QList<Qt::Key> keys;
        int result;
        QStringList calls;  // after open, kind and the input request(s)
    } buttons[] = {
        {"without a signature", 0, {Qt::Key_1}, SignDialog::No, {u"reset"_s}},
        {"signature again, then cancel", 0, {Qt::Key_Delete, Qt::Key_Return, Qt::Key_Escape}, SignDialog::Cancel,
         {u"reset"_s, u"sign 금액:12,000원   |(일시불)| |     서명하세요."_s, u"confirm"_s, u"cancel"_s}},
        {"PIN cancelled", 2, {Qt::Key_Escape}, SignDialog::Cancel, {u"reset"_s}},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.what);
        pads.ksnet = KsnetPadScript();
        // No input arrives on its own, so the dialog waits for the keys. This must follow the
        // reset of the script, which sets the flag back to true.
        pads.ksnet.answersAtOnce = false;
        TfrmKSNetSign dialog;
        dialog.Setup(c.mode, 3, 0, kCard, 12000, 0, {}, false, folder.path());
        EXPECT_EQ(run(dialog, c.keys), c.result);
        // A signature has four entries before the first key acts (open, kind, prepare, sign); a
        // PIN has three, as prepare is missing. Delete in the second case gives reset and a new
        // sign request, with no second prepare.
        const int firstAction = c.mode == 0 ? 4 : 3;
        EXPECT_EQ(pads.ksnet.calls.mid(firstAction, c.calls.size()), c.calls);
        if (c.result == SignDialog::Cancel) {
            EXPECT_EQ(dialog.resultCode, u"eCAN"_s);
        }
    }
}

// The KSNET path takes the signature before a card payment and sends it with the request.
TEST_F(SignDialogs, KsnetCardPaymentCarriesTheSignature) {
    Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 30, 123)));
    KsnetInternetSwitch = false;
    // The peer counts the requests that reach it, which shows below whether a payment was sent at
    // all.
    VanPeer relay(kRelayPort, 10, VanPeer::Line, [](const QByteArray&) { return VanReplies::ksnet({}); });
    TPOSCard card(u"QMR7WX4826"_s, 3, 0, false, u"20261203"_s, u"5057"_s, u"02"_s, 123, 1, QString(), 0, folder.path(),
                  kVanKsnet);
    ASSERT_TRUE(card.Execute(ApprovalKind::CreditCard, true, kCard, false, 60000, 0, 0, 0, {}, {}, {}));
    EXPECT_EQ(card.res.signFile, u"20261203101530123.bmp"_s);
    ASSERT_EQ(relay.requests().size(), 1);
    // The signature follows its length in four digits: KSSIGNED has 8 characters, hence 0008.
    EXPECT_TRUE(relay.requests().front().contains("S83" + QByteArray(16, ' ') + "0008KSSIGNED"));

    pads.ksnet.inputResult = -1;
    TPOSCard refused(u"QMR7WX4826"_s, 3, 0, false, u"20261203"_s, u"5057"_s, u"02"_s, 123, 1, QString(), 0,
                     folder.path(), kVanKsnet);
    EXPECT_FALSE(refused.Execute(ApprovalKind::CreditCard, true, kCard, false, 60000, 0, 0, 0, {}, {}, {}));
    EXPECT_EQ(refused.res.replyCode, u"  -1"_s);
    EXPECT_EQ(refused.res.message, kRequestRefused);
    // The count is still 1: a refused signature ends the payment before a request goes to the
    // relay.
    EXPECT_EQ(relay.requests().size(), 1);
}

// The program's own pads: the customer signs on the surface in the dialog; confirming before
// anything was signed keeps waiting.
TEST_F(SignDialogs, OnScreenPads) {
    // The fixture has already installed the scripted pads, so they must be removed before the
    // dialogs are made.
    setNiceSignPadFactory({});
    setKsnetSignPadFactory({});
    auto signAndConfirm = [](SignDialog& dialog) {
        return [&dialog] {
            // This first Enter comes before the stroke and must leave the dialog open, otherwise
            // there would be no signature to check below.
            QTest::keyClick(&dialog, Qt::Key_Return);
            drawStroke(dialog.findChild<QWidget*>(u"signSurface"_s));
            QTest::keyClick(&dialog, Qt::Key_Return);
        };
    };
    TfrmNiceSign nice;
    nice.Setup(0, 3, 0, kCard, 12000, {}, {}, false, folder.path());
    ASSERT_EQ(run(nice, signAndConfirm(nice)), SignDialog::Ok);
    // The data is four digits of length, 2048, and then 2048 characters. They must not all be 0,
    // which shows that the stroke reached the data.
    EXPECT_EQ(nice.data.size(), 4 + 2048);
    EXPECT_TRUE(nice.data.startsWith(u"2048"_s));
    EXPECT_NE(nice.data.mid(4), QString(2048, u'0'));
    // A file that is missing or cannot be decoded gives an empty QImage, so the size check also
    // proves that the named bitmap was written.
    EXPECT_EQ(QImage(folder.path() + nice.signFileName).size(), QSize(393, 193));

    // One second later, so the second dialog gets a file name of its own in the same folder.
    Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(10, 15, 31)));
    TfrmKSNetSign ksnet;
    ksnet.Setup(0, 3, 0, kCard, 12000, 0, {}, false, folder.path());
    ASSERT_EQ(run(ksnet, signAndConfirm(ksnet)), SignDialog::Ok);
    // Here the data comes without a length in front.
    EXPECT_EQ(ksnet.data.size(), 2048);
    EXPECT_EQ(QImage(folder.path() + ksnet.signFileName).size(), QSize(413, 198));

    // Numbers are keyed on a pad of its own: the screen refuses a keyed input.
    TfrmNiceSign keyed;
    keyed.Setup(1, 3, 0, kCard, 0, {}, {}, false, folder.path());
    EXPECT_EQ(run(keyed), SignDialog::Cancel);
    // The code holds the request's result, 0, right-aligned in four places; the scripted pad
    // accepts a request with 1.
    EXPECT_EQ(keyed.resultCode, u"   0"_s);
}
