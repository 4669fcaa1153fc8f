/*
 * Checks sorting by clicks on column titles, alone and inside groups. SortGrid provides four rows
 * coded A to D; clickTitle() clicks the header as a user would, and codes() reads the resulting
 * order back as one string such as CBAD.
 */
#include "framework/grid/DataGrid.h"
#include "tests/support/QtPrinters.h"
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The amounts are texts with separators and one is empty, and KIND has only two values, so that
// ties and groups occur.
struct SortGrid : testing::Test {
    SortGrid() {
        grid.addColumn(QStringLiteral("CODE"), QStringLiteral("코드"), 60);
        grid.addColumn(GridColumn(QStringLiteral("AMT"), QStringLiteral("금액"), 80).align(Qt::AlignRight));
        grid.addColumn(QStringLiteral("KIND"), QStringLiteral("구분"), 60);
        grid.appendRow({QStringLiteral("A"), QStringLiteral("1,200"), QStringLiteral("2")});
        grid.appendRow({QStringLiteral("B"), QStringLiteral("900"), QStringLiteral("1")});
        grid.appendRow({QStringLiteral("C"), QString(), QStringLiteral("2")});
        grid.appendRow({QStringLiteral("D"), QStringLiteral("15,000"), QStringLiteral("1")});
        grid.resize(400, 300);
        grid.show();
    }

    void clickTitle(int slot) {
        QHeaderView* header = grid.view()->horizontalHeader();
        // The middle of the title, in the coordinates of the header's viewport, which receives the
        // click.
        const QPoint at(header->sectionViewportPosition(slot) + header->sectionSize(slot) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    QString codes() const {
        QString s;
        for (int r = 0; r < grid.rowCount(); ++r) s += grid.cellText(r, 0);
        return s;
    }

    DataGrid grid;
};

}  // namespace

TEST_F(SortGrid, TitleClickSortsAscendingThenAlternatesWithOneMark) {
    QSignalSpy clicked(&grid, &DataGrid::titleClicked);
    grid.setRowState(3, RowState::Inserted);
    grid.setCurrentRow(1);  // B

    // As texts 1,200 and 15,000 would come before 900; as numbers the order is empty, 900, 1200,
    // 15000.
    clickTitle(1);
    EXPECT_EQ(codes(), QStringLiteral("CBAD"));  // amounts read as numbers; the empty one first
    EXPECT_EQ(grid.sortColumn(), 1);
    EXPECT_TRUE(grid.sortAscending());
    EXPECT_EQ(grid.cellText(grid.currentRow(), 0), QStringLiteral("B"));  // the current row stays on its record
    EXPECT_EQ(grid.rowState(3), RowState::Inserted);                   // states travel with their rows

    clickTitle(1);
    EXPECT_EQ(codes(), QStringLiteral("DABC"));
    EXPECT_FALSE(grid.sortAscending());
    clickTitle(1);
    EXPECT_EQ(codes(), QStringLiteral("CBAD"));

    // Starting from CBAD, kind 1 gives B, D and kind 2 gives C, A, each pair in the order the
    // amounts left it.
    clickTitle(2);  // another column starts ascending and takes the only mark; ties keep their order
    EXPECT_EQ(codes(), QStringLiteral("BDCA"));
    EXPECT_EQ(grid.sortColumn(), 2);
    EXPECT_TRUE(grid.sortAscending());
    EXPECT_EQ(clicked.count(), 4);

    // Without the mark a click on the same title starts ascending again instead of turning to
    // descending.
    grid.clearSortMarks();
    EXPECT_EQ(grid.sortColumn(), -1);
    clickTitle(2);
    EXPECT_TRUE(grid.sortAscending());
}

TEST_F(SortGrid, TitleClickCanBeLeftToTheScreen) {
    grid.setSortOnTitleClick(false);
    QSignalSpy clicked(&grid, &DataGrid::titleClicked);
    clickTitle(0);
    EXPECT_EQ(clicked.count(), 1);
    // The signal still names the clicked column, so a screen can do its own sorting.
    EXPECT_EQ(clicked[0][0].toInt(), 0);
    EXPECT_EQ(codes(), QStringLiteral("ABCD"));
    EXPECT_EQ(grid.sortColumn(), -1);
}

TEST_F(SortGrid, GroupModeKeepsRowsOrderedByTheGroupColumns) {
    EXPECT_FALSE(grid.isGroupMode());
    grid.setGroupColumns({2});
    EXPECT_TRUE(grid.isGroupMode());
    // Group 1 is B, D and group 2 is A, C, each in the order the rows were loaded.
    EXPECT_EQ(codes(), QStringLiteral("BDAC"));
    clickTitle(1);  // sorting works inside the groups
    EXPECT_EQ(codes(), QStringLiteral("BDCA"));
    // Only the order inside the groups turns round; group 1 still comes before group 2.
    clickTitle(1);
    EXPECT_EQ(codes(), QStringLiteral("DBAC"));
    grid.setGroupColumns({});
    EXPECT_FALSE(grid.isGroupMode());
}
