#include "framework/grid/DataGrid.h"
#include "tests/support/QtPrinters.h"
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString shown(DataGrid& grid, int viewRow, int viewColumn) {
    QAbstractItemModel* m = grid.view()->model();
    return m->data(m->index(viewRow, viewColumn), Qt::DisplayRole).toString();
}

}  // namespace

// A record three lines high (target, actual, comparison) in column groups of three sub-columns,
// the columns declared sales of every month first, then users and visitors of every month.
TEST(GridLayout, GroupsOfSubColumnsOnRecordsSeveralLinesHigh) {
    DataGrid grid;
    grid.setRecordLines(3);
    const int outletGroup = grid.addColumnGroup(QStringLiteral("영업장구분"));
    grid.addColumn(GridColumn(QStringLiteral("UPJANG"), QStringLiteral("영 업 장"), 100).inGroup(outletGroup).at(0, 3));
    QList<int> months;
    for (const char* title : {"7 월", "8 월"}) months.append(grid.addColumnGroup(QString::fromUtf8(title)));
    QList<QVariant> row{QStringLiteral("3001-식당")};
    const auto add = [&](const QString& name, int month, int line) {
        grid.addColumn(GridColumn(name, QStringLiteral("제목")).inGroup(months[month]).at(line));
        row.append(name);
    };
    for (int m = 0; m < 2; ++m)
        for (int line = 0; line < 3; ++line) add(QStringLiteral("S%1%2").arg(m).arg(line), m, line);
    for (int m = 0; m < 2; ++m)
        for (const char* kind : {"U", "V"})
            for (int line = 0; line < 3; ++line) add(QStringLiteral("%1%2%3").arg(QLatin1String(kind)).arg(m).arg(line), m, line);
    grid.appendRow(row);
    grid.appendRow(row);
    grid.resize(800, 300);
    grid.show();
    QTest::qWait(1);

    QTableView* view = grid.view();
    ASSERT_EQ(view->model()->columnCount(), 7);  // the outlet, then sales, users, visitors per month
    ASSERT_EQ(view->model()->rowCount(), 6);
    EXPECT_EQ(shown(grid, 3, 0), QStringLiteral("3001-식당"));
    EXPECT_EQ(view->rowSpan(3, 0), 3);
    EXPECT_EQ(shown(grid, 0, 1), QStringLiteral("S00"));
    EXPECT_EQ(shown(grid, 4, 2), QStringLiteral("U01"));  // second record, actual line, users of July
    EXPECT_EQ(shown(grid, 5, 6), QStringLiteral("V12"));  // comparison line, visitors of August
    EXPECT_EQ(view->horizontalHeader()->height(), 4 * (grid.fontMetrics().height() + 8) + 1);

    grid.setColumnGroupVisible(months[0], false);  // a quarter view hides the other months
    ASSERT_EQ(view->model()->columnCount(), 4);
    EXPECT_EQ(shown(grid, 0, 1), QStringLiteral("S10"));
    EXPECT_EQ(view->rowSpan(0, 0), 3);
    EXPECT_EQ(grid.cellText(0, QStringLiteral("S01")), QStringLiteral("S01"));  // hidden cells keep their values
}

// Without groups, each line fills from the left in column order; a title on the second line is
// clicked by its own height.
TEST(GridLayout, TwoLineRecordsStackTheirLinesAndTitlesAnswerByLine) {
    DataGrid grid;
    grid.setRecordLines(2);
    const int lines[] = {0, 1, 0, 0, 1, 1};
    for (int c = 0; c < 6; ++c)
        grid.addColumn(GridColumn(QStringLiteral("F%1").arg(c), QStringLiteral("T%1").arg(c)).at(lines[c]));
    grid.appendRow({QStringLiteral("a0"), QStringLiteral("b1"), QStringLiteral("c0"), QStringLiteral("d0"), QStringLiteral("e1"), QStringLiteral("f1")});
    grid.appendRow({QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("c0"), QStringLiteral("d0"), QStringLiteral("e1"), QStringLiteral("f1")});
    grid.resize(600, 300);
    grid.show();
    QTest::qWait(1);

    ASSERT_EQ(grid.view()->model()->columnCount(), 3);
    const char* expected[2][3] = {{"a0", "c0", "d0"}, {"b1", "e1", "f1"}};
    for (int line = 0; line < 2; ++line)
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(shown(grid, line, slot), QString::fromLatin1(expected[line][slot])) << line << "," << slot;

    QHeaderView* header = grid.view()->horizontalHeader();
    const int lineHeight = grid.fontMetrics().height() + 8;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionSize(0) / 2, lineHeight + lineHeight / 2));
    EXPECT_EQ(grid.sortColumn(), 1);
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("a1"));

    grid.setCurrentCell(1, 4);  // the current cell is a line of a record
    EXPECT_EQ(grid.view()->currentIndex().row(), 3);
    EXPECT_EQ(grid.view()->currentIndex().column(), 1);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 4);
}

// Columns set anew in one piece: the rows, the groups and the footers of the old columns go, and
// the view is reset once however many columns come.
TEST(GridLayout, ColumnsSetAnewReplaceTheOldOnesInOneReset) {
    DataGrid grid;
    grid.setFooterRowCount(1);
    const int group = grid.addColumnGroup(QStringLiteral("그룹"));
    grid.addColumn(GridColumn(QStringLiteral("OLD"), QStringLiteral("이전")).inGroup(group));
    grid.setFooter(0, 0, FooterKind::Text);
    grid.setFooterText(0, 0, QStringLiteral("합"));
    grid.appendRow({QStringLiteral("A")});

    int resets = 0;
    QObject::connect(grid.view()->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    grid.setColumns({GridColumn(QStringLiteral("CODE"), QStringLiteral("코드")),
                     GridColumn(QStringLiteral("QTY"), QStringLiteral("수량")).type(GridDataType::Long),
                     GridColumn(QStringLiteral("NAME"), QStringLiteral("이름"))});
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.columnTitle(1), QStringLiteral("수량"));
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_TRUE(grid.footerText(0, 0).isEmpty());
    EXPECT_EQ(grid.view()->model()->columnCount(), 3);

    grid.clearRows();  // nothing to clear: the view stays as it is
    EXPECT_EQ(resets, 1);
    grid.appendRow({QStringLiteral("B"), 2, QStringLiteral("이름")});
    EXPECT_EQ(grid.cellValue(0, 1), QVariant(qint64(2)));
}

// A list searched again (emptied and filled before the events run) keeps its scroll bar as it
// was; a list emptied for good loses it once the events have run.
TEST(GridLayout, ScrollBarStaysThroughARefillAndGoesWithTheRows) {
    DataGrid grid;
    grid.addColumn(QStringLiteral("CODE"), QStringLiteral("코드"));
    grid.resize(300, 200);
    grid.show();
    const auto fill = [&] {
        for (int r = 0; r < 50; ++r) grid.appendRow({QString::number(r)});
    };
    fill();
    QScrollBar* bar = grid.view()->verticalScrollBar();
    // Shown, laid out and painted: nothing pending moves the bar after this.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QTest::qWait(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 5000));

    struct Watch : QObject {
        int hides = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            hides += e->type() == QEvent::Hide;
            return false;
        }
    } watch;
    bar->installEventFilter(&watch);
    grid.clearRows();
    fill();
    QTest::qWait(20);
    EXPECT_EQ(watch.hides, 0);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(grid.rowCount(), 50);

    grid.clearRows();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, 5000));
    bar->removeEventFilter(&watch);
}
