/*
 * Locks one number series within the caller's transaction, by a single statement chosen by the
 * driver.
 */
#include "framework/data/AdvisoryKey.h"
#include "framework/data/Database.h"
#include "framework/data/StoredProc.h"

void lockNumberSeries(ProcContext& p, qint32 lockClass, const QString& series, const QString& table) {
    if (p.db().driver() == DbDriver::PostgreSQL) {
        // pg_advisory_xact_lock returns void, so the outer SELECT gives scalar a plain 1.
        p.scalar(QStringLiteral("SELECT 1 FROM (SELECT pg_advisory_xact_lock(:CLASS, :KEY)) L"),
                 {{QStringLiteral("CLASS"), lockClass}, {QStringLiteral("KEY"), advisoryKey(series)}});
        return;
    }
    p.exec(QStringLiteral("DELETE FROM %1 WHERE 1 = 0").arg(table));
}
