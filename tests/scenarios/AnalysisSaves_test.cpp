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
    // The whole difference, with each ledger row whose key changed (a status or a payment
    // method is part of the key) shown as one changed row: "~ TABLE [the key before]" and every
    // column that differs, the key column included. Any other row as the report shows it.
    static QString rekeyed(const DatabaseDiff& diff) {
        const auto parts = [](const RowDiff& row) { return row.key.split(u", "_s); };
        const auto movedTo = [&](const RowDiff& removed, const RowDiff& added) {
            if (removed.table != added.table) return false;
            const QStringList a = parts(removed), b = parts(added);
            int differing = 0;
            for (int i = 0; i < a.size() && a.size() == b.size(); ++i)
                if (a[i] != b[i]) ++differing;
            return a.size() == b.size() && differing == 1;
        };
        const QList<RowDiff>& rows = diff.rows();
        QList<int> partner(rows.size(), -1);  // of a removed row: the added row it became
        for (int i = 0; i < rows.size(); ++i)
            for (int j = 0; j < rows.size() && rows[i].kind == RowDiff::Removed && partner[i] < 0; ++j)
                if (rows[j].kind == RowDiff::Added && !partner.contains(j) && movedTo(rows[i], rows[j])) partner[i] = j;
        DatabaseDiff out;
        const QStringList masked = DatabaseSnapshot::defaultMasked();
        out.setMasked(QSet<QString>(masked.begin(), masked.end()));
        for (int i = 0; i < rows.size(); ++i) {
            if (partner.contains(i)) continue;  // shown with the row it was
            if (partner[i] < 0) {
                out.append(rows[i]);
                continue;
            }
            const RowDiff& before = rows[i];
            const RowDiff& after = rows[partner[i]];
            RowDiff changed{RowDiff::Changed, before.table, before.key, {}};
            QStringList columns = after.columnNames();
            for (const QString& c : before.columnNames())
                if (!columns.contains(c)) columns << c;
            for (const QString& c : columns) {
                const DiffValue was = before.value(c).value_or(DiffValue{}), is = after.value(c).value_or(DiffValue{});
                if (was != is) changed.columns << ColumnChange{c, was, is};
            }
            out.append(changed);
        }
        return out.report();
    }

    // On the target screen: the fiscal year and view (quarter) chosen and searched, new records made
    // when asked; the record of the restaurant 3001 (-1 and a failure when there is none).
    int searchTargets(const QString& year, const QString& quarter, bool newRecords) {
        open(u"JHI020"_s);
        auto* s = as<TfrmJHI020>();
        if (!s) {
            ADD_FAILURE() << "no target screen";
            return -1;
        }
        s->cmb_search_account_year->setCurrentText(year);
        chooseText(u"cmb_search_saup_gubun"_s, quarter);
        press(u"bbtSearch"_s);
        if (newRecords) press(u"bbtAdd"_s);
        DataGrid* g = grid(u"rgr_Grid"_s);
        for (int r = 0; g && r < g->rowCount(); ++r)
            if (g->cellText(r, 0).startsWith(u"3001-"_s)) return r;
        ADD_FAILURE() << "no record of 3001";
        return -1;
    }
    // One target of the record typed as the clerk does: the cell's editor, the number, Enter
    // (which opens the next cell's editor), and the row posted.
    void typeTarget(int row, int month, TfrmJHI020::Figure figure, const QString& number) {
        DataGrid* g = grid(u"rgr_Grid"_s);
        if (!g || row < 0) return;
        g->setCurrentCell(row, TfrmJHI020::figureColumn(month, figure, TfrmJHI020::Target));
        QCoreApplication::processEvents();
        QTableView* view = g->view();
        view->edit(view->currentIndex());
        NumberEdit* editor = nullptr;
        for (NumberEdit* e : view->viewport()->findChildren<NumberEdit*>())
            if (e->isVisible()) editor = e;
        if (!editor) {
            ADD_FAILURE() << "no editor on the target cell";
            return;
        }
        editor->selectAll();
        QTest::keyClicks(editor, number);
        QTest::keyClick(editor, Qt::Key_Return);
        g->post();
    }
    // 저장 answered Yes: the question, then the success, and the whole difference.
    QString saveTargets() {
        mark();
        const qsizetype before = messages.log().size();
        messages.answer({true});
        press(u"bbtSave"_s);
        EXPECT_EQ(messages.log().mid(before),
                  (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
        return saved().report();
    }
    // One target of the restaurant typed and saved: the whole difference.
    QString savedTarget(const QString& year, const QString& quarter, bool newRecords, int month, TfrmJHI020::Figure figure,
                        const QString& number) {
        const int row = searchTargets(year, quarter, newRecords);
        if (row < 0) return u"no record of 3001"_s;
        typeTarget(row, month, figure, number);
        return saveTargets();
    }
    // The mismatch check of the demo's day with the bill 3006/01/0005 chosen.
    void chooseMismatch() {
        open(u"JCS400"_s);
        type(u"med_sale_date"_s, u"20270115"_s);
        press(u"bbtSearch"_s);
        pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"UPJANG_CODE"_s, u"3006"_s}, {u"POS_NO"_s, u"01"_s}, {u"BILL_NO"_s, u"0005"_s}}));
    }

    static constexpr int kJanuary = 6, kFebruary = 7, kNovember = 4, kJuly = 0;  // the months from July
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
    // Lines 2 and 3 turn "N" and are marked corrected; line 1 and its twin stay; the card payment
    // and its approval turn "N". No reason was typed: every remark stays.
    EXPECT_EQ(rekeyed(saved()),
              u"~ IA010MS ["_s + bill + u", BILL_SEQ=2, SALE_YN=Y] SALE_YN: 'Y' -> 'N'; MODIFY_YN: 'N' -> 'Y'\n"_s +
                  u"~ IA010MS ["_s + bill + u", BILL_SEQ=3, SALE_YN=Y] SALE_YN: 'Y' -> 'N'; MODIFY_YN: 'N' -> 'Y'\n"_s +
                  u"~ IA020MS ["_s + bill + u", SALE_YN=Y, PAY_CODE=120, PAY_SEQ=1] SALE_YN: 'Y' -> 'N'\n"_s +
                  u"~ IA030MS ["_s + bill + u", SALE_YN=Y, PAY_SEQ=1] SALE_YN: 'Y' -> 'N'"_s);
}

// JCI030: the approval number of the bill's card payment corrected in the side panel: that card
// approval's number, nothing else.
TEST_P(AnalysisSaves, JCI030CorrectsAnApprovalNumber) {
    open(u"JCI030"_s);
    type(u"edt_search_upjang_code"_s, u"3101"_s);
    type(u"edt_search_pos_no"_s, u"01"_s);
    type(u"edt_search_bill_no"_s, u"2"_s);
    press(u"bbtSearch"_s);
    DataGrid* cards = grid(u"rgrCardData"_s);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->rowCount(), 1);
    pick(u"rgrCardData"_s, 0);
    emit cards->cellDoubleClicked(0, 0);
    QCoreApplication::processEvents();
    const QString before = cards->cellText(0, u"AGREE_NO"_s);
    type(u"edt_AgreeNo"_s, u"12345678"_s);
    mark();
    press(u"bbt_YearNumUpdate"_s);
    EXPECT_EQ(messages.log(), QStringList());
    EXPECT_EQ(saved().report(), u"~ IA030MS [SALE_DATE=20270115, UPJANG_CODE=3101, POS_NO=01, BILL_NO=0002, SALE_YN=Y, PAY_SEQ=1] "
                                "AGREE_NO: '%1' -> '12345678'"_s.arg(before));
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
    chooseMismatch();
    mark();
    messages.answer({true});
    press(u"bbtCreditCancel"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(messages.questions().size(), 1);
    EXPECT_EQ(rekeyed(saved()), u"~ IA020MS [SALE_DATE=20270115, UPJANG_CODE=3006, POS_NO=01, BILL_NO=0005, SALE_YN=Y, "
                                "PAY_CODE=110, PAY_SEQ=9] SALE_YN: 'Y' -> 'N'"_s);
}

// JCS400: the same bill, the warning answered No: nothing is written, and the screen lists the
// day again.
TEST_P(AnalysisSaves, JCS400AnsweredNoWritesNothing) {
    chooseMismatch();
    mark();
    messages.answer({false});
    press(u"bbtCreditCancel"_s);
    EXPECT_EQ(messages.log(), QStringList{u"ask: 카드 및 입금 취소처리로 변경하시겠습니까?\r추후 VAN사 신용카드 취소가 필요합니다. 꼭 확인하세요."_s});
    EXPECT_EQ(saved().report(), QString());
    EXPECT_GE(rowWhere(u"rgrGrid"_s, {{u"UPJANG_CODE"_s, u"3006"_s}, {u"BILL_NO"_s, u"0005"_s}}), 0);
}

// JCS400: a mismatch row deleted with the grid base's Delete and saved goes to the procedure as a
// delete ("3"), which it refuses: the clerk is told, and nothing is written.
TEST_P(AnalysisSaves, JCS400BaseSaveOfADeletedRowWritesNothing) {
    chooseMismatch();
    mark();
    messages.answer({true, true});
    press(u"bbtDelete"_s);
    press(u"bbtSave"_s);
    const QString refusal = u"처리구분 [3] 의 변경은 할 수 없습니다."_s;
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 현재 자료를 삭제하시겠습니까?"_s, u"ask: 저장 하시겠습니까?"_s, u"error: 자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + refusal,
                                           u"error: "_s + refusal}));
    EXPECT_EQ(saved().report(), QString());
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
    // The method is part of the payment's key: the line stands under its new one, its amount,
    // time and cashier as booked, with the remark of who moved it from what.
    EXPECT_EQ(rekeyed(saved()), u"~ IA020MS [SALE_DATE=20270115, UPJANG_CODE=5001, POS_NO=01, BILL_NO=0001, SALE_YN=Y, "
                                "PAY_CODE=110, PAY_SEQ=1] PAY_CODE: '110' -> '160'; REMARKS: NULL -> '[김관리(20270115)]110->160'"_s);
}

// ---- the monthly targets

// JHI020: the restaurant's sales target of January typed over and saved: that month's target row
// of the outlet, its sales figure only.
TEST_P(AnalysisSaves, JHI020ChangesAMonthsTarget) {
    EXPECT_EQ(savedTarget(u"2027"_s, u"[전체]"_s, false, kJanuary, TfrmJHI020::Sales, u"70000000"_s),
              u"~ JH010MS [SALE_DATE=20270101, UPJANG_CODE=3001] SALE_AMT: '53060000' -> '70000000'; "
              "U_DATE: * -> *; U_IP: '10.10.0.1' -> '10.1.2.3'"_s);
}

// JHI020 in the second quarter's view (October to December of 2026): the November visitors of
// the restaurant typed over: that month's row, its visitors only; the months the view hides and
// the other figures stay as stored. Enter leaves the typed cell for the next one, a December
// target the clerk passes over unchanged: that month stays as stored too.
TEST_P(AnalysisSaves, JHI020ChangesATargetInAQuarterView) {
    EXPECT_EQ(savedTarget(u"2027"_s, u"사업 2 분기"_s, false, kNovember, TfrmJHI020::Visitors, u"1500"_s),
              u"~ JH010MS [SALE_DATE=20261101, UPJANG_CODE=3001] VISIT_QTY: '854' -> '1500'; "
              "U_DATE: * -> *; U_IP: '10.10.0.1' -> '10.1.2.3'"_s);
}

// JHI020 신규 in a fiscal year without sales (2020): a record of zeros per outlet in use; the July
// users of the restaurant typed: a new target row of that month with the users typed and the
// other two targets 0, as the new record shows them.
TEST_P(AnalysisSaves, JHI020NewRecordsSaveANewMonth) {
    EXPECT_EQ(savedTarget(u"2020"_s, u"[전체]"_s, true, kJuly, TfrmJHI020::Users, u"2400"_s),
              u"+ JH010MS [SALE_DATE=20190701, UPJANG_CODE=3001] SALE_DATE='20190701', UPJANG_CODE='3001', "
              "SALE_AMT='0', GUESTS='2400', VISIT_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'"_s);
    EXPECT_EQ(messages.infos().value(0), u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s);
}

// JHI020 신규 in the demo's fiscal year: the records show 0 where targets are stored; the
// January sales of the restaurant typed: only that figure of the stored row changes, the users
// and visitors the clerk left alone stay as stored.
TEST_P(AnalysisSaves, JHI020NewRecordsKeepTheTargetsLeftAlone) {
    EXPECT_EQ(savedTarget(u"2027"_s, u"[전체]"_s, true, kJanuary, TfrmJHI020::Sales, u"70000000"_s),
              u"~ JH010MS [SALE_DATE=20270101, UPJANG_CODE=3001] SALE_AMT: '53060000' -> '70000000'; "
              "U_DATE: * -> *; U_IP: '10.10.0.1' -> '10.1.2.3'"_s);
}

// JHI020 saved twice in the year view: the restaurant's January sales target typed over and
// saved; then January typed back to the figure the search showed and February typed over, and
// saved again. The second save writes both months as the grid shows them: January back to its
// first figure, February as typed, each stamped anew.
TEST_P(AnalysisSaves, JHI020SavesATargetTypedBackAfterASave) {
    const int row = searchTargets(u"2027"_s, u"[전체]"_s, false);
    ASSERT_GE(row, 0);
    typeTarget(row, kJanuary, TfrmJHI020::Sales, u"60000000"_s);
    EXPECT_EQ(saveTargets(), u"~ JH010MS [SALE_DATE=20270101, UPJANG_CODE=3001] SALE_AMT: '53060000' -> '60000000'; "
                             "U_DATE: * -> *; U_IP: '10.10.0.1' -> '10.1.2.3'"_s);
    Clock::setFixed(demoNow().addSecs(600));
    typeTarget(row, kJanuary, TfrmJHI020::Sales, u"53060000"_s);
    typeTarget(row, kFebruary, TfrmJHI020::Sales, u"50000000"_s);
    EXPECT_EQ(saveTargets(), u"~ JH010MS [SALE_DATE=20270101, UPJANG_CODE=3001] SALE_AMT: '60000000' -> '53060000'; "
                             "U_DATE: * -> *\n"
                             "~ JH010MS [SALE_DATE=20270201, UPJANG_CODE=3001] SALE_AMT: '51040000' -> '50000000'; "
                             "U_DATE: * -> *; U_IP: '10.10.0.1' -> '10.1.2.3'"_s);
}

// JHI020 in the third quarter's view (January to March 2027): the restaurant's January users typed
// over and saved, then typed back alone: 저장 asks and writes the month back. Pressed once more
// with nothing typed since, it asks and reports the save, and nothing is written.
TEST_P(AnalysisSaves, JHI020SavesATargetTypedBackAlone) {
    const int row = searchTargets(u"2027"_s, u"사업 3 분기"_s, false);
    ASSERT_GE(row, 0);
    typeTarget(row, kJanuary, TfrmJHI020::Users, u"4000"_s);
    EXPECT_EQ(saveTargets(), u"~ JH010MS [SALE_DATE=20270101, UPJANG_CODE=3001] GUESTS: '3457' -> '4000'; "
                             "U_DATE: * -> *; U_IP: '10.10.0.1' -> '10.1.2.3'"_s);
    Clock::setFixed(demoNow().addSecs(600));
    typeTarget(row, kJanuary, TfrmJHI020::Users, u"3457"_s);
    EXPECT_EQ(saveTargets(), u"~ JH010MS [SALE_DATE=20270101, UPJANG_CODE=3001] GUESTS: '4000' -> '3457'; U_DATE: * -> *"_s);
    Clock::setFixed(demoNow().addSecs(1200));
    EXPECT_EQ(saveTargets(), QString());
}

// ---- member additional-number corrections

// The gondola's senior ticket of the test day listed by a correction screen (the search typed by
// `search`), its cells typed in the first row, saved: the whole difference.
class AdditionalNumberSaves : public AnalysisSaves {
protected:
    // The test day's gondola lines the correction screen lists (null when it lists none).
    DataGrid* listed(const QString& program, const std::function<void()>& search) {
        open(program);
        type(u"med_from_sale_date"_s, u"20270115"_s);
        type(u"med_to_sale_date"_s, u"20270115"_s);
        type(u"edt_search_upjang_code"_s, u"5002"_s);
        if (search) search();
        press(u"bbtSearch"_s);
        DataGrid* g = grid(u"rgrGrid"_s);
        return g && g->rowCount() > 0 ? g : nullptr;
    }
    QString correct(const QString& program, const std::function<void()>& search,
                    const QList<std::pair<QString, QString>>& cells) {
        if (!listed(program, search)) return u"no rows listed"_s;
        // The senior ticket's line (the lists come in the database's order).
        const int row = rowWhere(u"rgrGrid"_s, {{u"POS_NO"_s, u"01"_s}, {u"BILL_NO"_s, u"0003"_s}, {u"MEMBER_ADD_NO"_s, u"651010"_s}});
        if (row < 0) return u"the senior ticket's line is not listed"_s;
        for (const auto& [field, text] : cells) editCell(u"rgrGrid"_s, row, field, text);
        mark();
        messages.answer({true});
        press(u"bbtSave"_s);
        EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
        return saved().report();
    }
    // JCS072's conditions of the senior ticket's bill.
    void byBill() {
        type(u"edt_search_pos_no"_s, u"01"_s);
        type(u"edt_search_bill_no"_s, u"0003"_s);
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
    EXPECT_EQ(correct(u"JCS072"_s, [this] { byBill(); }, {{u"MEMBER_NO"_s, u"4190000001"_s}, {u"MEMBER_ADD_NO"_s, u"480312"_s}}),
              corrected());
}

// JCS072: the member fields other than the additional number take no typing, since only the
// additional number reaches the line: the clerk's remark and member number do not stand in the
// grid, and 저장 finds nothing to save. The additional number typed and saved changes that number
// alone; typed again and saved, that number again.
TEST_P(AdditionalNumberSaves, JCS072TakesTypingInTheAdditionalNumberOnly) {
    DataGrid* g = listed(u"JCS072"_s, [this] { byBill(); });
    ASSERT_TRUE(g);
    for (const char* field : {"ACCEPT_MEMBER_NO", "MEMBER_NO", "GUEST_TYPE", "REMARKS"}) {
        SCOPED_TRACE(field);
        const QString stored = g->cellText(0, QLatin1String(field));
        EXPECT_FALSE(g->model()->flags(g->model()->indexOf(0, g->columnIndex(QLatin1String(field)))) & Qt::ItemIsEditable);
        editCell(u"rgrGrid"_s, 0, QLatin1String(field), u"4190000001"_s);
        EXPECT_EQ(g->cellText(0, QLatin1String(field)), stored);
    }
    mark();
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), QStringList{u"error: 변경된 데이타가 존재하지 않습니다."_s});
    EXPECT_EQ(saved().report(), QString());

    const auto saveNumber = [&](const QString& number) {
        editCell(u"rgrGrid"_s, 0, u"MEMBER_ADD_NO"_s, number);
        mark();
        messages.clear();
        messages.answer({true});
        press(u"bbtSave"_s);
        EXPECT_EQ(messages.log(), QStringList{u"ask: 저장 하시겠습니까?"_s});
        return saved().report();
    };
    EXPECT_EQ(saveNumber(u"480312"_s), corrected());
    EXPECT_EQ(saveNumber(u"480313"_s), u"~ IA010MS [SALE_DATE=20270115, UPJANG_CODE=5002, POS_NO=01, BILL_NO=0003, "
                                       "BILL_SEQ=1, SALE_YN=Y] MEMBER_ADD_NO: '480312' -> '480313'"_s);
}

KAVO_DB_TEST_SUITE(AdditionalNumberSaves);
KAVO_DB_TEST_SUITE(AnalysisSaves);
