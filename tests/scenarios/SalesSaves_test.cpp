// Saving screens of the sales ledger, each judged by the whole difference its save makes to the
// demo database.
#include "framework/grid/NumberEdit.h"
#include "sales/JZH007.h"
#include "sales/PosSalesView.h"
#include "tests/scenarios/SaveScenario.h"
#include "tests/support/QueryRows.h"

using namespace Qt::StringLiterals;

class SalesSaves : public SaveScenario {
protected:
    // Searches an outlet's sales of the demo's today in the POS sales view and starts the return of
    // its first sold line of the POS given that holds at least the quantity given; false when none.
    bool startReturn(const QString& outlet, const QString& pos, int quantity) {
        open(u"JCS020"_s);
        type(u"med_sale_date"_s, u"20270115"_s);
        type(u"edt_upjang_code"_s, outlet);
        press(u"bbtSearch"_s);
        DataGrid* lines = grid(u"rgrMenu"_s);
        for (int r = 0; lines && r < lines->rowCount(); ++r)
            if (lines->cellText(r, u"SALE_YN"_s) == u"Y"_s && lines->cellText(r, u"SALE_QTY"_s).toInt() >= quantity &&
                lines->cellText(r, u"POS_NO"_s) == pos) {
                emit lines->cellDoubleClicked(r, 0);
                QCoreApplication::processEvents();
                return true;
            }
        return false;
    }
};

// JCI010: a listed sale deleted: the whole bill of the listed row goes, its line and its payment,
// and the bill of the same number of the other outlet without POS stays.
TEST_P(SalesSaves, JCI010DeletesTheListedSaleOnly) {
    open(u"JCI010"_s);
    type(u"edt_search_upjang_code"_s, u"5069"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"SALE_DATE"_s, u"20270228"_s}, {u"BILL_NO"_s, u"0001"_s}}));
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    const DatabaseDiff diff = saved();
    EXPECT_EQ(diff.summary(), u"IA010MS -1; IA020MS -1"_s);
    for (const RowDiff& row : diff.rows())
        EXPECT_TRUE(row.key.startsWith(u"SALE_DATE=20270228, UPJANG_CODE=5069, POS_NO=01, BILL_NO=0001"_s)) << row.key.toStdString();
}

// JCI010: a listed sale whose date or outlet was typed over before 삭제 (another day and another
// outlet without POS that hold a bill of the same number; an outlet with its own POS; another
// day alone): once the question is answered the delete is refused, and nothing changes, neither
// the bill the fields name nor the listed one. Typed back, the listed bill goes, its line and its
// cash payment; the card approval, the signed receipt and the cash-receipt approval issued for it
// stay (this module never writes them).
TEST_P(SalesSaves, JCI010RefusesToDeleteASaleTypedOver) {
    const QString bills = u"FROM IA020MS WHERE SALE_DATE IN ('20270227', '20270228') AND UPJANG_CODE IN ('5069', '6001') "
                          "AND BILL_NO = '0001'"_s;
    stage(u"INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN, AGREE_YN, AGREE_NO, AGREE_AMT) "
          "SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 1, 'Y', 'Y', '7' || SALE_DATE, SALE_AMT "_s + bills);
    stage(u"INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, AGREE_NO) "
          "SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 'Y', 2, SALE_AMT, '8' || SALE_DATE "_s + bills);
    stage(u"INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, SALE_AMT, AGREE_NO) "
          "SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 'Y', SALE_AMT, '8' || SALE_DATE "_s + bills);
    // The bill the first typed-over fields name is stored.
    ASSERT_EQ(queryRows(u"SELECT COUNT(*) FROM IA010MS WHERE SALE_DATE = '20270227' AND UPJANG_CODE = '6001' "
                        "AND POS_NO = '01' AND BILL_NO = '0001'"_s),
              QStringList{u"1"_s});
    open(u"JCI010"_s);
    type(u"edt_search_upjang_code"_s, u"5069"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"SALE_DATE"_s, u"20270228"_s}, {u"BILL_NO"_s, u"0001"_s}}));
    const struct {
        const char* date;
        const char* outlet;
    } typedOver[] = {{"20270227", "6001"}, {"20270228", "3101"}, {"20270227", "5069"}};
    for (const auto& c : typedOver) {
        SCOPED_TRACE(std::string(c.date) + " " + c.outlet);
        type(u"med_sale_date"_s, QLatin1String(c.date));
        type(u"edt_upjang_code"_s, QLatin1String(c.outlet));
        mark();
        messages.clear();
        messages.answer({true});
        press(u"bbtDelete"_s);
        EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s,
                                               u"info: 판매일자 또는 영업장이 목록에서 선택한 매출과 다릅니다. "
                                               "삭제할 매출을 목록에서 다시 선택하십시오."_s}));
        EXPECT_EQ(saved().report(), QString());
    }

    type(u"med_sale_date"_s, u"20270228"_s);
    type(u"edt_upjang_code"_s, u"5069"_s);
    mark();
    messages.clear();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"info: 자료를 정상적으로 삭제했습니다."_s}));
    const DatabaseDiff diff = saved();
    QStringList removed;
    for (const RowDiff& row : diff.rows())
        removed << (row.kind == RowDiff::Removed ? u"- "_s : u"? "_s) + row.table + u" ["_s + row.key + u']';
    removed.sort();
    const QString bill = u"SALE_DATE=20270228, UPJANG_CODE=5069, POS_NO=01, BILL_NO=0001"_s;
    EXPECT_EQ(removed, (QStringList{u"- IA010MS ["_s + bill + u", BILL_SEQ=1, SALE_YN=Y]"_s,
                                    u"- IA020MS ["_s + bill + u", SALE_YN=Y, PAY_CODE=110, PAY_SEQ=1]"_s}));
}

// JCI010: a new sale of an outlet without a POS: one bill of POS 01, its line and its cash payment.
TEST_P(SalesSaves, JCI010BooksANewSale) {
    open(u"JCI010"_s);
    press(u"bbtSearch"_s);
    press(u"bbtAdd"_s);
    type(u"med_sale_date"_s, u"20270115"_s);
    type(u"edt_upjang_code"_s, u"5069"_s);
    type(u"edt_menu_code"_s, u"50000014"_s);
    find<NumberEdit>(u"ned_unit_amt"_s)->setValue(8000);
    find<NumberEdit>(u"ned_sale_qty"_s)->setValue(2);
    find<NumberEdit>(u"ned_sale_amt"_s)->setValue(16000);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 저장 하시겠습니까?"_s, u"info: 자료를 정상적으로 저장했습니다."_s}));
    // The bill takes the outlet's next number after the day's one manual sale.
    EXPECT_EQ(saved().report(),
              u"+ IA010MS [SALE_DATE=20270115, UPJANG_CODE=5069, POS_NO=01, BILL_NO=0002, BILL_SEQ=1, SALE_YN=Y] "
              "SALE_DATE='20270115', UPJANG_CODE='5069', POS_NO='01', BILL_NO='0002', BILL_SEQ='1', SALE_YN='Y', "
              "MENU_CODE='50000014', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', MENU_ITEM4='1', MENU_ITEM5='1', "
              "TAX_YN='Y', TAX_CALCU_CODE='1', TICKET_KIND='00', UNIT_AMT='8000', SALE_QTY='2', SALE_AMT='16000', "
              "KOREAN_QTY='2', FOREIGN_QTY='0', REMARKS='기타판매/20270115/5069/01/0002', U_DATE=*, U_EMP_NO='A0001', "
              "U_IP='10.1.2.3'\n"
              "+ IA020MS [SALE_DATE=20270115, UPJANG_CODE=5069, POS_NO=01, BILL_NO=0002, SALE_YN=Y, PAY_CODE=110, PAY_SEQ=1] "
              "SALE_DATE='20270115', UPJANG_CODE='5069', POS_NO='01', BILL_NO='0002', SALE_YN='Y', PAY_CODE='110', "
              "PAY_SEQ='1', SALE_AMT='16000', REMARKS='기타입금/20270115/5069/01/0002', U_DATE=*, U_EMP_NO='A0001', "
              "U_IP='10.1.2.3'"_s);
}

// ---- the POS sales view's return and the cashier-close cancel

// JCS020: one of two units of a cafeteria line returned: a new bill of the same POS and day with
// the negative line and its cash refund; the bill it refers to stays as it is.
TEST_P(SalesSaves, JCS020ReturnsOneUnitOfALine) {
    ASSERT_TRUE(startReturn(u"3006"_s, u"01"_s, 2));
    find<NumberEdit>(u"ned_return_qty"_s)->setValue(1);
    mark();
    messages.answer({true, true});
    press(u"bbtApply"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // Half of the line's parts, negative.
    EXPECT_EQ(saved().report(),
              u"+ IA010MS [SALE_DATE=20270115, UPJANG_CODE=3006, POS_NO=01, BILL_NO=0014, BILL_SEQ=1, SALE_YN=Y] "
              "SALE_DATE='20270115', UPJANG_CODE='3006', POS_NO='01', BILL_NO='0014', BILL_SEQ='1', SALE_YN='Y', "
              "MENU_CODE='30000018', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', MENU_ITEM4='1', MENU_ITEM5='1', "
              "TAX_YN='Y', TAX_CALCU_CODE='1', TICKET_KIND='00', UNIT_AMT='12000', SALE_QTY='-1', DC_RATE='0', DC_AMT='0', "
              "SALE_AMT='-12000', NET_AMT='-10909', VAT_AMT='-1091', EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', "
              "SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', TIP_AMT='0', ETC1_AMT='0', ETC2_AMT='0', KOREAN_QTY='-1', "
              "FOREIGN_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"
              "+ IA020MS [SALE_DATE=20270115, UPJANG_CODE=3006, POS_NO=01, BILL_NO=0014, SALE_YN=Y, PAY_CODE=110, PAY_SEQ=1] "
              "SALE_DATE='20270115', UPJANG_CODE='3006', POS_NO='01', BILL_NO='0014', SALE_YN='Y', PAY_CODE='110', "
              "PAY_SEQ='1', SALE_AMT='-12000', REMARKS='OrgData : 3006/01/0002/반품', U_DATE=*, U_EMP_NO='A0001', "
              "U_IP='10.1.2.3'"_s);
}

// JCS020: a café line sold on a food-court counter returned: the refund is booked under the
// counter's outlet and passed on to the café, three payment lines that sum to the return amount.
TEST_P(SalesSaves, JCS020ReturnsALineOfAMultiOutletPos) {
    ASSERT_TRUE(startReturn(u"3102"_s, u"01"_s, 1));
    find<NumberEdit>(u"ned_return_qty"_s)->setValue(1);
    mark();
    messages.answer({true, true});
    press(u"bbtApply"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    // The line (one of one, 6,000 with 5,455 + 545) whole and negative under the selling outlet;
    // the refund under the counter with the transfer pair, the next number of the counter's bills.
    const QString bill = u"SALE_DATE=20270115, UPJANG_CODE=%1, POS_NO=01, BILL_NO=9003"_s;
    const QString payment = u"SALE_DATE='20270115', UPJANG_CODE='%1', POS_NO='01', BILL_NO='9003', SALE_YN='Y', PAY_CODE='%2', "
                            "PAY_SEQ='1', SALE_AMT='%3', REMARKS='OrgData : %1/01/0001/반품', U_DATE=*, U_EMP_NO='A0001', "
                            "U_IP='10.1.2.3'"_s;
    EXPECT_EQ(saved().report(),
              u"+ IA010MS ["_s + bill.arg(u"3102"_s) + u", BILL_SEQ=1, SALE_YN=Y] SALE_DATE='20270115', UPJANG_CODE='3102', "
              "POS_NO='01', BILL_NO='9003', BILL_SEQ='1', SALE_YN='Y', MENU_CODE='31000010', MENU_ITEM1='1', MENU_ITEM2='1', "
              "MENU_ITEM3='1', MENU_ITEM4='1', MENU_ITEM5='1', TAX_YN='Y', TAX_CALCU_CODE='1', TICKET_KIND='00', "
              "UNIT_AMT='6000', SALE_QTY='-1', DC_RATE='0', DC_AMT='0', SALE_AMT='-6000', NET_AMT='-5455', VAT_AMT='-545', "
              "EXCISE_AMT='0', EDU_AMT='0', VILLAGE_AMT='0', SPORTS_AMT='0', TOUR_AMT='0', ASSOC_AMT='0', TIP_AMT='0', "
              "ETC1_AMT='0', ETC2_AMT='0', KOREAN_QTY='-1', FOREIGN_QTY='0', U_DATE=*, U_EMP_NO='A0001', U_IP='10.1.2.3'\n"_s +
                  u"+ IA020MS ["_s + bill.arg(u"3101"_s) + u", SALE_YN=Y, PAY_CODE=000, PAY_SEQ=1] "_s +
                  payment.arg(u"3101"_s, u"000"_s, u"6000"_s) + u'\n' +
                  u"+ IA020MS ["_s + bill.arg(u"3101"_s) + u", SALE_YN=Y, PAY_CODE=110, PAY_SEQ=1] "_s +
                  payment.arg(u"3101"_s, u"110"_s, u"-6000"_s) + u'\n' +
                  u"+ IA020MS ["_s + bill.arg(u"3102"_s) + u", SALE_YN=Y, PAY_CODE=000, PAY_SEQ=1] "_s +
                  payment.arg(u"3102"_s, u"000"_s, u"-6000"_s));
}

// JCS020 and JCS110: a search asks the database whether the outlet is a base outlet and writes
// nothing, neither for a base outlet nor for a plain one.
TEST_P(SalesSaves, PosSalesSearchesWriteNothing) {
    for (const char* program : {"JCS020", "JCS110"})
        for (const char* outlet : {"3001", "3006"}) {
            SCOPED_TRACE(std::string(program) + " " + outlet);
            open(QLatin1String(program));
            type(u"med_sale_date"_s, u"20270115"_s);
            type(u"edt_upjang_code"_s, QLatin1String(outlet));
            mark();
            press(u"bbtSearch"_s);
            EXPECT_GT(grid(u"rgrUpjang"_s)->rowCount(), 0);
            EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
            EXPECT_EQ(saved().report(), QString());
            window->mmuMenuWindowCloseClick();
        }
}

// JZH007 (the receipts report's cashier cash): the close of the cashier double-clicked cancelled:
// that shift row goes, nothing else changes.
TEST_P(SalesSaves, JZH007CancelsACashierClose) {
    dialogs = [this](QDialog* dialog) {
        auto* detail = dynamic_cast<TfrmJZH007*>(dialog);
        if (!detail) return int(QDialog::Rejected);
        detail->FormActivate();
        mark();
        messages.answer({true});
        detail->bbtPosCloseCancel->click();
        QCoreApplication::processEvents();
        return int(QDialog::Rejected);
    };
    open(u"JCS060"_s);
    type(u"med_sale_date"_s, u"20270115"_s);
    type(u"edt_search_upjang_code"_s, u"3006"_s);
    press(u"bbtSearch"_s);
    DataGrid* g = grid(u"rgr_Grid"_s);
    ASSERT_TRUE(g);
    int row = -1;
    for (int r = 0; r < g->rowCount() && row < 0; ++r)
        if (!g->cellText(r, u"UPJANG"_s).isEmpty() && !g->cellText(r, u"IPGUM"_s).isEmpty()) row = r;
    ASSERT_GE(row, 0);
    emit g->cellDoubleClicked(row, g->columnIndex(u"IPGUM"_s));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    EXPECT_EQ(saved().report(),
              u"- IA040MS [SALE_DATE=20270115, UPJANG_CODE=3006, POS_NO=01, EMP_NO=S30061, CLOSE_SEQ=1] SALE_DATE='20270115', "
              "UPJANG_CODE='3006', POS_NO='01', EMP_NO='S30061', CLOSE_SEQ='1', OPEN_TIME='2027-01-15 08:00:00', "
              "CLOSE_TIME='2027-01-15 15:00:00', IPGUM_AMT='300000', RESERVE_AMT='300000', CASH_AMT='0', SALE_AMT='249900', "
              "OVERSHORT_AMT='0', U_EMP_NO='S30061', U_DATE=*, U_IP='10.10.0.1'"_s);
}

KAVO_DB_TEST_SUITE(SalesSaves);
