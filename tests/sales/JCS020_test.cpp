#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/Modal.h"
#include "framework/StatusPanels.h"
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "framework/grid/MaskEdit.h"
#include "framework/grid/NumberEdit.h"
#include "framework/workbook/WorkbookExport.h"
#include "framework/workbook/WorkbookReader.h"
#include "sales/JCP020.h"
#include "sales/JCS020.h"
#include "sales/JCS110.h"
#include "tests/framework/print/PrintTestUtil.h"
#include "tests/support/QueryRows.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList column(const DataGrid* grid, const QString& field) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out.append(grid->cellText(r, field));
    return out;
}

const QString kSaveQuestion = u"ask: 자료를 저장 하시겠습니까?"_s;
const QString kSaved = u"info: 자료를 정상적으로 저장했습니다."_s;

}  // namespace

// 5069 sells on its own POS 01; 3101's POS 01 also sells for 3102 under POS 01 (3101 is the
// base outlet of 3102). 6001 is of a type the user may not see. On 2026-12-05 5069 sold bill
// 0001: two of a menu for 24,000 with a discount of 2,000 (not taxable), paid by card; 3102
// sold bill 0003 through 3101's POS, paid at 3101 with the transfer pair.
class PosSales : public DbTest {
protected:
    void SetUpDb() override {
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(15, 0)));
        userId = u"A0001"_s;
        localIP = u"10.0.0.9"_s;
        exec(u"INSERT INTO ZA120MS (EMP_NO, PROJECT_ID, TEAM_CODE) VALUES ('A0001', 'KAVO_J', '30'), ('A0001', 'KAVO_J', '50')"_s);
        exec(u"INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('3101', '푸드코트', '30'),"
             " ('3102', '카페', '30'), ('5069', '약국', '50'), ('6001', '판촉', '60')"_s);
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ) VALUES"
             " ('3101', '01', '3102', '01', '01')"_s);
        exec(u"INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('J0006', '1', '대인'), ('I0005', '00', '해당없음')"_s);
        exec(u"INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
             " MENU_NAME, DAESO_CODE) VALUES ('5069', '50690001', '1', '1', '1', '1', '2', '상비약', '1'),"
             " ('5069', '50690001', '1', '1', '1', '1', '3', '상비약', '1'), ('3102', '31020001', '1', '1', '1', '1', '1', '아메리카노', '1')"_s);
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
             " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TAX_YN, TAX_CALCU_CODE, TICKET_KIND, UNIT_AMT, SALE_QTY,"
             " DC_RATE, DC_AMT, SALE_AMT, NET_AMT, VAT_AMT, TIP_AMT, KOREAN_QTY, FOREIGN_QTY) VALUES"
             " ('20261205', '5069', '01', '0001', 1, 'Y', '50690001', '1', '1', '1', '1', '2', 'N', '2', '00', 13000, 2,"
             "  8, 2000, 24000, 20000, 2000, 2000, 1, 1),"
             " ('20261205', '5069', '01', '0001', 2, 'N', '50690001', '1', '1', '1', '1', '2', 'N', '2', '00', 3000, 1,"
             "  0, 0, 3000, 3000, 0, 0, 1, 0),"
             " ('20261205', '5069', '01', '0002', 1, 'Y', '50690001', '1', '1', '1', '1', '2', 'N', '2', '00', 13000, -1,"
             "  0, 0, -13000, -13000, 0, 0, -1, 0),"
             " ('20261205', '3102', '01', '0003', 1, 'Y', '31020001', '1', '1', '1', '1', '1', 'Y', '1', '00', 5000, 1,"
             "  0, 0, 5000, 4545, 455, 0, 1, 0)"_s);
        exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT) VALUES"
             " ('20261205', '5069', '01', '0001', 'Y', '120', 1, 24000),"
             " ('20261205', '5069', '01', '0002', 'Y', '110', 1, -13000),"
             " ('20261205', '3101', '01', '0003', 'Y', '120', 1, 5000),"
             " ('20261205', '3101', '01', '0003', 'Y', '000', 1, -5000),"
             " ('20261205', '3102', '01', '0003', 'Y', '000', 1, 5000)"_s);
        exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20261205', '5069', 'N')"_s);
    }
    void TearDown() override {
        screen.reset();
        Clock::setFixed({});
        DbTest::TearDown();
    }

    template <class Screen = TfrmJCS020>
    void open() {
        screen.reset(createForm<Screen>());
        for (DataGrid* g : {screen->rgrUpjang, screen->rgrPos, screen->rgrMenu}) g->setRowChangeDelay(0);
    }
    void search(const QString& outlet, const QString& date = u"2026-12-05"_s) {
        screen->med_sale_date->setText(date);
        screen->edt_upjang_code->setText(outlet);
        screen->bbtSearch->click();
        QTest::qWait(5);
    }
    int lineRow(const QString& bill, const QString& seq) const {
        for (int r = 0; r < screen->rgrMenu->rowCount(); ++r)
            if (screen->rgrMenu->cellText(r, u"BILL_NO"_s) == bill && screen->rgrMenu->cellText(r, u"BILL_SEQ"_s) == seq) return r;
        return -1;
    }
    // Double-click on a line, type the quantity and apply.
    void returnLine(const QString& bill, int quantity, const QString& seq = u"1"_s) {
        emit screen->rgrMenu->cellDoubleClicked(lineRow(bill, seq), 0);
        ASSERT_TRUE(screen->panReturn->isVisibleTo(screen.get()));
        screen->ned_return_qty->setValue(quantity);
        screen->ned_return_qtyExit();
        screen->bbtApply->click();
    }

    ScriptedMessages messages;
    std::unique_ptr<PosSalesView> screen;
};

// A base outlet shows the outlets its POS sell for; an outlet of no map row shows directly; an
// empty outlet shows every selling outlet of the map; an outlet the user may not see, nothing.
TEST_P(PosSales, SearchShowsOutletsDirectlyOrThroughTheMultiOutletMap) {
    open();
    EXPECT_EQ(screen->rgrUpjang->footerText(0, 2), u"0"_s);
    struct Case {
        const char* outlet;
        QStringList outlets;
    };
    const Case cases[] = {{"3101", {u"카페(3102)"_s}}, {"5069", {u"약국(5069)"_s}}, {"", {u"카페(3102)"_s}}, {"6001", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outlet);
        messages.clear();
        search(QLatin1String(c.outlet));
        EXPECT_EQ(column(screen->rgrUpjang, u"UPJANG_INFO"_s), c.outlets);
        EXPECT_EQ(messages.infos(), c.outlets.isEmpty() ? QStringList{u"검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}
                                                        : QStringList{});
        EXPECT_EQ(screen->bbtExcel->isEnabled(), !c.outlets.isEmpty());
        EXPECT_EQ(screen->bbtPrint->isEnabled(), !c.outlets.isEmpty());
    }

    search(u"5069"_s);
    EXPECT_EQ(screen->rgrUpjang->footerText(0, 2), u"14,000"_s);
    EXPECT_EQ(column(screen->rgrPos, u"POS_NO"_s), QStringList{u"01"_s});
    EXPECT_EQ(column(screen->rgrMenu, u"GUBUN"_s), (QStringList{u"판매"_s, u"VOID"_s, u"반품"_s}));
    EXPECT_EQ(screen->rgrMenu->cellText(0, u"MENU_INFO"_s), u"상비약(50690001)"_s);  // one row per line
    EXPECT_EQ(screen->rgrMenu->footerText(0, 7), u"14,000"_s);
    EXPECT_EQ(screen->rgrMenu->footerText(0, 6), u"2"_s);
    EXPECT_EQ(screen->stbMessage->text(1),
              u"[ 수정 작업은 < 영업장 - POS - 메뉴 (판매/반품/VOID 현황) > 에서 수정 할 항목을 더블클릭 하십시오. ]"_s);

    // A line whose menu has no price row is not among the POS's lines, nor in the print.
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
         " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, SALE_QTY, SALE_AMT) VALUES"
         " ('20261205', '5069', '01', '0009', 1, 'Y', '59999999', '1', '1', '1', '1', 1, 500)"_s);
    search(u"5069"_s);
    EXPECT_FALSE(column(screen->rgrMenu, u"BILL_NO"_s).contains(u"0009"_s));
    TfrmJCP020 layout;
    layout.LoadLines(u"20261205"_s, u"5069"_s, u"01"_s);
    EXPECT_EQ(layout.qryQuery.recordCount(), 3);
}

// The day goes to the queries as typed, on both screens: one the calendar lacks finds nothing,
// and the clerk hears that, not a date message.
TEST_P(PosSales, ADayTheCalendarLacksFindsNothingAsTyped) {
    for (const bool review : {false, true}) {
        if (review) open<TfrmJCS110>(); else open();
        messages.clear();
        search(u"5069"_s, u"2026-02-30"_s);
        EXPECT_EQ(messages.log(), QStringList{u"info: 검색 자료가 없습니다. 검색 조건을 확인하십시오."_s}) << review;
        EXPECT_EQ(screen->rgrUpjang->rowCount(), 0);
    }
}

// Enter on a typed outlet that exists fills its name and leaves the focus in the outlet field,
// on both screens (the review's look-up knows the outlets with POS rows).
TEST_P(PosSales, OutletLookUpLeavesTheFocusInTheField) {
    exec(u"INSERT INTO JA010DT (UPJANG_CODE, POS_NO) VALUES ('5069', '01')"_s);
    QStringList windows;
    Modal::setExecHook([&](QDialog* dialog) {
        windows.append(dialog->objectName());
        return int(QDialog::Rejected);
    });
    const auto noHook = qScopeGuard([] { Modal::setExecHook({}); });
    for (const bool review : {false, true}) {
        SCOPED_TRACE(review ? "JCS110" : "JCS020");
        if (review) open<TfrmJCS110>(); else open();
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->edt_upjang_code->setFocus();
        QTest::keyClicks(screen->edt_upjang_code, u"5069"_s);
        QTest::keyClick(screen->edt_upjang_code, Qt::Key_Return);
        EXPECT_EQ(screen->lbl_upjang_name->text(), u"약국"_s);
        EXPECT_EQ(QApplication::focusWidget(), screen->edt_upjang_code);
        EXPECT_TRUE(messages.log().isEmpty()) << messages.log().join(u'\n').toStdString();
    }
    EXPECT_TRUE(windows.isEmpty()) << windows.join(u' ').toStdString();
}

// The outlet total is written "###,###,###": a day whose sales and returns cancel out leaves it
// empty, while the POS and line totals show "0"; with no row at all it shows "0".
TEST_P(PosSales, OutletTotalOfZeroIsEmptyAndNoRowShowsZero) {
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
         " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, SALE_QTY, SALE_AMT) VALUES"
         " ('20261204', '5069', '01', '0001', 1, 'Y', '50690001', '1', '1', '1', '1', 1, 13000),"
         " ('20261204', '5069', '01', '0002', 1, 'Y', '50690001', '1', '1', '1', '1', -1, -13000)"_s);
    open();
    EXPECT_EQ(screen->rgrUpjang->footerText(0, 2), u"0"_s);
    search(u"5069"_s, u"2026-12-04"_s);
    ASSERT_EQ(screen->rgrUpjang->rowCount(), 1);
    EXPECT_EQ(screen->rgrUpjang->footerText(0, 2), QString());
    EXPECT_EQ(screen->rgrPos->footerText(0, 3), u"0"_s);
    EXPECT_EQ(screen->rgrMenu->footerText(0, 7), u"0"_s);
    EXPECT_EQ(screen->rgrMenu->footerText(0, 6), u"0"_s);
    // The print's summary: the quantity total as "###,###,###" (nothing), the amount "0".
    TfrmJCP020 layout;
    layout.LoadLines(u"20261204"_s, u"5069"_s, u"01"_s);
    EXPECT_EQ(layout.qrlSumQty->caption(), QString());
    EXPECT_EQ(layout.qrlSumAmt->caption(), u"0"_s);
    search(u"5069"_s, u"2026-12-03"_s);
    EXPECT_EQ(screen->rgrUpjang->footerText(0, 2), u"0"_s);
    EXPECT_EQ(screen->rgrPos->footerText(0, 3), u"0"_s);
    EXPECT_EQ(screen->rgrMenu->footerText(0, 7), u"0"_s);
}

// The return example: half of a line of two, with its discount kept positive and every part
// halved and negative, booked as the next bill with its cash refund under the same number. The
// return line is booked as taxable, with price dimension 5 and tax calculation "1".
TEST_P(PosSales, ReturnOfAPlainPosBooksTheNegativeLineAndItsRefundUnderOneNewBill) {
    open();
    search(u"5069"_s);
    messages.answer({true, true});
    returnLine(u"0001"_s, 1);
    EXPECT_EQ(messages.log(),
              (QStringList{u"ask: ----------------------------------------\r메뉴정보 : 상비약(50690001)\rPOS       : 01\r"
                           "반품수량 : -1\r반품금액 : -12000\r----------------------------------------\r"
                           "반품 정보가 맞습니까?                   "_s,
                           kSaveQuestion, kSaved}));
    EXPECT_EQ(queryRows(u"SELECT BILL_SEQ, SALE_YN, MENU_ITEM5, TAX_YN, TAX_CALCU_CODE, UNIT_AMT, SALE_QTY, DC_RATE, DC_AMT,"
                   " SALE_AMT, NET_AMT, VAT_AMT, TIP_AMT, KOREAN_QTY, FOREIGN_QTY, U_EMP_NO, U_IP FROM IA010MS"
                   " WHERE BILL_NO = '0003' AND UPJANG_CODE = '5069'"_s),
              QStringList{u"1|Y|1|Y|1|13000|-1|8|1000|-12000|-10000|-1000|-1000|-1|0|A0001|10.0.0.9"_s});
    EXPECT_EQ(queryRows(u"SELECT UPJANG_CODE, POS_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, REMARKS FROM IA020MS"
                   " WHERE BILL_NO = '0003' AND UPJANG_CODE = '5069'"_s),
              QStringList{u"5069|01|Y|110|1|-12000|OrgData : 5069/01/0001/반품"_s});
    EXPECT_FALSE(screen->panReturn->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->rgrMenu->isEnabled());
    EXPECT_EQ(column(screen->rgrMenu, u"GUBUN"_s), (QStringList{u"판매"_s, u"VOID"_s, u"반품"_s, u"반품"_s}));
}

// The return amount is the unit amount times the quantity, unrounded in the question; the ledger
// books it in whole won.
TEST_P(PosSales, ReturnAmountIsUnroundedUntilBooked) {
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
         " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TICKET_KIND, UNIT_AMT, SALE_QTY, DC_RATE, DC_AMT, SALE_AMT,"
         " NET_AMT, VAT_AMT) VALUES"
         " ('20261205', '5069', '01', '0005', 1, 'Y', '50690001', '1', '1', '1', '1', '2', '00', 3500, 3, 0, 500, 10000, 9091, 909)"_s);
    exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT) VALUES"
         " ('20261205', '5069', '01', '0005', 'Y', '110', 1, 10000)"_s);
    open();
    search(u"5069"_s);
    messages.answer({true, true});
    returnLine(u"0005"_s, 1);
    EXPECT_TRUE(messages.log().value(0).contains(u"\r반품금액 : -3333.33333333333\r"_s)) << messages.log().value(0).toStdString();
    EXPECT_EQ(messages.log().value(2), kSaved);
    EXPECT_EQ(queryRows(u"SELECT SALE_QTY, SALE_AMT FROM IA010MS WHERE BILL_NO = '0006'"_s), QStringList{u"-1|-3333"_s});
    EXPECT_EQ(queryRows(u"SELECT PAY_CODE, SALE_AMT FROM IA020MS WHERE BILL_NO = '0006'"_s), QStringList{u"110|-3333"_s});
}

// A line sold through another outlet's POS: the refund stands at the physical outlet with the
// transfer pair, so that each outlet's payments match its own lines.
TEST_P(PosSales, ReturnOfAMultiOutletPosWritesThreePaymentsThatSumToTheReturn) {
    open();
    search(u"3101"_s);
    messages.answer({true, true});
    returnLine(u"0003"_s, 1);
    EXPECT_EQ(messages.log().value(2), kSaved);
    EXPECT_EQ(queryRows(u"SELECT UPJANG_CODE, POS_NO, SALE_QTY, SALE_AMT, NET_AMT + VAT_AMT FROM IA010MS WHERE BILL_NO = '0004'"_s),
              QStringList{u"3102|01|-1|-5000|-5000"_s});
    EXPECT_EQ(queryRows(u"SELECT UPJANG_CODE, POS_NO, PAY_CODE, SALE_AMT, REMARKS FROM IA020MS WHERE BILL_NO = '0004'"
                   " ORDER BY UPJANG_CODE, PAY_CODE DESC"_s),
              (QStringList{u"3101|01|110|-5000|OrgData : 3101/01/0003/반품"_s, u"3101|01|000|5000|OrgData : 3101/01/0003/반품"_s,
                           u"3102|01|000|-5000|OrgData : 3102/01/0003/반품"_s}));
    EXPECT_EQ(queryRows(u"SELECT SUM(SALE_AMT) FROM IA020MS WHERE BILL_NO = '0004'"_s), QStringList{u"-5000"_s});
}

// A line is never returned for more than it sold, over every return: a second full return of a
// two-unit line, and a second return of a multi-outlet line, are refused by the saving procedure
// and book nothing. Partial returns may add up to the line.
TEST_P(PosSales, ReturnsOfALineNeverExceedWhatItSold) {
    open();
    search(u"5069"_s);
    messages.answer({true, true});
    returnLine(u"0001"_s, 2);
    EXPECT_EQ(messages.log().value(2), kSaved);
    const QString countLines = u"SELECT COUNT(*) FROM IA010MS"_s, countPayments = u"SELECT COUNT(*) FROM IA020MS"_s;
    const QStringList lines = queryRows(countLines), payments = queryRows(countPayments);

    messages.clear();
    messages.answer({true, true});
    returnLine(u"0001"_s, 2);
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors()[0].startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r반품수량이 판매수량을 넘습니다."_s))
        << messages.errors()[0].toStdString();
    EXPECT_EQ(queryRows(countLines), lines);
    EXPECT_EQ(queryRows(countPayments), payments);
    EXPECT_TRUE(screen->panReturn->isVisibleTo(screen.get()));
    screen->bbtReturnCancel->click();

    search(u"3101"_s);
    messages.clear();
    messages.answer({true, true, true, true});
    returnLine(u"0003"_s, 1);
    EXPECT_EQ(messages.errors(), QStringList{});
    returnLine(u"0003"_s, 1);
    ASSERT_FALSE(messages.errors().isEmpty());
    EXPECT_TRUE(messages.errors()[0].contains(u"반품수량이 판매수량을 넘습니다."_s));
    EXPECT_EQ(queryRows(u"SELECT SUM(SALE_QTY) FROM IA010MS WHERE UPJANG_CODE = '3102'"_s), QStringList{u"0"_s});
    EXPECT_EQ(queryRows(u"SELECT SUM(SALE_AMT) FROM IA020MS WHERE UPJANG_CODE IN ('3101', '3102') AND BILL_NO <> '0003'"_s),
              QStringList{u"-5000"_s});
}

// A return takes back from the line it was entered on, as far as the ledger tells lines apart:
// two lines of one menu at different amounts are each returned once, and the dearer one a
// second time is refused although the menu's other line is left; two lines alike in every value
// are one kind: each returned once, a third return of either refused. Nothing refused is booked.
TEST_P(PosSales, ReturnsAreCountedAgainstTheLineTheyTakeBack) {
    exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, MENU_CODE, MENU_ITEM1,"
         " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, TICKET_KIND, UNIT_AMT, SALE_QTY, DC_RATE, DC_AMT, SALE_AMT,"
         " NET_AMT, VAT_AMT) VALUES"
         " ('20261205', '5069', '01', '0005', 1, 'Y', '50690001', '1', '1', '1', '1', '2', '00', 12000, 1, 0, 0, 12000, 10909, 1091),"
         " ('20261205', '5069', '01', '0005', 2, 'Y', '50690001', '1', '1', '1', '1', '2', '00', 12000, 1, 10, 1200, 10800, 9818, 982),"
         " ('20261205', '5069', '01', '0005', 3, 'Y', '50690001', '1', '1', '1', '1', '2', '00', 5000, 1, 0, 0, 5000, 4545, 455),"
         " ('20261205', '5069', '01', '0005', 4, 'Y', '50690001', '1', '1', '1', '1', '2', '00', 5000, 1, 0, 0, 5000, 4545, 455)"_s);
    exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT) VALUES"
         " ('20261205', '5069', '01', '0005', 'Y', '110', 1, 32800)"_s);
    open();
    search(u"5069"_s);
    const QString countLines = u"SELECT COUNT(*) FROM IA010MS"_s, countPayments = u"SELECT COUNT(*) FROM IA020MS"_s;
    struct Step {
        const char* seq;
        bool booked;
    };
    for (const Step& step : {Step{"1", true}, Step{"1", false}, Step{"2", true}, Step{"3", true}, Step{"4", true},
                             Step{"3", false}}) {
        SCOPED_TRACE(step.seq);
        const QStringList lines = queryRows(countLines), payments = queryRows(countPayments);
        messages.clear();
        messages.answer({true, true});
        returnLine(u"0005"_s, 1, QString::fromLatin1(step.seq));
        if (step.booked) {
            EXPECT_EQ(messages.errors(), QStringList{});
            EXPECT_EQ(queryRows(countLines).value(0).toInt(), lines.value(0).toInt() + 1);
        } else {
            ASSERT_FALSE(messages.errors().isEmpty());
            EXPECT_TRUE(messages.errors()[0].startsWith(u"자료를 저장하지 못했습니다.\r\r에러내용:\r반품수량이 판매수량을 넘습니다."_s))
                << messages.errors()[0].toStdString();
            EXPECT_EQ(queryRows(countLines), lines);
            EXPECT_EQ(queryRows(countPayments), payments);
            screen->bbtReturnCancel->click();
        }
    }
    EXPECT_EQ(queryRows(u"SELECT SUM(SALE_AMT) FROM IA020MS WHERE REMARKS = 'OrgData : 5069/01/0005/반품'"_s),
              QStringList{u"-32800"_s});
}

// A write that fails half-way (the physical outlet's day is closed, the line's is not) books
// nothing: not the line, not the payments. The panel stays open with the error shown.
TEST_P(PosSales, FailureInTheMiddleOfAReturnLeavesNothingBooked) {
    exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20261205', '3101', 'Y')"_s);
    open();
    search(u"3101"_s);
    messages.answer({true, true});
    returnLine(u"0003"_s, 1);
    EXPECT_EQ(messages.errors().value(0),
              u"자료를 저장하지 못했습니다.\r\r에러내용:\r당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s);
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA010MS WHERE SALE_QTY < 0 AND UPJANG_CODE = '3102'"_s), QStringList{u"0"_s});
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA020MS WHERE BILL_NO <> '0003' AND UPJANG_CODE IN ('3101', '3102')"_s),
              QStringList{u"0"_s});
    EXPECT_TRUE(screen->panReturn->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->rgrMenu->isEnabled());
}

// What cannot be returned: a closed day, a voided line, a return line, more than was sold, and
// nothing at all. Each is refused with a word and leaves the ledger as it was.
TEST_P(PosSales, ReturnsThatCannotBeBookedAreRefused) {
    exec(u"UPDATE KE020MS SET CLOSE_YN = 'Y'"_s);
    open();
    search(u"5069"_s);
    emit screen->rgrMenu->cellDoubleClicked(lineRow(u"0001"_s, u"1"_s), 0);
    EXPECT_EQ(messages.infos(), QStringList{u"당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s});
    EXPECT_FALSE(screen->panReturn->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->panSearch->isEnabled());

    exec(u"UPDATE KE020MS SET CLOSE_YN = 'N'"_s);
    const std::pair<const char*, const char*> refusedLines[] = {{"2", "VOID 된 자료는 반품할 수 없습니다."},
                                                                {"3", "반품 자료는 다시 반품할 수 없습니다."}};
    for (const auto& [row, text] : refusedLines) {
        messages.clear();
        emit screen->rgrMenu->cellDoubleClicked(QByteArray(row).toInt() - 1, 0);
        EXPECT_EQ(messages.infos(), QStringList{QString::fromUtf8(text)});
        EXPECT_FALSE(screen->panReturn->isVisibleTo(screen.get()));
        EXPECT_TRUE(screen->rgrMenu->isEnabled());
    }

    emit screen->rgrMenu->cellDoubleClicked(lineRow(u"0001"_s, u"1"_s), 0);
    for (const auto& [quantity, text] : {std::pair{3, u"반품수량이 판매수량(2 개)보다 많습니다.\r정확히 입력하십시오!"_s},
                                         std::pair{0, u"수량 : 0 개/금액 : 0 원 입니다.\r반품 할 수 없습니다. 정확히 입력하십시오!"_s}}) {
        messages.clear();
        screen->ned_return_qty->setValue(quantity);
        screen->bbtApply->click();
        EXPECT_EQ(messages.log(), QStringList{u"info: "_s + text});
        EXPECT_TRUE(screen->panReturn->isVisibleTo(screen.get()));
    }
    screen->bbtReturnCancel->click();
    EXPECT_FALSE(screen->panReturn->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->bbtSearch->isEnabled());
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA010MS"_s), QStringList{u"4"_s});

    // the review screen never opens the return
    open<TfrmJCS110>();
    search(u"5069"_s);
    emit screen->rgrMenu->cellDoubleClicked(0, 0);
    EXPECT_FALSE(screen->panReturn->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->rgrMenu->footerText(0, 6).isEmpty());
}

// The three grids go to three sheets, titles on yellow in row 1, hidden columns left empty.
TEST_P(PosSales, ExcelWritesTheThreeGridsToThreeSheets) {
    QTemporaryDir dir;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    QStringList opened;
    WorkbookExport::setOpenHook([&](const QString& path) {
        opened.append(path);
        return true;
    });
    open();
    search(u"5069"_s);
    screen->bbtExcel->click();
    WorkbookExport::setOpenHook({});
    qputenv("TMPDIR", oldTmp);

    ASSERT_EQ(opened.size(), 1);
    WorkbookReader book(opened.first());
    EXPECT_EQ(book.sheetNames().size(), 3);
    EXPECT_EQ(book.sheet(1).texts(book.sheet(1).usedRange()),
              (QList<QStringList>{{u"판매일자"_s, u"영  업  장"_s, u"판매금액"_s}, {u"20261205"_s, u"약국(5069)"_s, u"14000"_s}}));
    const QList<QStringList> lines = book.sheet(3).texts(book.sheet(3).usedRange());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].mid(0, 9), (QStringList{u"Pos No"_s, u"Bill No"_s, u"Bill Seq"_s, u"메      뉴"_s, u"대/소"_s,
                                             u"권    종"_s, u"수   량"_s, u"판매금액"_s, u"구 분"_s}));
    EXPECT_EQ(lines[0].value(9), QString());  // the hidden date column
    EXPECT_EQ(lines[0].value(19), u"판 매"_s);
}

// The print covers the POS of the first line listed, with its own totals; without lines it
// tells so.
TEST_P(PosSales, PrintListsTheLinesOfTheFirstLinesPosWithTheirStatusAndTotals) {
    open();
    screen->bbtPreview->setEnabled(true);
    screen->bbtPreview->click();
    EXPECT_EQ(messages.infos(),
              QStringList{u"영업장-POS-메뉴(판매/반품/VOID 현황) 에 대한검색 자료가 없습니다. 검색 조건을 확인하십시오."_s});

    search(u"5069"_s);
    QStringList shown;
    Modal::setExecHook([&](QDialog* dialog) {
        shown.append(QString::fromLatin1(dialog->metaObject()->className()));
        return int(QDialog::Rejected);
    });
    screen->bbtPreview->click();
    Modal::setExecHook({});
    EXPECT_EQ(shown, QStringList{u"QPrintPreviewDialog"_s});
    EXPECT_EQ(screen->printKey().outlet, u"5069"_s);

    TfrmJCP020 layout;
    layout.LoadLines(u"20261205"_s, u"5069"_s, u"01"_s);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"jcp020.pdf"_s);
    ASSERT_TRUE(layout.qrpReport->exportPdf(pdf));
    const QString page = compact(pdfPageTexts(pdf).value(0));
    for (const QString& text : {u"상비약(50690001)"_s, u"판매"_s, u"VOID"_s, u"반품"_s, u"합계"_s, u"14,000"_s})
        EXPECT_TRUE(hasText(page, text)) << text.toStdString();
    EXPECT_EQ(printedFooter(pdfPageTexts(pdf).value(0)), baseFooter(u"2026-12-05 15:00:00"_s, 1, 1, u"JCP020"_s));
}

KAVO_DB_TEST_SUITE(PosSales);
