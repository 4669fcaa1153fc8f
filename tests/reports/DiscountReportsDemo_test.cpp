// The discount reports on the demo: the discount cards shown at the POS carry real discounts, the
// reports sum them as the ledger holds them, and the bills they stand on still balance.
#include "reports/ReportCatalog.h"
#include "tests/support/DemoDb.h"
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace {

qint64 wholeNumber(const QVariant& v) { return qRound64(v.toString().toDouble()); }

qint64 scalar(Database& db, const QString& sql, const NamedValues& binds = {}) {
    QSqlQuery q = db.run(sql, binds);
    EXPECT_TRUE(q.next()) << sql.toStdString();
    return wholeNumber(q.value(0));
}

// The report's totals: normal amount, discount and sale summed over its rows.
struct Totals {
    qint64 gross = 0, discount = 0, sale = 0;
    int rows = 0;
};

class DiscountReportsDemo : public DemoDbTest {
protected:
    Totals run(const QString& name, const QStringList& values) {
        const Reports::Definition* report = Reports::find(name);
        EXPECT_NE(report, nullptr) << name.toStdString();
        Totals t;
        if (!report) return t;
        QString error;
        EXPECT_TRUE(Reports::checkValues(*report, values, &error)) << error.toStdString();
        QSqlQuery q = db().run(report->sql, Reports::binds(*report, values));
        while (q.next()) {
            const QSqlRecord r = q.record();
            t.gross += wholeNumber(r.value(u"GROSS_AMT"_s));
            t.discount += wholeNumber(r.value(u"DC_AMT"_s));
            t.sale += wholeNumber(r.value(u"SALE_AMT"_s));
            ++t.rows;
        }
        return t;
    }
    const QString today = kDemoToday.toString(u"yyyyMMdd"_s);
};

}  // namespace

// On the day the screens open with, each of the three reports shows a discount, and it is the
// discount the ledger's lines of those cards carry.
TEST_P(DiscountReportsDemo, ReportsShowTheDiscountTheLinesCarry) {
    const struct {
        const char* report;
        QStringList values;
        const char* numbers;  // the cards' numbers
        const char* outlet;   // "*" for every outlet
    } cases[] = {
        {"영업장별우대할인매출집계", {today, today, {}, {}}, "9DC%", "*"},
        {"곤도라우대할인매출집계", {today, today, u"5002"_s, {}}, "9DC%", "5002"},
        {"영업장별카드할인매출집계", {today, today, {}}, "9CD%", "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const Totals t = run(QString::fromUtf8(c.report), c.values);
        const NamedValues binds{{u"D"_s, today}, {u"N"_s, QString::fromLatin1(c.numbers)}, {u"O"_s, QString::fromLatin1(c.outlet)}};
        const QString lines = u"FROM IA010MS WHERE SALE_DATE = :D AND MEMBER_NO LIKE :N AND (:O = '*' OR UPJANG_CODE = :O)"_s;
        EXPECT_GT(t.rows, 0);
        EXPECT_GT(t.discount, 0);
        EXPECT_EQ(t.discount, scalar(db(), u"SELECT SUM(DC_AMT) "_s + lines, binds));
        EXPECT_EQ(t.sale, scalar(db(), u"SELECT SUM(SALE_AMT) "_s + lines, binds));
        EXPECT_EQ(t.gross, t.sale + t.discount);
        // Each discounted line: price times quantity less its discount is what it fetched, at the
        // rate it names.
        EXPECT_EQ(scalar(db(), u"SELECT COUNT(*) "_s + lines +
                                   u" AND (UNIT_AMT IS NULL OR UNIT_AMT * SALE_QTY - DC_AMT <> SALE_AMT OR "
                                   "(DC_RATE < 100 AND DC_AMT * 100 <> UNIT_AMT * SALE_QTY * DC_RATE))"_s,
                         binds),
                  0);
    }
    // The gondola's own day lines have their price, so they count at it and show no discount.
    EXPECT_EQ(scalar(db(), u"SELECT COUNT(*) FROM IA010MS WHERE UPJANG_CODE = '5002' AND UNIT_AMT IS NULL"_s), 0);
}

// A bill with a discount card stays whole, and so does a bill of the gondola's own day: under
// each of its keys its lines (a line voided at the POS and its "N" twin come to nothing) sum to
// the payments, and every card approval is its payment's amount.
TEST_P(DiscountReportsDemo, DiscountCardAndGondolaBillsBalance) {
    const struct {
        const char* what;
        QString bills;
        qint64 fewestBills, fewestApprovals;
    } cases[] = {
        {"discount-card bills",
         u"SELECT DISTINCT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO FROM IA010MS "
         "WHERE (MEMBER_NO LIKE '9DC%' OR MEMBER_NO LIKE '9CD%') AND DC_AMT > 0"_s,
         1000, 100},
        {"the gondola's day bills",
         u"SELECT DISTINCT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO FROM IA010MS "
         "WHERE UPJANG_CODE = '5002' AND POS_NO IN ('05', '06')"_s,
         50, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString& bills = c.bills;
        EXPECT_GT(scalar(db(), u"SELECT COUNT(*) FROM ("_s + bills + u") B"_s), c.fewestBills);
        EXPECT_EQ(scalar(db(), u"SELECT COUNT(*) FROM ("_s + bills +
                                   u") B WHERE (SELECT COALESCE(SUM(L.SALE_AMT), 0) FROM IA010MS L WHERE L.SALE_DATE = B.SALE_DATE "
                                   "AND L.UPJANG_CODE = B.UPJANG_CODE AND L.POS_NO = B.POS_NO AND L.BILL_NO = B.BILL_NO) <> "
                                   "(SELECT COALESCE(SUM(P.SALE_AMT), 0) FROM IA020MS P WHERE P.SALE_DATE = "
                                   "B.SALE_DATE AND P.UPJANG_CODE = B.UPJANG_CODE AND P.POS_NO = B.POS_NO AND P.BILL_NO = B.BILL_NO)"_s),
                  0);
        const QString approvals = u"SELECT COUNT(*) FROM ("_s + bills +
                                  u") B JOIN IA030MS C ON C.SALE_DATE = B.SALE_DATE AND C.UPJANG_CODE = B.UPJANG_CODE AND "
                                  "C.POS_NO = B.POS_NO AND C.BILL_NO = B.BILL_NO"_s;
        EXPECT_GT(scalar(db(), approvals), c.fewestApprovals);
        EXPECT_EQ(scalar(db(), u"SELECT COUNT(*) FROM ("_s + bills +
                                   u") B JOIN IA030MS C ON C.SALE_DATE = B.SALE_DATE AND C.UPJANG_CODE = B.UPJANG_CODE AND "
                                   "C.POS_NO = B.POS_NO AND C.BILL_NO = B.BILL_NO LEFT JOIN IA020MS P ON P.SALE_DATE = C.SALE_DATE "
                                   "AND P.UPJANG_CODE = C.UPJANG_CODE AND P.POS_NO = C.POS_NO AND P.BILL_NO = C.BILL_NO AND "
                                   "P.SALE_YN = C.SALE_YN AND P.PAY_SEQ = C.PAY_SEQ AND P.PAY_CODE = '120' "
                                   "WHERE P.SALE_AMT IS NULL OR C.SALE_AMT <> P.SALE_AMT"_s),
                  0);
    }
}

KAVO_DB_TEST_SUITE(DiscountReportsDemo);

// The reports of one coupon master ask for it when none is given.
TEST(DiscountReports, AMastersReportsAskForTheMaster) {
    for (const char* name : {"쿠폰관리이용집계", "쿠폰관리조회", "무료쿠폰이용집계"}) {
        const Reports::Definition* report = Reports::find(QString::fromUtf8(name));
        ASSERT_NE(report, nullptr) << name;
        QStringList values(report->params.size());
        QString error;
        EXPECT_FALSE(Reports::checkValues(*report, values, &error)) << name;
        EXPECT_EQ(error, u"[쿠폰마스타번호] 을(를) 선택하십시오."_s) << name;
        values.last() = u"7000002701"_s;
        EXPECT_TRUE(Reports::checkValues(*report, values, &error)) << name << ": " << error.toStdString();
    }
}
