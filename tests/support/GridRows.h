#pragma once
#include "framework/grid/DataGrid.h"
#include <QList>
#include <QStringList>

// The rows of a grid as their shown texts, the given columns of each joined by "|".
inline QStringList shownRows(const DataGrid* grid, const QList<int>& columns) {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c : columns) cells.append(grid->shownText(r, c));
        rows.append(cells.join(u'|'));
    }
    return rows;
}
