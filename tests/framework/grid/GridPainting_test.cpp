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

namespace {

// The columns of a cell that hold ink of the text colour (black on white).
QList<int> inkColumns(const QImage& image, const QRect& cell) {
    QList<int> xs;
    for (int x = cell.left(); x < cell.right(); ++x)
        for (int y = cell.top(); y < cell.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                xs.append(x);
                break;
            }
    return xs;
}

}  // namespace

// Texts sit as their column aligns them, 4 pixels inside the cell; a text too long for its cell
// is cut there; every cell has its right and bottom line; a repaint shows the same picture.
TEST(GridPainting, TextsSitAsAlignedInsideTheirFramedCells) {
    DataGrid grid;
    grid.addColumn(GridColumn(QStringLiteral("L"), QStringLiteral("왼쪽"), 120));
    grid.addColumn(thousandsColumn("N", "금액", 120));
    grid.addColumn(GridColumn(QStringLiteral("C"), QStringLiteral("가운데"), 120).align(Qt::AlignHCenter));
    grid.addColumn(GridColumn(QStringLiteral("W"), QStringLiteral("긴 글"), 40).bytes(0));
    grid.appendRow({});  // the current row, painted in the selection colours
    grid.appendRow({QStringLiteral("가나"), 1234567, QStringLiteral("Y"), QStringLiteral("아주 긴 영업장 이름입니다")});
    grid.setLineColor(QColor(Qt::red));
    QPalette palette = grid.view()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    grid.view()->setPalette(palette);
    grid.resize(500, 200);
    grid.show();
    QTest::qWait(1);
    ASSERT_EQ(grid.shownText(1, 1), QStringLiteral("1,234,567"));

    QTableView* view = grid.view();
    const auto cell = [&](int column) { return view->visualRect(view->model()->index(1, column)); };
    const QImage first = view->viewport()->grab().toImage();
    for (int c = 0; c < 4; ++c) {
        const QRect r = cell(c);
        EXPECT_EQ(first.pixelColor(r.right(), r.center().y()), QColor(Qt::red)) << c;
        EXPECT_EQ(first.pixelColor(r.center().x(), r.bottom()), QColor(Qt::red)) << c;
    }
    const QList<int> left = inkColumns(first, cell(0));
    const QList<int> number = inkColumns(first, cell(1));
    const QList<int> centre = inkColumns(first, cell(2));
    const QList<int> cut = inkColumns(first, cell(3));
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(number.isEmpty());
    ASSERT_FALSE(centre.isEmpty());
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_LE(qAbs(left.first() - (cell(0).left() + 4)), 2);
    EXPECT_LT(left.last(), cell(0).center().x());
    EXPECT_LE(qAbs(number.last() - (cell(1).right() - 4)), 2);
    EXPECT_GT(number.first(), cell(1).left() + 20);
    EXPECT_LE(qAbs((centre.first() + centre.last()) / 2 - cell(2).center().x()), 2);
    EXPECT_LE(cut.last(), cell(3).right() - 4);  // cut at the margin, not painted past it

    view->viewport()->repaint();
    EXPECT_EQ(view->viewport()->grab().toImage(), first);
}
