#pragma once
#include "framework/data/SqlQuery.h"
#include "framework/data/SqlText.h"
#include <QStringList>

// What fixtures that add their rows per test share, taken in as a second base: a row of any
// table from named values, and a test's own values laid over a fixture's defaults.
struct TableRows {
    // One row of a table: the given columns, bound as parameters.
    static void insert(const QString& table, const NamedValues& values) {
        QStringList columns, params;
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            columns.append(it.key());
            params.append(u':' + it.key());
        }
        SqlQuery query;
        query.setSql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), params.join(u',')));
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) query.setParam(it.key(), it.value());
        query.execSql();
    }

    // The defaults, each given value in place of the default of its name.
    static NamedValues with(NamedValues defaults, const NamedValues& given) {
        for (auto it = given.constBegin(); it != given.constEnd(); ++it) defaults.insert(it.key(), it.value());
        return defaults;
    }
};
