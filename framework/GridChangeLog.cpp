/*
 * Finds logged rows by a linear search on their row number, which an exact comparison of doubles
 * can do because the numbers are whole counts.
 */
#include "framework/GridChangeLog.h"

int GridChangeLog::columnIndex(const QString& title) const {
    if (title.isEmpty()) return -1;
    for (int c = 0; c < m_titles.size(); ++c)
        if (m_titles[c].compare(title, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

int GridChangeLog::indexOf(double rowId) const {
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].rowId == rowId) return i;
    return -1;
}

void GridChangeLog::put(const Row& row) {
    const int at = indexOf(row.rowId);
    // Replacing in place keeps the row's first position in the save order.
    if (at >= 0) m_rows[at] = row;
    else m_rows.append(row);
}

void GridChangeLog::remove(double rowId) {
    const int at = indexOf(rowId);
    if (at >= 0) m_rows.removeAt(at);
}
