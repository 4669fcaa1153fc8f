/*
 * Checks when a grid reports a change of the current row, and how a grid bound to an SqlQuery
 * keeps in step with it. The report is delayed, so the first test measures time and lets events
 * run through waitFor(). The record set tests work on a small table that GridRecordSet fills, and
 * check the current record and the row order from both the grid's and the query's side.
 */
#include "framework/data/SqlQuery.h"
#include "framework/grid/DataGrid.h"
#include "tests/support/TestDb.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void fill(DataGrid& grid, int rows) {
    for (int i = 0; i < rows; ++i) grid.appendRow({QStringLiteral("R%1").arg(i)});
}

// Waits (up to two seconds) until the spy holds `count` signals.
bool waitFor(const QSignalSpy& spy, int count) {
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < 2000) QTest::qWait(5);
    // After two seconds without enough signals this is false, so the caller's ASSERT_TRUE fails
    // instead of the test hanging.
    return spy.count() >= count;
}

}  // namespace

TEST(GridRowChange, ReportedOnceWhereTheCursorRestsAfterTheDelay) {
    DataGrid grid;
    grid.addColumn(QStringLiteral("CODE"), QStringLiteral("코드"));
    QSignalSpy changed(&grid, &DataGrid::rowChanged);
    QElapsedTimer sinceMove;
    QList<qint64> reportedAfter;
    QObject::connect(&grid, &DataGrid::rowChanged, &grid, [&] { reportedAfter.append(sinceMove.elapsed()); });

    fill(grid, 5);
    // No events run between the fill and this start, so the delayed signal cannot come before the
    // clock is running.
    sinceMove.start();
    EXPECT_EQ(grid.currentRow(), 0);  // a filled grid stands on its first row
    ASSERT_TRUE(waitFor(changed, 1));
    // Taking the signal out empties the spy, so the next waitFor() counts from zero again.
    EXPECT_EQ(changed.takeFirst()[0].toInt(), 0);
    EXPECT_GE(reportedAfter.last(), 199);

    grid.setCurrentRow(1);  // quick moves: only the row where the cursor rests
    grid.setCurrentRow(3);
    // Restarted just before the last move: the delay has to run in full from there, not from the
    // first of the quick moves.
    sinceMove.restart();
    grid.setCurrentRow(4);
    ASSERT_TRUE(waitFor(changed, 1));
    EXPECT_EQ(changed.takeFirst()[0].toInt(), 4);
    EXPECT_GE(reportedAfter.last(), 199);

    // Row 4 was the last one reported, and the cursor rests on it again.
    grid.setCurrentRow(2);  // and back before the delay ran out: nothing to report
    grid.setCurrentRow(4);
    QTest::qWait(300);
    EXPECT_EQ(changed.count(), 0);

    grid.clearRows();  // emptied: the next fill starts on the first row and reports it
    EXPECT_EQ(grid.currentRow(), -1);
    QTest::qWait(300);
    EXPECT_EQ(changed.count(), 0);
    grid.setRowChangeDelay(20);
    fill(grid, 2);
    EXPECT_EQ(grid.currentRow(), 0);
    ASSERT_TRUE(waitFor(changed, 1));
    EXPECT_EQ(changed.takeFirst()[0].toInt(), 0);
}

// Three records opened in the order of CODE, so record numbers 0, 1 and 2 are A, B and C. The
// query belongs to the fixture and so outlives the grid that each test binds to it by pointer.
class GridRecordSet : public DbTest {
protected:
    void SetUpDb() override {
        exec(QStringLiteral("CREATE TABLE T (CODE VARCHAR(10), NAME VARCHAR(40), AMT INTEGER)"));
        exec(QStringLiteral("INSERT INTO T VALUES ('A', '커피', 4500)"));
        exec(QStringLiteral("INSERT INTO T VALUES ('B', '녹차', 1200)"));
        exec(QStringLiteral("INSERT INTO T VALUES ('C', '생강차', 15000)"));
        query.setSql(QStringLiteral("SELECT CODE, NAME, AMT FROM T ORDER BY CODE"));
        query.open();
    }
    SqlQuery query;
};

TEST_P(GridRecordSet, BoundGridShowsAndFollowsTheCurrentRecord) {
    DataGrid grid;
    grid.addColumn(QStringLiteral("NAME"), QStringLiteral("이름"));
    grid.addColumn(GridColumn(QStringLiteral("AMT"), QStringLiteral("금액")).type(GridDataType::Long).format(QStringLiteral("#,##0")));
    grid.setRecordSet(&query);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.shownText(2, 1), QStringLiteral("15,000"));
    EXPECT_EQ(grid.cellText(0, QStringLiteral("NAME")), QStringLiteral("커피"));

    grid.setCurrentRow(2);
    EXPECT_EQ(query.recNo(), 2);
    EXPECT_EQ(query.field(QStringLiteral("CODE")).asString(), QStringLiteral("C"));
    query.setRecNo(1);
    // Moving the grid moved the query at once; for the other direction the grid is told to take
    // over the query's record.
    grid.followRecordSet();
    EXPECT_EQ(grid.currentRow(), 1);

    // Sorting reorders whole records, the fields the grid does not show too.
    grid.sortByColumn(1, false);
    // By falling amount the order is C 15000, A 4500, B 1200. The current record B goes from row 1
    // to row 2, and grid and query both stay on it.
    EXPECT_EQ(query.cellText(0, 0), QStringLiteral("C"));
    EXPECT_EQ(query.cellText(2, 0), QStringLiteral("B"));
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(query.field(QStringLiteral("CODE")).asString(), QStringLiteral("B"));

    exec(QStringLiteral("INSERT INTO T VALUES ('D', '유자차', 5000)"));
    query.open();
    // Set before the reload, which takes the query's position over. The rows come in the query's
    // order again, with D last; by falling amount its 5000 would have put it in row 1.
    query.setRecNo(3);
    grid.reloadRecordSet();
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(query.recNo(), 3);
    EXPECT_EQ(grid.cellText(3, 0), QStringLiteral("유자차"));
}

TEST_P(GridRecordSet, WithoutDeclaredColumnsEveryFieldIsShown) {
    DataGrid grid;
    grid.setRecordSet(&query);
    ASSERT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.columnTitle(0), QStringLiteral("CODE"));
    // With no declared column there is no format either: the amount appears without a separator.
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("1200"));
    EXPECT_EQ(grid.cellText(2, 1), QStringLiteral("생강차"));  // no width limit on fields shown as they are
}

KAVO_DB_TEST_SUITE(GridRecordSet);
