// Saving screens of the sales ledger, each judged by the whole difference its save makes to the
// demo database.
#include "framework/grid/NumberEdit.h"
#include "tests/scenarios/SaveScenario.h"

using namespace Qt::StringLiterals;

class SalesSaves : public SaveScenario {};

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

// JCI010: the outlet of a listed sale typed over with an outlet that has its own POS: the delete
// takes the typed outlet, and a POS-booked bill is refused with nothing removed.
TEST_P(SalesSaves, JCI010RefusesToDeleteAPosBill) {
    open(u"JCI010"_s);
    type(u"edt_search_upjang_code"_s, u"5069"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"SALE_DATE"_s, u"20270228"_s}, {u"BILL_NO"_s, u"0001"_s}}));
    type(u"edt_upjang_code"_s, u"3101"_s);
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    const QString refusal = u"[3101] 은(는) 기타 영업장이 아닙니다. POS 매출은 삭제할 수 없습니다."_s;
    EXPECT_EQ(messages.log(), (QStringList{u"ask: 자료를 삭제 하겠습니까?"_s, u"error: 자료를 정상적으로 삭제하지 못했습니다."_s + refusal,
                                           u"error: "_s + refusal}));
    EXPECT_EQ(saved().report(), QString());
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
    // The day's bill numbering row is touched (it holds the numbering lock); the bill takes the
    // outlet's next number after the day's one manual sale.
    EXPECT_EQ(saved().report(),
              u"+ IA010MS [SALE_DATE=20270115, UPJANG_CODE=5069, POS_NO=01, BILL_NO=0002, BILL_SEQ=1, SALE_YN=Y] "
              "SALE_DATE='20270115', UPJANG_CODE='5069', POS_NO='01', BILL_NO='0002', BILL_SEQ='1', SALE_YN='Y', "
              "MENU_CODE='50000014', MENU_ITEM1='1', MENU_ITEM2='1', MENU_ITEM3='1', MENU_ITEM4='1', MENU_ITEM5='1', "
              "TAX_YN='Y', TAX_CALCU_CODE='1', TICKET_KIND='00', UNIT_AMT='8000', SALE_QTY='2', SALE_AMT='16000', "
              "KOREAN_QTY='2', FOREIGN_QTY='0', REMARKS='기타판매/20270115/5069/01/0002', U_DATE=*, U_EMP_NO='A0001', "
              "U_IP='10.1.2.3'\n"
              "~ IA010NO [SALE_DATE=20270115] U_DATE: NULL -> *\n"
              "+ IA020MS [SALE_DATE=20270115, UPJANG_CODE=5069, POS_NO=01, BILL_NO=0002, SALE_YN=Y, PAY_CODE=110, PAY_SEQ=1] "
              "SALE_DATE='20270115', UPJANG_CODE='5069', POS_NO='01', BILL_NO='0002', SALE_YN='Y', PAY_CODE='110', "
              "PAY_SEQ='1', SALE_AMT='16000', REMARKS='기타입금/20270115/5069/01/0002', U_DATE=*, U_EMP_NO='A0001', "
              "U_IP='10.1.2.3'"_s);
}

KAVO_DB_TEST_SUITE(SalesSaves);
