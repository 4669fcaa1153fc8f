/*
 * Turns a compact table of column descriptions into grid columns, appended in the order given.
 */
#include "discounts/ListColumns.h"
#include "framework/grid/DataGrid.h"

using namespace Qt::StringLiterals;

void addListColumns(DataGrid* grid, std::initializer_list<ListColumn> columns, bool locked) {
    for (const ListColumn& c : columns) {
        GridColumn column(QLatin1String(c.field), QString::fromUtf8(c.title), c.width);
        if (locked) column.lock();
        column.bytes(0);
        if (c.count) column.align(Qt::AlignRight).type(GridDataType::Long).format(u"#,##0"_s);
        // A hidden column is still added, so it keeps its place in the column order.
        if (c.width == 0) column.hide();
        grid->addColumn(column);
    }
}
