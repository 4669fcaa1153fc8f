// Saving screens of the sales analysis, each judged by the whole difference its save makes to
// the demo database.
#include "analysis/JCI141.h"
#include "analysis/JHI020.h"
#include "framework/grid/NumberEdit.h"
#include <QTableView>
#include "framework/Clock.h"
#include "framework/grid/MaskEdit.h"
#include "sales/JZH019.h"
#include <QComboBox>
#include <QLineEdit>
#include "tests/scenarios/SaveScenario.h"

using namespace Qt::StringLiterals;

class AnalysisSaves : public SaveScenario {
protected:
    // Each changed row as "+ TABLE [key]", "- TABLE [key]" or "~ TABLE [key]", sorted. A ledger
    // row that turns "N" is another row: its status is part of its key.
    static QStringList keys(const DatabaseDiff& diff) {
        QStringList out;
        for (const RowDiff& row : diff.rows())
            out << (row.kind == RowDiff::Added ? u"+ "_s : row.kind == RowDiff::Removed ? u"- "_s : u"~ "_s) + row.table +
                       u" ["_s + row.key + u']';
        out.sort();
        return out;
    }
};

// JCI030: "void all" of today's bill one of whose lines the POS already voided: the lines without
// a voided twin turn "N", the twin and its standing line are left as they are (or the void is
// refused with a message), and the bill's payments follow.
TEST_P(AnalysisSaves, JCI030VoidsABillWithAVoidedTwin) {
    stage(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1, "
          "MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_QTY, SALE_AMT, U_DATE, U_EMP_NO, U_IP) "
          "SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, 'N', MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, "
          "MENU_ITEM4, MENU_ITEM5, UNIT_AMT, -SALE_QTY, -SALE_AMT, U_DATE, U_EMP_NO, U_IP FROM IA010MS "
          "WHERE SALE_DATE = '20270115' AND UPJANG_CODE = '3101' AND POS_NO = '01' AND BILL_NO = '0002' AND BILL_SEQ = 1"_s);
    open(u"JCI030"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    type(u"edt_search_pos_no"_s, u"01"_s);
    type(u"edt_search_bill_no"_s, u"0002"_s);
    press(u"bbtSearch"_s);
    press(u"ckbAllYn"_s);
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList());
    const QString bill = u"SALE_DATE=20270115, UPJANG_CODE=3101, POS_NO=01, BILL_NO=0002"_s;
    // Lines 2 and 3 turn "N", line 1 and its twin stay; the card payment and its approval follow.
    EXPECT_EQ(keys(saved()), (QStringList{u"+ IA010MS ["_s + bill + u", BILL_SEQ=2, SALE_YN=N]"_s,
                                          u"+ IA010MS ["_s + bill + u", BILL_SEQ=3, SALE_YN=N]"_s,
                                          u"+ IA020MS ["_s + bill + u", SALE_YN=N, PAY_CODE=120, PAY_SEQ=1]"_s,
                                          u"+ IA030MS ["_s + bill + u", SALE_YN=N, PAY_SEQ=1]"_s,
                                          u"- IA010MS ["_s + bill + u", BILL_SEQ=2, SALE_YN=Y]"_s,
                                          u"- IA010MS ["_s + bill + u", BILL_SEQ=3, SALE_YN=Y]"_s,
                                          u"- IA020MS ["_s + bill + u", SALE_YN=Y, PAY_CODE=120, PAY_SEQ=1]"_s,
                                          u"- IA030MS ["_s + bill + u", SALE_YN=Y, PAY_SEQ=1]"_s}));
    for (const RowDiff& row : saved().rows(u"IA010MS"_s)) {
        if (row.kind == RowDiff::Added) {
            EXPECT_EQ(row.value(u"MODIFY_YN"_s).value_or(DiffValue{}).text, u"Y"_s);
        }
    }
}

// JDS020: the lines of one banquet moved to another event number.
TEST_P(AnalysisSaves, JDS020MovesAnEventsLinesToAnotherNumber) {
    open(u"JDS020"_s);
    const QString day = demoDay(QDate(2027, 2, 5)).toString(u"yyyyMMdd"_s);
    type(u"med_from_sale_date"_s, day);
    type(u"med_to_sale_date"_s, day);
    type(u"edt_Event_No"_s, u"4190000002"_s);
    press(u"bbtSearch"_s);
    type(u"edt_Change_MemNo"_s, u"4190000001"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    QStringList expected;
    for (const auto& [bill, seq] : std::initializer_list<std::pair<const char*, int>>{
             {"0001", 1}, {"0001", 2}, {"0002", 1}, {"0003", 1}, {"0004", 1}, {"0005", 1}, {"0006", 1}})
        expected << u"~ IA010MS [SALE_DATE=%3, UPJANG_CODE=5001, POS_NO=03, BILL_NO=%1, BILL_SEQ=%2, SALE_YN=Y] "
                    "ACCEPT_MEMBER_NO: '4190000002' -> '4190000001'; MODIFY_YN: 'N' -> 'Y'"_s.arg(QLatin1String(bill)).arg(seq).arg(day);
    EXPECT_EQ(saved().report(), expected.join(u'\n'));
}

// JCS400: the payments of a bill that does not agree with its lines are cancelled, while the POS
// already holds a cancelled twin of its card payment and approval: the second cash payment turns
// "N", the card payment and its approval stay beside their twins, and nothing else changes.
TEST_P(AnalysisSaves, JCS400CancelsAPaymentWithAVoidedTwin) {
    stage(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, "
          "U_DATE, U_EMP_NO, U_IP) SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 'N', PAY_CODE, PAY_SEQ, -SALE_AMT, "
          "U_DATE, U_EMP_NO, U_IP FROM IA020MS WHERE SALE_DATE = '20270115' AND UPJANG_CODE = '3006' AND POS_NO = '01' "
          "AND BILL_NO = '0005' AND PAY_CODE = '120'"_s);
    stage(u"INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO, CARD_NO, "
          "U_EMP_NO, U_DATE, U_IP) SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 'N', PAY_SEQ, -SALE_AMT, AGREE_NO, CARD_NO, "
          "U_EMP_NO, U_DATE, U_IP FROM IA030MS WHERE SALE_DATE = '20270115' AND UPJANG_CODE = '3006' AND POS_NO = '01' "
          "AND BILL_NO = '0005'"_s);
    open(u"JCS400"_s);
    type(u"med_sale_date"_s, u"20270115"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"UPJANG_CODE"_s, u"3006"_s}, {u"POS_NO"_s, u"01"_s}, {u"BILL_NO"_s, u"0005"_s}}));
    mark();
    messages.answer({true});
    press(u"bbtCreditCancel"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(messages.questions().size(), 1);
    const QString bill = u"SALE_DATE=20270115, UPJANG_CODE=3006, POS_NO=01, BILL_NO=0005"_s;
    EXPECT_EQ(keys(saved()), (QStringList{u"+ IA020MS ["_s + bill + u", SALE_YN=N, PAY_CODE=110, PAY_SEQ=9]"_s,
                                          u"- IA020MS ["_s + bill + u", SALE_YN=Y, PAY_CODE=110, PAY_SEQ=9]"_s}));
}

// JCI141: one cash payment line of the lift office moved to gift certificates: that payment
// line takes the new method under its key, with the remark of who moved it from what.
TEST_P(AnalysisSaves, JCI141MovesAPaymentToAnotherMethod) {
    dialogs = [](QDialog* dialog) {
        auto* window = dynamic_cast<TfrmJZH019*>(dialog);
        if (!window) return int(QDialog::Rejected);
        window->FormShow();
        window->mskSaleDate->setText(u"20270115"_s);
        for (int i = 0; i < window->cbxUpjang->count(); ++i)
            if (window->cbxUpjang->itemText(i).endsWith(u"(5001)"_s)) window->cbxUpjang->setCurrentIndex(i);
        window->edtPos->setText(u"01"_s);
        window->edtBill->setText(u"0001"_s);
        window->cbxPay->setCurrentIndex(window->cbxPay->findText(u"현금"_s));
        return int(QDialog::Accepted);
    };
    open(u"JCI141"_s);
    auto* s = as<TfrmJCI141>();
    ASSERT_TRUE(s);
    s->conditions.sbtCondition->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(grid(u"rgrGrid"_s)->rowCount(), 1);
    s->rgrGridMouseDown(0, 9);  // the method cell offers the methods a cash line may move to
    s->cbxTempSelect(s->cbxTemp->findText(u"상품권"_s));
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 계정 변경을 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // The method is part of the payment's key: the line stands under its new one.
    EXPECT_EQ(keys(saved()), (QStringList{u"+ IA020MS [SALE_DATE=20270115, UPJANG_CODE=5001, POS_NO=01, BILL_NO=0001, SALE_YN=Y, "
                                          "PAY_CODE=160, PAY_SEQ=1]"_s,
                                          u"- IA020MS [SALE_DATE=20270115, UPJANG_CODE=5001, POS_NO=01, BILL_NO=0001, SALE_YN=Y, "
                                          "PAY_CODE=110, PAY_SEQ=1]"_s}));
    for (const RowDiff& row : saved().rows(u"IA020MS"_s))
        if (row.kind == RowDiff::Added) {
            EXPECT_EQ(row.value(u"SALE_AMT"_s).value_or(DiffValue{}).text, u"85000"_s);
            EXPECT_EQ(row.value(u"REMARKS"_s).value_or(DiffValue{}).text, u"[김관리(20270115)]110->160"_s);
        }
}

// JHI020: the restaurant's sales target of January typed over and saved: that month's target row
// of the outlet, its sales figure only.
TEST_P(AnalysisSaves, JHI020ChangesAMonthsTarget) {
    open(u"JHI020"_s);
    auto* s = as<TfrmJHI020>();
    ASSERT_TRUE(s);
    s->cmb_search_account_year->setCurrentText(u"2027"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid(u"rgr_Grid"_s);
    int row = -1;
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellText(r, 0).startsWith(u"3001-"_s)) row = r;
    ASSERT_GE(row, 0);
    g->setCurrentCell(row, TfrmJHI020::figureColumn(6, TfrmJHI020::Sales, TfrmJHI020::Target));  // January
    QCoreApplication::processEvents();
    QTableView* view = g->view();
    view->edit(view->currentIndex());
    NumberEdit* editor = nullptr;
    for (NumberEdit* e : view->viewport()->findChildren<NumberEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, u"70000000"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    g->post();
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    EXPECT_EQ(saved().report(), u"~ JH010MS [SALE_DATE=20270101, UPJANG_CODE=3001] SALE_AMT: '53060000' -> '70000000'; "
                                "U_DATE: * -> *; U_IP: '10.10.0.1' -> '10.1.2.3'"_s);
}

// ---- member additional-number corrections

// The gondola's senior ticket of the test day listed by a correction screen (the search typed by
// `search`), its cells typed in the first row, saved: the whole difference.
class AdditionalNumberSaves : public AnalysisSaves {
protected:
    QString correct(const QString& program, const std::function<void()>& search,
                    const QList<std::pair<QString, QString>>& cells) {
        open(program);
        type(u"med_from_sale_date"_s, u"20270115"_s);
        type(u"med_to_sale_date"_s, u"20270115"_s);
        type(u"edt_search_upjang_code"_s, u"5002"_s);
        if (search) search();
        press(u"bbtSearch"_s);
        DataGrid* g = grid(u"rgrGrid"_s);
        if (!g || g->rowCount() == 0) return u"no rows listed"_s;
        for (const auto& [field, text] : cells) editCell(u"rgrGrid"_s, 0, field, text);
        mark();
        messages.answer({true});
        press(u"bbtSave"_s);
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
        return saved().report();
    }
    static QString corrected() {
        return u"~ IA010MS [SALE_DATE=20270115, UPJANG_CODE=5002, POS_NO=01, BILL_NO=0003, BILL_SEQ=1, "
               "SALE_YN=Y] MEMBER_ADD_NO: '651010' -> '480312'; MODIFY_YN: 'N' -> 'Y'"_s;
    }
};

// JCS071: a gondola senior ticket whose additional number is no birth date given the holder's:
// the line's number changes and it is marked corrected, nothing else.
TEST_P(AdditionalNumberSaves, JCS071CorrectsASeniorsNumber) {
    EXPECT_EQ(correct(u"JCS071"_s, {}, {{u"MEMBER_ADD_NO"_s, u"480312"_s}}), corrected());
}

// JCS072: the same correction by bill; the clerk also retypes the member number, but only the
// additional number reaches the line.
TEST_P(AdditionalNumberSaves, JCS072CorrectsOnlyTheAdditionalNumber) {
    const auto byBill = [this] {
        type(u"edt_search_pos_no"_s, u"01"_s);
        type(u"edt_search_bill_no"_s, u"0003"_s);
    };
    EXPECT_EQ(correct(u"JCS072"_s, byBill, {{u"MEMBER_NO"_s, u"4190000001"_s}, {u"MEMBER_ADD_NO"_s, u"480312"_s}}),
              corrected());
}

KAVO_DB_TEST_SUITE(AdditionalNumberSaves);
KAVO_DB_TEST_SUITE(AnalysisSaves);
