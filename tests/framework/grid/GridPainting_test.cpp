#include "framework/grid/DataGrid.h"
#include "tests/support/QtPrinters.h"
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor colourOfCell(DataGrid& grid, int viewRow, int viewColumn) {
    QTableView* view = grid.view();
    const QRect cell = view->visualRect(view->model()->index(viewRow, viewColumn));
    const QImage image = view->viewport()->grab().toImage();
    return image.pixelColor(cell.left() + 2, cell.top() + 2);
}

}  // namespace

// What a screen asks of the painting: its colours for single cells, its own drawing, the whole
// current record (every line of it) in the selection colours.
TEST(GridPainting, HooksAndTheSelectedRowDecideTheColours) {
    DataGrid grid;
    grid.setRecordLines(2);
    grid.addColumn(GridColumn(QStringLiteral("A"), QStringLiteral("가")).colors(QColor(0xEC, 0xEB, 0xEC)));
    grid.addColumn(GridColumn(QStringLiteral("B"), QStringLiteral("나")).at(1));
    grid.addColumn(QStringLiteral("C"), QStringLiteral("다"));
    for (int i = 0; i < 3; ++i) grid.appendRow({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    grid.setRowSelect(true);
    grid.setSelectionColors(QColor(Qt::blue), QColor(Qt::white));
    grid.setCellStyleHook([](int row, int column, GridCellStyle& style) {
        if (row == 1 && column == 2) style.background = QColor(211, 189, 223);
        if (row == 2 && column == 2) style.selected = true;  // a block the screen marks
    });
    grid.setCellDrawHook([](QPainter* painter, const QRect& rect, int row, int column) {
        if (row != 2 || column != 0) return false;
        painter->fillRect(rect, Qt::green);
        return true;
    });
    grid.resize(400, 300);
    grid.show();
    grid.setCurrentRow(0);
    QTest::qWait(1);

    EXPECT_EQ(colourOfCell(grid, 0, 0), QColor(Qt::blue));   // current record, line 1
    EXPECT_EQ(colourOfCell(grid, 1, 0), QColor(Qt::blue));   // and its line 2
    EXPECT_EQ(colourOfCell(grid, 2, 0), QColor(0xEC, 0xEB, 0xEC));  // the column's colour
    EXPECT_EQ(colourOfCell(grid, 2, 1), QColor(211, 189, 223));     // the style hook
    EXPECT_EQ(colourOfCell(grid, 4, 0), QColor(Qt::green));         // drawn by the screen
    EXPECT_EQ(colourOfCell(grid, 4, 1), QColor(Qt::blue));          // marked as selected by the hook
}
