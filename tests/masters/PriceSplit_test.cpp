/*
 * Checks the two stored procedures that divide a gross price into its parts, PR_DCI020_02 for
 * rooms and PR_HZI010_02 for golf. Each test sets the input parameters, executes the procedure and
 * reads the parts from the same StoredProc object. Prices are passed as text, so the accepted and
 * refused spellings of an amount are covered too.
 */
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "tests/support/TestDb.h"

using namespace Qt::StringLiterals;

class PriceSplit : public DbTest {};

// Room prices include 10 % service charge and, when taxable, 10 % VAT on net plus service.
TEST_P(PriceSplit, RoomPricesSplitIntoNetVatAndServiceCharge) {
    // The parts add up to the sale amount even when the division leaves a fraction: 50000 / 1.21
    // gives net 41322 and service 4132, and the VAT is the remaining 4546, not 10 % of 45454.
    const struct {
        const char* price;
        const char* taxYn;
        const char* parts;  // sale, net, VAT, service
    } cases[] = {
        {"121000", "Y", "121000 100000 11000 10000"},
        {"110,000", "N", "110000 100000 0 10000"},
        {"50000", "Y", "50000 41322 4546 4132"},
        {"0", "Y", "0 0 0 0"},
    };
    StoredProc split;
    split.setProcName(u"PR_DCI020_02"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // ASALE_AMT is both input and output, so it is set again for each case; it comes back
        // without the thousands comma.
        split.setParam(u"ASALE_AMT"_s, QString::fromUtf8(c.price));
        split.setParam(u"ATAX_YN"_s, QString::fromUtf8(c.taxYn));
        split.execProc();
        const QStringList parts{split.param(u"ASALE_AMT"_s).toString(), split.param(u"ANET_AMT"_s).toString(),
                                split.param(u"AVAT_AMT"_s).toString(), split.param(u"ASVC_AMT"_s).toString()};
        EXPECT_EQ(parts.join(u' '), QString::fromUtf8(c.parts));
    }
    // The comma is accepted above, so it is the fraction that is refused here. ATAX_YN still holds
    // the Y of the last case.
    split.setParam(u"ASALE_AMT"_s, u"12,500.5"_s);
    EXPECT_THROW(split.execProc(), DbError);
}

// Golf prices include 10 % VAT; the other ten parts are 0.
TEST_P(PriceSplit, GolfPricesSplitIntoNetAndVat) {
    // The smallest case shows the rounding: 5 / 1.1 is about 4.55, the net becomes 5 and nothing
    // is left for the VAT.
    const struct {
        const char* price;
        const char* net;
        const char* vat;
    } cases[] = {{"33000", "30000", "3000"}, {"11,000", "10000", "1000"}, {"550", "500", "50"}, {"5", "5", "0"}};
    StoredProc split;
    split.setProcName(u"PR_HZI010_02"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        split.setParam(u"AUNIT_AMT"_s, QString::fromUtf8(c.price));
        split.execProc();
        EXPECT_EQ(split.param(u"ANET_AMT"_s).toString(), QString::fromUtf8(c.net));
        EXPECT_EQ(split.param(u"AVAT_AMT"_s).toString(), QString::fromUtf8(c.vat));
        EXPECT_EQ(split.param(u"AEXCISE_AMT"_s).toString(), u"0"_s);
        EXPECT_EQ(split.param(u"AETC2_AMT"_s).toString(), u"0"_s);
    }
    split.setParam(u"AUNIT_AMT"_s, u"삼만원"_s);
    // EXPECT_THROW would not give access to the message, which has to name the field and repeat
    // the text as entered.
    try {
        split.execProc();
        ADD_FAILURE() << "no refusal";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), u"[판매단가] 가 원 단위의 금액이 아닙니다: 삼만원"_s);
    }
}

// A TEST_P body runs only for parameters with which its suite is instantiated.
KAVO_DB_TEST_SUITE(PriceSplit);
