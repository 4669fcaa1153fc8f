#pragma once
#include "framework/GridEditScreen.h"
#include "framework/grid/DataGrid.h"
#include <QStringList>

// The rows of a grid-editing screen's change log that its grid does not show as they are
// logged, each as its cells joined by "|": a changed or new row that no row of rgrGrid carries
// under its number with the same cells, or a deletion of a row the grid shows again. A save
// would send them although the clerk no longer sees them; empty when log and grid agree.
inline QStringList loggedRowsNotShown(const GridEditScreen& screen) {
    const DataGrid& grid = *screen.rgrGrid;
    const int rowIdColumn = grid.columnIndex(QStringLiteral("RowID"));
    const auto cellsOf = [&](int row, bool withRowId) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c) cells.append(withRowId || c != rowIdColumn ? grid.cellText(row, c) : QString());
        return cells;
    };
    QStringList unseen;
    for (int i = 0; i < screen.changeLog.rowCount(); ++i) {
        const GridChangeLog::Row& logged = screen.changeLog.row(i);
        bool agrees = logged.state == RowState::Deleted;
        for (int r = 0; r < grid.rowCount(); ++r) {
            if (logged.state == RowState::Deleted) {
                QStringList cells = logged.cells;
                if (rowIdColumn >= 0 && rowIdColumn < cells.size()) cells[rowIdColumn].clear();
                if (cellsOf(r, false) == cells) agrees = false;  // deleted, and shown again
            } else if (grid.hasRowId(r) && grid.rowId(r) == logged.rowId && cellsOf(r, true) == logged.cells) {
                agrees = true;
            }
        }
        if (!agrees) unseen.append(logged.cells.join(u'|'));
    }
    return unseen;
}
