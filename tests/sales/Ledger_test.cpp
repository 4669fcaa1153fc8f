/*
 * Checks the stored procedure that books a sales line: the bill number it hands back, its refusal
 * of a closed day, and two connections booking at once. The tests put rows straight into the
 * ledger tables, book through bookManualLine, then compare the returned number or the stored rows.
 * The concurrency test depends on its order of calls: the first booking stays uncommitted while a
 * second thread books, and is committed before that thread is joined.
 */
#include "framework/session/Session.h"
#include "framework/Clock.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "tests/support/QueryRows.h"
#include "tests/support/TestDb.h"
#include <QElapsedTimer>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The first line of a new bill of a manual sale; returns the bill number it was booked under.
QString bookManualLine(const QString& date, const QString& outlet, const QString& pos, const QString& proposal = {},
                       Database* db = nullptr) {
    StoredProc proc(db);
    proc.setProcName(u"PR_JCI010_01"_s);
    const NamedValues values{{u"PSALE_DATE"_s, date},   {u"PUPJANG_CODE"_s, outlet}, {u"PPOS_NO"_s, pos},
                             {u"PBILL_NO"_s, proposal}, {u"PBILL_SEQ"_s, 1},         {u"PSALE_YN"_s, u"Y"_s},
                             {u"PMENU_CODE"_s, u"50690001"_s}, {u"PUNIT_AMT"_s, 5000}, {u"PSALE_QTY"_s, 1},
                             {u"PSALE_AMT"_s, 5000},    {u"PGUBUN"_s, u"U"_s}};
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) proc.setParam(it.key(), it.value());
    proc.execProc();
    // PBILL_NO goes in as the proposal and comes back as the number booked, so it can only be read
    // after execProc.
    return proc.param(u"PBILL_NO"_s).toString();
}

}  // namespace

class SalesLedger : public DbTest {
protected:
    void SetUpDb() override {
        Clock::setFixed(QDateTime(QDate(2026, 12, 5), QTime(14, 0)));
        userId = u"A0001"_s;
        localIP = u"10.0.0.9"_s;
        // Outlet 3102 is mapped onto the POS of 3101 with the same number: 3102/01 belongs to
        // 3101/01, and 3102/02 to 3101/02. The multi-outlet case below rests on these rows.
        exec(u"INSERT INTO JA020MS (UPJANG_CODE, POS_NO, MULTI_UPJANG_CODE, MULTI_POS_NO, DISPLAY_SEQ) VALUES"
             " ('3101', '01', '3102', '01', '01'), ('3101', '02', '3102', '02', '01')"_s);
    }
    void TearDown() override {
        // The fixed time is static state of Clock and would otherwise carry over into later tests.
        Clock::setFixed({});
        DbTest::TearDown();
    }
    void line(const QString& outlet, const QString& pos, const QString& bill) {
        exec(u"INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, SALE_YN, SALE_QTY, SALE_AMT)"
             " VALUES ('20261205', '"_s + outlet + u"', '"_s + pos + u"', '"_s + bill + u"', 1, 'Y', 1, 1000)"_s);
    }
    // Writes no sales line, so a bill can exist by its payment alone.
    void payment(const QString& outlet, const QString& pos, const QString& bill) {
        exec(u"INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_CODE, PAY_SEQ, SALE_AMT)"
             " VALUES ('20261205', '"_s + outlet + u"', '"_s + pos + u"', '"_s + bill + u"', 'Y', '110', 1, 1000)"_s);
    }
};

// The number a new bill gets: one above every number in use where its rows may stand, compared
// as numbers, whatever number the screen proposed below that.
TEST_P(SalesLedger, NewBillTakesTheNumberAboveEveryNumberInUse) {
    struct Case {
        const char* name;
        std::function<void()> fixture;
        const char* outlet;
        const char* pos;
        const char* proposal;
        const char* expected;
    };
    const Case cases[] = {
        {"empty day", [] {}, "5069", "01", "", "0001"},
        {"after 0099", [&] { line(u"5069"_s, u"01"_s, u"0099"_s); }, "5069", "01", "1", "0100"},
        {"numbers compare as numbers", [&] { line(u"5069"_s, u"01"_s, u"0999"_s); line(u"5069"_s, u"01"_s, u"1000"_s); },
         "5069", "01", "", "1001"},
        {"past four digits", [&] { line(u"5069"_s, u"01"_s, u"9999"_s); }, "5069", "01", "", "10000"},
        {"a payment-only bill counts", [&] { line(u"5069"_s, u"01"_s, u"0003"_s); payment(u"5069"_s, u"01"_s, u"0005"_s); },
         "5069", "01", "0004", "0006"},
        {"other POS and outlets do not count", [&] { line(u"5069"_s, u"02"_s, u"0042"_s); line(u"2006"_s, u"01"_s, u"0050"_s); },
         "5069", "01", "", "0001"},
        {"a text number takes no part", [&] { line(u"5069"_s, u"01"_s, u"A001"_s); line(u"5069"_s, u"01"_s, u"0002"_s); },
         "5069", "01", "", "0003"},
        {"a proposal above the next is kept", [] {}, "5069", "01", "0007", "0007"},
        {"multi-outlet: the physical POS's payments count",
         [&] { payment(u"3101"_s, u"01"_s, u"0007"_s); payment(u"3101"_s, u"02"_s, u"0020"_s); }, "3102", "01", "", "0008"},
        {"plain POS without a map row", [&] { line(u"3101"_s, u"01"_s, u"0011"_s); }, "3101", "01", "", "0012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, and each booking leaves a row behind. Without clearing
        // both tables, the 10000 booked by "past four digits" would turn the next case's 0006 into
        // 10001.
        exec(u"DELETE FROM IA010MS"_s);
        exec(u"DELETE FROM IA020MS"_s);
        c.fixture();
        EXPECT_EQ(bookManualLine(u"20261205"_s, QLatin1String(c.outlet), QLatin1String(c.pos), QLatin1String(c.proposal)),
                  QLatin1String(c.expected));
    }
}

TEST_P(SalesLedger, ClosedDayRefusesEveryWriteAndBooksNothing) {
    // The open day also has a row, with CLOSE_YN 'N', so the test shows that the flag closes a day
    // and not the mere presence of a row.
    exec(u"INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, CLOSE_YN) VALUES ('20261205', '5069', 'Y'), ('20261206', '5069', 'N')"_s);
    try {
        bookManualLine(u"20261205"_s, u"5069"_s, u"01"_s);
        FAIL() << "a closed day was booked";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), u"당일, 마감정산이 완료된 업장입니다.\r수정 작업이 불가능합니다."_s);
    }
    EXPECT_EQ(queryRows(u"SELECT COUNT(*) FROM IA010MS"_s), QStringList{u"0"_s});
    EXPECT_EQ(bookManualLine(u"20261206"_s, u"5069"_s, u"01"_s), u"0001"_s);  // an open day of the outlet
}

// Two workstations booking on one day: the second waits for the first to commit and then takes
// the number after it.
TEST_P(SalesLedger, TwoWorkstationsNeverGetTheSameBillNumber) {
    if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "two connections to one server";
    // Left open on purpose: the first booking must still be uncommitted when the second one
    // starts.
    db().startTransaction();
    EXPECT_EQ(bookManualLine(u"20261205"_s, u"5069"_s, u"01"_s), u"0001"_s);

    QString second, failure;
    // Atomic because the main thread polls it while the other runs; second and failure are plain
    // strings and are read only after the join.
    std::atomic<bool> finished = false;
    const ConnectionSettings settings = m_testDb->settings();
    std::thread other([&] {
        try {
            Database workstation;
            workstation.setSettings(settings);
            workstation.open();
            // Proposes 0001, the number the first booking has just taken, so 0002 can only come
            // from the procedure.
            second = bookManualLine(u"20261205"_s, u"5069"_s, u"01"_s, u"0001"_s, &workstation);
        } catch (const DbError& e) {
            // An exception leaving the thread function would end the whole process, so the message
            // is kept and checked after the join.
            failure = e.message();
        }
        finished = true;
    });
    QElapsedTimer waited;
    waited.start();
    while (!finished && waited.elapsed() < 500) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // An EXPECT, since an ASSERT would return here and destroy a thread that is still joinable,
    // which terminates the program.
    EXPECT_FALSE(finished) << "the second booking did not wait for the first";
    // Must come before the join: the second booking waits for this commit, and joining first would
    // hang the test.
    db().commit();
    other.join();

    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(second, u"0002"_s);
    EXPECT_EQ(queryRows(u"SELECT BILL_NO FROM IA010MS ORDER BY BILL_NO"_s), (QStringList{u"0001"_s, u"0002"_s}));
}

KAVO_DB_TEST_SUITE(SalesLedger);
