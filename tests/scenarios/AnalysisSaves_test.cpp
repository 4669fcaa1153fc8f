// Saving screens of the sales analysis, each judged by the whole difference its save makes to
// the demo database.
#include "framework/Clock.h"
#include "tests/scenarios/SaveScenario.h"

using namespace Qt::StringLiterals;

class AnalysisSaves : public SaveScenario {};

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
    EXPECT_EQ(saved().report(), QString());
}

// JDS020: the lines of one banquet moved to another event number.
TEST_P(AnalysisSaves, JDS020MovesAnEventsLinesToAnotherNumber) {
    open(u"JDS020"_s);
    type(u"med_from_sale_date"_s, u"20270205"_s);
    type(u"med_to_sale_date"_s, u"20270205"_s);
    type(u"edt_Event_No"_s, u"4190000002"_s);
    press(u"bbtSearch"_s);
    type(u"edt_Change_MemNo"_s, u"4190000001"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_TRUE(messages.errors().isEmpty()) << messages.log().join(u'\n').toStdString();
    QStringList expected;
    for (const auto& [bill, seq] : std::initializer_list<std::pair<const char*, int>>{
             {"0001", 1}, {"0001", 2}, {"0002", 1}, {"0002", 2}, {"0003", 1}, {"0003", 2}, {"0004", 1}, {"0005", 1}, {"0006", 1}})
        expected << u"~ IA010MS [SALE_DATE=20270205, UPJANG_CODE=5001, POS_NO=03, BILL_NO=%1, BILL_SEQ=%2, SALE_YN=Y] "
                    "ACCEPT_MEMBER_NO: '4190000002' -> '4190000001'; MODIFY_YN: 'N' -> 'Y'"_s.arg(QLatin1String(bill)).arg(seq);
    EXPECT_EQ(saved().report(), expected.join(u'\n'));
}

// JCS400: the card payment of a bill that does not agree with its lines is cancelled, while the
// POS already holds a cancelled twin of that payment: the standing payment and its approval turn
// "N" beside it (or the cancel is refused with a message), and nothing else changes.
TEST_P(AnalysisSaves, JCS400CancelsAPaymentWithAVoidedTwin) {
    stage(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT, "
          "U_DATE, U_EMP_NO, U_IP) SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 'N', PAY_CODE, PAY_SEQ, -SALE_AMT, "
          "U_DATE, U_EMP_NO, U_IP FROM IA020MS WHERE SALE_DATE = '20261213' AND UPJANG_CODE = '3006' AND POS_NO = '01' "
          "AND BILL_NO = '0005' AND PAY_CODE = '120'"_s);
    open(u"JCS400"_s);
    type(u"med_sale_date"_s, u"20261213"_s);
    press(u"bbtSearch"_s);
    pick(u"rgrGrid"_s, rowWhere(u"rgrGrid"_s, {{u"UPJANG_CODE"_s, u"3006"_s}, {u"POS_NO"_s, u"01"_s}, {u"BILL_NO"_s, u"0005"_s}}));
    mark();
    messages.answer({true});
    press(u"bbtCreditCancel"_s);
    EXPECT_EQ(messages.log(), QStringList());
    EXPECT_EQ(saved().report(), QString());
}

KAVO_DB_TEST_SUITE(AnalysisSaves);
