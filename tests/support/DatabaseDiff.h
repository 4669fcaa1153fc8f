#pragma once
#include "framework/data/Database.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// What a save did to the whole database: a snapshot of every table (the program's own, the
// other modules' and the foreign schemas') before an action, compared with the database after
// it, row by row and column by column.
//
//   DatabaseSnapshot before(db());
//   ... the clerk's action ...
//   const DatabaseDiff diff = before.changes();
//   EXPECT_EQ(diff.report(), QString(...)) or diff.tables(), diff.rows(u"JB010MS"_s), ...
//
// Rows are matched by their table's primary key (a table without one by the whole row). Values
// compare as the database holds them: a NULL is not an empty text, a number is compared as a
// number (38721.75 is neither 38722 nor 38721.750), text as text. Masked columns (by name, in
// any table: the audit times by default) are compared too, but their values are printed as "*",
// so that an expectation need not name a clock.
struct DiffValue {
    bool null = true;
    QString text;  // numbers in their shortest exact decimal form
    bool operator==(const DiffValue& o) const { return null == o.null && text == o.text; }
    bool operator!=(const DiffValue& o) const { return !(*this == o); }
};

struct ColumnChange {
    QString column;
    DiffValue before;
    DiffValue after;
};

struct RowDiff {
    enum Kind { Added, Removed, Changed };
    Kind kind = Changed;
    QString table;    // upper case, "RFGATE.GATELOG" for a foreign schema's table
    QString key;      // "COL=value, COL=value" of the primary key (every column without one)
    QList<ColumnChange> columns;  // Changed: the columns that differ; Added/Removed: every non-NULL column

    // The value after the action (Added, Changed) or before it (Removed); nullopt when the
    // column is not listed.
    std::optional<DiffValue> value(const QString& column) const;
    QStringList columnNames() const;
};

class DatabaseDiff {
public:
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QList<RowDiff>& rows() const { return m_rows; }
    QList<RowDiff> rows(const QString& table) const;
    // "TABLE +added ~changed -removed" for every table that differs, sorted: "JB010MH +1; JB010MS ~1".
    QString summary() const;
    // Every difference, a line each, tables and keys sorted:
    //   ~ JB010MS [UPJANG_CODE=3001, MENU_CODE=30000001] MENU_NAME: '김치찌개' -> '된장찌개'; U_DATE: * -> *
    //   + JB010MH [...] COL=value, COL=NULL ...
    //   - JB011MS [...] ...
    QString report() const;
    // The report without the tables named (for actions that also write a log the test does not judge).
    DatabaseDiff without(const QStringList& tables) const;

    void append(const RowDiff& row) { m_rows.append(row); }
    void setMasked(const QSet<QString>& masked) { m_masked = masked; }

private:
    QString text(const QString& column, const DiffValue& v) const;
    QList<RowDiff> m_rows;
    QSet<QString> m_masked;
};

// Change capture for large test databases (the demo): triggers on every table write each row's
// image before and after a change into a log, so that a snapshot costs nothing and a difference
// reads only what changed. A snapshot of a database with capture installed uses it by itself.
namespace DatabaseCapture {
void install(Database& db);
bool installed(Database& db);
}  // namespace DatabaseCapture

class DatabaseSnapshot {
public:
    // The audit columns whose values are printed as "*".
    static QStringList defaultMasked();

    // Reads every table of the database now (inside the caller's transaction, if any), or, with
    // change capture installed, marks where the capture log stands.
    explicit DatabaseSnapshot(Database& db, const QStringList& masked = defaultMasked());

    // What differs between this snapshot and the database now.
    DatabaseDiff changes() const;
    // What differs between this snapshot and a later one (full snapshots only).
    DatabaseDiff to(const DatabaseSnapshot& after) const;

    QStringList tables() const { return m_tables.keys(); }
    qsizetype rowCount(const QString& table) const;  // full snapshots only

    struct Table {
        QString sql;               // how a statement names it on this connection
        QString schema;            // PostgreSQL: the schema's real name; SQLite: "main" or the attached name
        QString name;              // as the catalog spells it
        QStringList columns;       // upper case, in the table's order
        QList<bool> numeric;       // per column
        QList<int> keyColumns;     // indexes into columns; empty: the whole row is the key
        QMap<QString, QList<DiffValue>> rows;  // full snapshots: by key text
    };

    Table table(const QString& shown) const;
    // The tables and their columns and keys, without their rows.
    static DatabaseSnapshot catalogOf(Database& db);

private:
    struct CatalogOnly {};
    DatabaseSnapshot(Database& db, CatalogOnly) : m_db(&db) { readCatalog(db); }
    void readCatalog(Database& db);
    void readRows(Database& db);
    DatabaseDiff captured() const;
    Database* m_db;
    QStringList m_masked;
    QMap<QString, Table> m_tables;  // by shown name: "JB010MS", "RFGATE.GATELOG"
    bool m_capture = false;
    QMap<QString, qint64> m_marks;  // capture: the last log entry per log table
};
