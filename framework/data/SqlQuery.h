#pragma once
#include "framework/data/RecordSet.h"
#include "framework/data/SqlText.h"

class Database;

// A statement with named parameters on a connection (the shared one unless given another).
// open() reads the whole result into the record set; execSql() runs a statement that returns
// no rows. Empty text binds as NULL.
class SqlQuery : public RecordSet {
public:
    explicit SqlQuery(Database* db = nullptr) : m_db(db) {}

    void setSql(const QString& sql);
    const QString& sql() const { return m_sql; }
    bool hasSql() const { return !m_sql.trimmed().isEmpty(); }
    const QStringList& paramNames() const { return m_paramNames; }

    // Sets the parameter of that name (any case); throws DbError when the statement has none.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return m_values.value(name.toUpper()); }
    void clearParams() { m_values.clear(); }

    void open();     // throws DbError
    int execSql();   // rows affected; throws DbError
    void close();    // forgets the records

    Database& database() const;

private:
    Database* m_db;
    QString m_sql;
    QStringList m_paramNames;
    NamedValues m_values;
};
