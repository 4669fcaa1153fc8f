#include "analysis/JCI140.h"
#include "analysis/JCI141.h"
#include "framework/LookupState.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "sales/JZH019.h"
#include "tests/analysis/LedgerFixture.h"
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPayName = 9;  // the grid column "결제구분"
}

// Payments of the lift office 5001 on 2026-12-05: cash and card lines that may be moved, and
// lines that may not (a transfer, sequence 0, amount 0, a cancelled one, a room charge).
class PaymentAccount : public LedgerTest {
protected:
    void SetUpWorld() override {
        const char* d = "20261205";
        payment(d, "5001", "01", "0001", "110", 1, 10000);
        payment(d, "5001", "01", "0002", "120", 1, 20000);
        payment(d, "5001", "02", "0003", "110", 1, 30000);
        payment(d, "5001", "01", "0004", "000", 1, -5000);
        payment(d, "5001", "01", "0005", "110", 0, 5000);
        payment(d, "5001", "01", "0006", "110", 1, 0);
        payment(d, "5001", "01", "0007", "110", 1, 7000, {{u"SALE_YN"_s, u"N"_s}});
        payment(d, "5001", "01", "0008", "130", 1, 8000);
    }

    // The condition window answers OK with these conditions (outlet and method by their items).
    void chooseConditions(const QString& date, const QString& outlet, const QString& pos, const QString& bill,
                          const QString& method) {
        Modal::setExecHook([=, this](QDialog* dialog) {
            auto* window = static_cast<TfrmJZH019*>(dialog);
            window->FormShow();
            handedOver = QStringList(dialogParams, dialogParams + 5);
            window->mskSaleDate->setText(date);
            window->cbxUpjang->setCurrentIndex(window->cbxUpjang->findText(outlet));
            window->edtPos->setText(pos);
            window->edtBill->setText(bill);
            window->cbxPay->setCurrentIndex(window->cbxPay->findText(method));
            return int(QDialog::Accepted);
        });
    }
    static QStringList listed(const DataGrid* grid) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out.append(QStringList{grid->cellText(r, 3), grid->cellText(r, 4), grid->cellText(r, 7), grid->cellText(r, kPayName)}
                           .join(u' '));
        return out;
    }
    static QStringList labels(const PaymentConditionBar& bar) {
        return {bar.lblSaleDate->text(), bar.lblUpjang->text(), bar.lblPos->text(), bar.lblBill->text(), bar.lblPay->text()};
    }
    QStringList handedOver;
};
KAVO_DB_TEST_SUITE(PaymentAccount);

// The conditions come back from the window into the labels; only lines that may be moved are
// listed; the method condition is a prefix of the name; an outlet condition of "[사용안함]"
// lists nothing.
TEST_P(PaymentAccount, ListsTheLinesThatMayBeMoved) {
    auto screen = open<TfrmJCI141>(u"TfrmJCI141"_s);
    EXPECT_EQ(labels(screen->conditions), QStringList(5));
    chooseConditions(u"20261205"_s, u"리프트(5001)"_s, QString(), QString(), u"[사용안함]"_s);
    screen->conditions.sbtCondition->click();
    EXPECT_EQ(labels(screen->conditions),
              (QStringList{u"2026-12-05"_s, u"리프트(5001)"_s, QString(), QString(), u"[사용안함]"_s}));
    EXPECT_EQ(listed(screen->rgrGrid),
              (QStringList{u"01 0001 110 현금"_s, u"01 0002 120 신용카드"_s, u"02 0003 110 현금"_s}));
    EXPECT_EQ(screen->lblCount->text(), u"3"_s);
    EXPECT_TRUE(screen->bbtSave->isEnabled());

    chooseConditions(u"20261205"_s, u"리프트(5001)"_s, u"01"_s, u"2"_s, u"신용카드"_s);
    screen->conditions.sbtCondition->click();
    EXPECT_EQ(handedOver, (QStringList{u"2026-12-05"_s, u"리프트(5001)"_s, QString(), QString(), u"[사용안함]"_s}));
    EXPECT_EQ(screen->conditions.lblBill->text(), u"0002"_s);
    EXPECT_EQ(listed(screen->rgrGrid), QStringList{u"01 0002 120 신용카드"_s});

    // A POS typed as one digit does not match a two-digit POS.
    chooseConditions(u"20261205"_s, u"리프트(5001)"_s, u"1"_s, u"2"_s, u"신용카드"_s);
    screen->conditions.sbtCondition->click();
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    messages.clear();

    chooseConditions(u"20261205"_s, u"[사용안함]"_s, QString(), QString(), u"[사용안함]"_s);
    screen->conditions.sbtCondition->click();
    EXPECT_EQ(messages.infos(), QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});
    EXPECT_TRUE(screen->rgrGrid->isEmpty());
    EXPECT_EQ(screen->lblCount->text(), u"0"_s);
    screen->rgrGridMouseDown(0, kPayName);  // nothing loaded: ignored
    EXPECT_TRUE(screen->cbxTemp->isHidden());

    // The read-only listing shows every standing line of the conditions.
    auto list = open<TfrmJCI140>(u"TfrmJCI140"_s);
    chooseConditions(u"20261205"_s, u"리프트(5001)"_s, u"01"_s, QString(), u"[사용안함]"_s);
    list->conditions.sbtCondition->click();
    EXPECT_EQ(list->lblCount->text(), u"6"_s);
    EXPECT_TRUE(list->conditions.sbtCondition->isEnabled());
    // Its save is enabled by the rows and changes nothing; no key acts.
    EXPECT_FALSE(list->bbtSave->isHidden());
    EXPECT_TRUE(list->bbtSave->isEnabled());
    messages.clear();
    list->bbtSave->click();
    EXPECT_TRUE(messages.log().isEmpty());
    EXPECT_EQ(list->rgrGrid->rowCount(), 6);
    EXPECT_FALSE(list->findChild<QAction*>(u"popHotkeySave"_s)->isEnabled());
    list->bbtCancel->click();
    EXPECT_TRUE(list->rgrGrid->isEmpty());
    // "조 회" only runs the base search: edit mode, whose save is on, and nothing listed.
    list->bbtSearch->click();
    EXPECT_TRUE(list->bbtSave->isEnabled());
    EXPECT_TRUE(list->rgrGrid->isEmpty());
    EXPECT_TRUE(list->conditions.sbtCondition->isEnabled());
}

// A line takes a new method from the list over its cell; the save moves the marked lines in one
// transaction with the remark, keeps their time and cashier, and lists them again under their
// new methods. A failing second line undoes the first and keeps the marks.
TEST_P(PaymentAccount, MovesTheMarkedLinesInOneTransaction) {
    auto screen = open<TfrmJCI141>(u"TfrmJCI141"_s);
    screen->bbtSave->click();  // disabled until rows are loaded
    chooseConditions(u"20261205"_s, u"리프트(5001)"_s, QString(), QString(), u"현금"_s);
    screen->conditions.sbtCondition->click();
    ASSERT_EQ(screen->rgrGrid->rowCount(), 2);

    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), QStringList{u"info: 변경 사항이 없습니다. 저장 할 수 없습니다."_s});
    messages.clear();

    screen->rgrGridMouseDown(0, kPayName);
    ASSERT_FALSE(screen->cbxTemp->isHidden());
    EXPECT_EQ(screen->cbxTemp->currentText(), u"현금"_s);
    EXPECT_EQ(screen->cbxTemp->count(), 3);  // cash, card, gift certificate
    screen->cbxTempSelect(screen->cbxTemp->findText(u"상품권"_s));
    screen->rgrGridMouseDown(1, kPayName);
    screen->cbxTempSelect(screen->cbxTemp->findText(u"신용카드"_s));
    EXPECT_TRUE(screen->cbxTemp->isHidden());
    EXPECT_EQ(screen->rgrGrid->cellText(0, 7), u"110"_s);  // still the method it is moved from
    EXPECT_EQ(screen->rgrGrid->cellText(0, kPayName), u"상품권"_s);
    EXPECT_TRUE(screen->HasChangedRows());

    exec(u"DELETE FROM IA020MS WHERE BILL_NO = '0003'"_s);  // the second line is gone meanwhile
    messages.answer({true});
    screen->bbtSave->click();
    const QString reason = u"변경할 입금 자료가 없습니다."_s;
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + reason, reason}));
    EXPECT_EQ(rows(u"SELECT PAY_CODE FROM IA020MS WHERE BILL_NO = '0001'"_s), QStringList{u"110"_s});
    EXPECT_TRUE(screen->HasChangedRows());
    EXPECT_TRUE(screen->gauge->isHidden());

    payment("20261205", "5001", "02", "0003", "110", 1, 30000);
    messages.clear();
    messages.answer({true});
    screen->bbtSave->click();
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 계정 변경을 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(rows(u"SELECT BILL_NO, PAY_CODE, REMARKS, U_EMP_NO, U_DATE FROM IA020MS WHERE BILL_NO IN ('0001', '0003')"
                   " ORDER BY 1"_s),
              (QStringList{u"0001|160|[김관리(20261205)]110->160|S1|2026-12-05 09:30:00"_s,
                           u"0003|120|[김관리(20261205)]110->120|S1|2026-12-05 09:30:00"_s}));
    EXPECT_EQ(screen->conditions.lblPay->text(), u"[사용안함]"_s);
    EXPECT_EQ(listed(screen->rgrGrid),
              (QStringList{u"01 0001 160 상품권"_s, u"01 0002 120 신용카드"_s, u"02 0003 120 신용카드"_s}));
    EXPECT_FALSE(screen->HasChangedRows());
    EXPECT_TRUE(screen->gauge->isHidden());
}

// Closing with marked lines asks first.
TEST_P(PaymentAccount, ClosingWithChangesAsks) {
    auto* screen = static_cast<TfrmJCI141*>(ScreenRegistry::create(u"TfrmJCI141"_s));
    screen->ensureCreated();
    screen->show();
    chooseConditions(u"20261205"_s, u"리프트(5001)"_s, QString(), QString(), u"[사용안함]"_s);
    screen->conditions.sbtCondition->click();
    screen->rgrGridMouseDown(0, kPayName);
    screen->cbxTempSelect(1);
    messages.answer({false, true});
    screen->bbtClose->click();
    EXPECT_TRUE(screen->isVisible());
    QPointer<TfrmJCI141> guarded = screen;
    screen->bbtClose->click();
    EXPECT_EQ(messages.questions(), QStringList(2, u"변경 사항이 있습니다. 종료하시겠습니까?"_s));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull() || !guarded->isVisible());
    delete guarded.data();
}
