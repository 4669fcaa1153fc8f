#pragma once
#include "framework/data/Database.h"
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

// Every row a statement gives, each value as text: a number as a number with two decimals (the
// engines type a sum of sums apart from a sum), NULL as "<null>". For comparing two statements
// that must give the same rows.
inline QList<QStringList> statementRows(Database& db, const QString& sql, const NamedValues& binds) {
    QList<QStringList> rows;
    QSqlQuery q = db.run(sql, binds);
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            bool number = false;
            const double d = v.toString().toDouble(&number);
            row << (v.isNull() ? QStringLiteral("<null>") : number ? QString::number(d, 'f', 2) : v.toString());
        }
        rows << row;
    }
    return rows;
}
