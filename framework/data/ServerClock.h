#pragma once
#include "framework/data/SqlText.h"

// The database's current time to the second, as an SQL expression, for the audit columns the
// database itself stamps: on SQLite the local time, in the text a stored timestamp has.
inline QString serverNowSql(DbDriver driver) {
    return driver == DbDriver::SQLite ? QStringLiteral("datetime('now', 'localtime')")
                                      : QStringLiteral("LOCALTIMESTAMP(0)");
}

// The database's current date as "yyyymmdd" text, as an SQL expression.
inline QString serverTodaySql(DbDriver driver) {
    return driver == DbDriver::SQLite ? QStringLiteral("strftime('%Y%m%d', 'now', 'localtime')")
                                      : QStringLiteral("TO_CHAR(LOCALTIMESTAMP, 'YYYYMMDD')");
}
