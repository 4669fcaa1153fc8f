// The generated season ledger: the same size gives the same ledger on either engine.
#include "app/tools/SeasonLedger.h"
#include "database/SchemaRunner.h"
#include "tests/support/DemoDb.h"
#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <optional>

namespace {

constexpr qint64 kLines = 4000;

// Counts and sums of every table the generator writes, by name, as whole numbers.
using Summary = std::map<std::string, qint64>;

Summary summarise(Database& db) {
    static const std::pair<const char*, const char*> kFigures[] = {
        {"lines", "SELECT COUNT(*) FROM IA010MS"},
        {"zero-amount lines", "SELECT COUNT(*) FROM IA010MS WHERE SALE_AMT = 0"},
        {"lines without a price", "SELECT COUNT(*) FROM IA010MS WHERE COALESCE(UNIT_AMT, 0) = 0"},
        {"voided lines", "SELECT COUNT(*) FROM IA010MS WHERE SALE_YN = 'N'"},
        {"line amounts", "SELECT SUM(SALE_AMT) FROM IA010MS"},
        {"line prices", "SELECT SUM(UNIT_AMT) FROM IA010MS"},
        {"line VAT", "SELECT SUM(VAT_AMT) FROM IA010MS"},
        {"line supply values", "SELECT SUM(NET_AMT) FROM IA010MS"},
        {"line service charges", "SELECT SUM(TIP_AMT) FROM IA010MS"},
        {"discount-card lines", "SELECT COUNT(*) FROM IA010MS WHERE MEMBER_NO LIKE '9DC%' OR MEMBER_NO LIKE '9CD%'"},
        {"discount-card discounts", "SELECT SUM(DC_AMT) FROM IA010MS WHERE MEMBER_NO LIKE '9DC%' OR MEMBER_NO LIKE '9CD%'"},
        {"lines whose discount does not explain them",
         "SELECT COUNT(*) FROM IA010MS WHERE UNIT_AMT * SALE_QTY - CASE WHEN SALE_QTY < 0 AND SALE_YN = 'Y' THEN -DC_AMT "
         "ELSE DC_AMT END <> SALE_AMT"},
        {"payments", "SELECT COUNT(*) FROM IA020MS"},
        {"payment amounts", "SELECT SUM(SALE_AMT) FROM IA020MS"},
        {"approvals", "SELECT COUNT(*) FROM IA030MS"},
        {"approved amounts", "SELECT SUM(SALE_AMT) FROM IA030MS"},
        {"shifts", "SELECT COUNT(*) FROM IA040MS"},
        {"shift cash", "SELECT SUM(CASH_AMT) FROM IA040MS"},
        {"days", "SELECT COUNT(*) FROM KE010MS"},
    };
    Summary out;
    for (const auto& [name, sql] : kFigures) {
        QSqlQuery q = db.run(QString::fromLatin1(sql), {});
        EXPECT_TRUE(q.next()) << name;
        out[name] = q.value(0).toString().toLongLong();
    }
    QSqlQuery q = db.run(QStringLiteral("SELECT COUNT(*) FROM (") + kLedgerTerminalsWithoutTheirRows + QStringLiteral(") X"), {});
    EXPECT_TRUE(q.next());
    out["terminals without their POS or map rows"] = q.value(0).toLongLong();
    q = db.run(QStringLiteral("SELECT COUNT(*) FROM (") + kBillsWhoseLinesAndPaymentsDisagree + QStringLiteral(") X"), {});
    EXPECT_TRUE(q.next());
    out["bills whose lines and payments disagree"] = q.value(0).toLongLong();
    q = db.run(QStringLiteral("SELECT COUNT(*) FROM (") + kCardPaymentsAndApprovalsApart + QStringLiteral(") X"), {});
    EXPECT_TRUE(q.next());
    out["card payments and approvals apart"] = q.value(0).toLongLong();
    q = db.run(QStringLiteral("SELECT COUNT(*) FROM (") + kLinesWithoutTheirTaxSplit + QStringLiteral(") X"), {});
    EXPECT_TRUE(q.next());
    out["lines without their tax split"] = q.value(0).toLongLong();
    return out;
}

std::optional<Summary> generateOn(DbDriver driver) {
    if (!engineAvailable(driver)) return std::nullopt;
    DemoDatabase demo(driver);
    const qint64 written = GenerateSeasonLedger(demo.db(), kLines, kDemoToday);
    EXPECT_GE(written, kLines);
    return summarise(demo.db());
}

}  // namespace

TEST(SeasonLedger, SameSizeGivesTheSameLedgerOnBothEngines) {
    const std::optional<Summary> sqlite = generateOn(DbDriver::SQLite);
    ASSERT_TRUE(sqlite);
    // Every menu sold has a price, so only COMP lines (a full discount) and voids come to nothing.
    EXPECT_EQ(sqlite->at("lines without a price"), 0);
    EXPECT_GT(sqlite->at("lines"), kLines - 1);
    EXPECT_LT(sqlite->at("zero-amount lines") * 50, sqlite->at("lines"));
    EXPECT_GT(sqlite->at("approvals"), 0);
    // The discount cards discount the lines they stand on, and every line is its price less its
    // discount (a return keeps its discount positive, a voided twin negates it with the rest).
    EXPECT_GT(sqlite->at("discount-card lines"), 0);
    EXPECT_GT(sqlite->at("discount-card discounts"), 0);
    EXPECT_EQ(sqlite->at("lines whose discount does not explain them"), 0);
    // Every terminal it books under has its POS row and the map row that sells under it.
    EXPECT_EQ(sqlite->at("terminals without their POS or map rows"), 0);
    // Every bill's lines, voided twins, returns and multi-outlet transfers included, come to its
    // payments, and every card payment has its approval.
    EXPECT_GT(sqlite->at("voided lines"), 0);
    EXPECT_EQ(sqlite->at("bills whose lines and payments disagree"), 0);
    EXPECT_EQ(sqlite->at("card payments and approvals apart"), 0);
    // Every line's amount is split into its parts as the POS writes them, service charges included.
    EXPECT_EQ(sqlite->at("lines without their tax split"), 0);
    EXPECT_GT(sqlite->at("line service charges"), 0);

    const std::optional<Summary> postgres = generateOn(DbDriver::PostgreSQL);
    if (!postgres) GTEST_SKIP() << "KAVO_TEST_PG is not set";
    for (const auto& [name, value] : *sqlite) EXPECT_EQ(postgres->at(name), value) << name;
}

// A demo laid around another day (the tests' demo) gets its generated ledger laid around it too:
// the ledger ends on the moved last day of the calendar, whose last four days are open, and every
// day it writes is a day of the moved calendar.
TEST(SeasonLedger, MovesWithTheDemo) {
    const qint64 moved = SchemaRunner::demoBaseDay().daysTo(kDemoToday);
    ASSERT_NE(moved, 0);
    DemoDatabase test(DbDriver::SQLite);
    EXPECT_GE(GenerateSeasonLedger(test.db(), 12000, kDemoToday), 12000);
    const QString lastDay = QDate(2027, 3, 31).addDays(moved).toString(QStringLiteral("yyyyMMdd"));
    QSqlQuery q = test.db().run(QStringLiteral("SELECT MAX(SALE_DATE) FROM IA010MS"), {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), lastDay);
    q = test.db().run(QStringLiteral("SELECT MIN(SALE_DATE) FROM KE010MS WHERE CLOSE_YN = 'N'"), {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QDate(2027, 3, 28).addDays(moved).toString(QStringLiteral("yyyyMMdd")));
    q = test.db().run(QStringLiteral("SELECT COUNT(*) FROM IA010MS A WHERE NOT EXISTS "
                                     "(SELECT 1 FROM ZX020MS C WHERE C.CALN_DATE = A.SALE_DATE)"), {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// The tool refuses what it does not understand before anything is written: an option it does not
// know (--help among them), a missing or bad value, no database or two: its usage, status 2.
TEST(MakeDemoDb, RefusesArgumentsItDoesNotUnderstandAndWritesNothing) {
    const QStringList cases[] = {
        {QStringLiteral("--help")},
        {QStringLiteral("demo.db"), QStringLiteral("--frobnicate")},
        {QStringLiteral("demo.db"), QStringLiteral("--lines")},
        {QStringLiteral("demo.db"), QStringLiteral("--lines"), QStringLiteral("many")},
        {QStringLiteral("demo.db"), QStringLiteral("--today"), QStringLiteral("20261340")},
        {QStringLiteral("demo.db"), QStringLiteral("other.db")},
        {},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QTemporaryDir dir;
        QProcess tool;
        tool.setWorkingDirectory(dir.path());
        tool.start(QStringLiteral(KAVO_MAKE_DEMO_DB), args);
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 2);
        EXPECT_TRUE(tool.readAllStandardError().contains("usage: make_demo_db"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}
