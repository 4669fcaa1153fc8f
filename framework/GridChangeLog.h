#pragma once
#include "framework/grid/GridTypes.h"
#include <QList>
#include <QStringList>

// The rows a grid-editing screen changed since its last load or save, in the order they were
// first logged: each row's cells as text (one per grid column), its edit state and its row
// number (RowID). The columns of the query's fields are titled "A" + field name, which is how
// the parameters of the save procedure find their values; the other columns have no title.
class GridChangeLog {
public:
    struct Row {
        double rowId = 0;
        RowState state = RowState::None;
        QStringList cells;
    };

    void setColumnTitles(const QStringList& titles) { m_titles = titles; }
    const QStringList& columnTitles() const { return m_titles; }
    int columnIndex(const QString& title) const;  // without regard to case; -1 when none

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const Row& row(int index) const { return m_rows.at(index); }
    int indexOf(double rowId) const;  // -1 when the row is not logged

    // Logs the row: replaces the logged row of the same number, or appends it.
    void put(const Row& row);
    void remove(double rowId);
    void clear() { m_rows.clear(); }  // the rows; the columns stay

private:
    QStringList m_titles;
    QList<Row> m_rows;
};
