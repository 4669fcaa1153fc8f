#pragma once
#include "framework/data/SqlQuery.h"
#include <QStringList>

// The rows a statement gives on the shared connection, each as its columns joined by "|".
inline QStringList queryRows(const QString& sql) {
    SqlQuery q;
    q.setSql(sql);
    q.open();
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < q.fieldCount(); ++c) cells.append(q.cellText(r, c));
        out.append(cells.join(u'|'));
    }
    return out;
}
