// Saving screens of the sales ledger, each judged by the whole difference its save makes to the
// demo database.
#include "tests/scenarios/SaveScenario.h"

using namespace Qt::StringLiterals;

class SalesSaves : public SaveScenario {};

// JCI010: a listed sale deleted while another outlet stands typed in the outlet field: the bill
// of the listed row goes, with its payment, and no row of the other outlet is touched.
TEST_P(SalesSaves, JCI010DeletesTheListedSaleOnly) {
    open(u"JCI010"_s);
    type(u"edt_search_upjang_code"_s, u"5069"_s);
    press(u"bbtSearch"_s);
    const int row = rowOf(u"rgrGrid"_s, u"BILL_NO"_s, u"0001"_s);
    pick(u"rgrGrid"_s, row);
    type(u"edt_upjang_code"_s, u"6001"_s);
    mark();
    messages.answer({true});
    press(u"bbtDelete"_s);
    EXPECT_EQ(saved().report(), QString());
    EXPECT_EQ(messages.log(), QStringList());
}

// JCI010: a new sale of an outlet without a POS: one bill of POS 01, its line and its cash payment.
TEST_P(SalesSaves, JCI010BooksANewSale) {
    open(u"JCI010"_s);
    press(u"bbtAdd"_s);
    type(u"edt_upjang_code"_s, u"5069"_s);
    type(u"edt_menu_code"_s, u"50000014"_s);
    mark();
    messages.answer({true});
    press(u"bbtSave"_s);
    EXPECT_EQ(saved().report(), QString());
    EXPECT_EQ(messages.log(), QStringList());
}

KAVO_DB_TEST_SUITE(SalesSaves);
