#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/LookupState.h"
#include "framework/grid/MaskEdit.h"
#include "sales/JZH019.h"
#include "tests/support/TestDb.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

TEST(JZH019Pad, PadLeftFillsUpToTheLength) {
    const struct {
        const char* text;
        int length;
        const char* padded;
    } cases[] = {{"7", 4, "0007"}, {"123", 4, "0123"}, {"1234", 4, "1234"}, {"12345", 4, "12345"}, {"", 4, "0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(TfrmJZH019::PadLeft(QLatin1String(c.text), c.length, u'0'), QLatin1String(c.padded)) << c.text;
}

class JZH019 : public DbTest {
protected:
    // Ski outlets 5001 and 5002 in use, 5003 out of use, 3001 of another type; the payment codes
    // for account changes are cash and card.
    void SetUpDb() override {
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('E001', 'KAVO_J', '50'), ('E001', 'KAVO_J', '30')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, USE_YN) VALUES ('5001', '리프트', '50', 'Y'), "
             "('5002', '렌탈샵', '50', 'Y'), ('5003', '스키스쿨', '50', 'N'), ('3001', '노르벤 레스토랑', '30', 'Y')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM9) VALUES ('Z0016', '110', '현금', 'Y'), "
             "('Z0016', '120', '신용카드', 'Y'), ('Z0016', '130', '객실후불', 'N')"_s);
        userId = u"E001"_s;
        Clock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    }
    void TearDown() override {
        dialog.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void open(const QStringList& handed) {
        ClearDialogParams();
        for (int i = 0; i < handed.size(); ++i) dialogParams[i] = handed[i];
        dialog.reset(createForm<TfrmJZH019>());
        dialog->show();
    }
    static QStringList items(const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i) out.append(combo->itemText(i));
        return out;
    }
    // The items of a list filled from the database, which hands its rows over in an order of its
    // own: sorted, with the last item (the closing "[사용안함]") kept last.
    static QStringList listed(const QComboBox* combo) {
        QStringList out = items(combo);
        if (out.size() > 1) std::sort(out.begin(), out.end() - 1);
        return out;
    }
    std::unique_ptr<TfrmJZH019> dialog;
};
KAVO_DB_TEST_SUITE(JZH019);

// The lists, and what the dialog shows for what the caller handed over.
TEST_P(JZH019, ShowsTheHandedOverConditions) {
    open({});
    EXPECT_EQ(listed(dialog->cbxUpjang), (QStringList{u"렌탈샵(5002)"_s, u"리프트(5001)"_s, u"[사용안함]"_s}));
    EXPECT_EQ(listed(dialog->cbxPay), (QStringList{u"신용카드"_s, u"현금"_s, u"[사용안함]"_s}));
    EXPECT_EQ(dialog->windowTitle(), u"HELP WINDOW"_s);
    const QString firstOutlet = dialog->cbxUpjang->itemText(0), firstPayment = dialog->cbxPay->itemText(0);

    const struct {
        QStringList handed;
        const char* date;
        QString outlet;  // empty: the list's first item
        const char* pos;
        const char* bill;
        QString pay;  // empty: the list's first item
    } cases[] = {
        {{}, "20260302", {}, "", "", {}},
        {{u"2026-02-27"_s, u"렌탈샵(5002)"_s, u"1"_s, u"7"_s, u"신용카드"_s}, "20260227", u"렌탈샵(5002)"_s, "1", "7", u"신용카드"_s},
        {{u""_s, u"[사용안함]"_s, u""_s, u""_s, u"[사용안함]"_s}, "20260302", u"[사용안함]"_s, "", "", u"[사용안함]"_s},
        {{u""_s, u"렌탈샵"_s, u""_s, u""_s, u"카드"_s}, "20260302", {}, "", "", {}},
        {{u"2026-02-30"_s}, "20260230", {}, "", "", {}},  // no date, handed back as it is
    };
    for (const auto& c : cases) {
        open(c.handed);
        SCOPED_TRACE(c.date);
        EXPECT_EQ(dialog->saleDateText(), QLatin1String(c.date));
        EXPECT_EQ(dialog->cbxUpjang->currentText(), c.outlet.isEmpty() ? firstOutlet : c.outlet);
        EXPECT_EQ(dialog->cbxUpjang->currentIndex() == 0, c.outlet.isEmpty());
        EXPECT_EQ(dialog->edtPos->text(), QLatin1String(c.pos));
        EXPECT_EQ(dialog->edtBill->text(), QLatin1String(c.bill));
        EXPECT_EQ(dialog->cbxPay->currentText(), c.pay.isEmpty() ? firstPayment : c.pay);
    }
}

// Without a ski outlet in use (whatever the user's outlet types), or a payment code for account
// changes, the list holds only "[조건없음]", chosen whatever was handed over.
TEST_P(JZH019, EmptyListsOfferNoCondition) {
    userId = u"E002"_s;  // a user without outlet types still gets the outlets
    open({});
    EXPECT_EQ(listed(dialog->cbxUpjang), (QStringList{u"렌탈샵(5002)"_s, u"리프트(5001)"_s, u"[사용안함]"_s}));
    exec(u"UPDATE ZX010MS SET ITEM9 = 'N'"_s);
    exec(u"UPDATE JA010MS SET USE_YN = 'N' WHERE UPJANG_TYPE = '50'"_s);
    open({u""_s, u"리프트(5001)"_s, u""_s, u""_s, u"현금"_s});
    EXPECT_EQ(items(dialog->cbxUpjang), QStringList{u"[조건없음]"_s});
    EXPECT_EQ(items(dialog->cbxPay), QStringList{u"[조건없음]"_s});
    EXPECT_EQ(dialog->cbxUpjang->currentIndex(), 0);
}

// "조 회" ends with OK and the controls keep what was typed; Esc cancels; Enter moves on; the
// number fields take digits only.
TEST_P(JZH019, KeysAndResults) {
    open({});
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->edtPos->setFocus();
    QTest::keyClicks(dialog->edtPos, u"1a2"_s);
    EXPECT_EQ(dialog->edtPos->text(), u"12"_s);
    QTest::keyClick(dialog->edtPos, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->edtBill);
    QTest::keyClicks(dialog->edtBill, u"12345"_s);
    EXPECT_EQ(dialog->edtBill->text(), u"1234"_s);
    dialog->bbtSearch->click();
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));

    open({});
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->cbxPay->setFocus();
    dialog->setResult(-1);
    QTest::keyClick(dialog->cbxPay, Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), int(QDialog::Rejected));
    EXPECT_FALSE(dialog->isVisible());
}
