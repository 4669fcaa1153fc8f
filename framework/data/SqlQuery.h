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

    // The statement lists its rows of the main database in the order of `field` first, a text
    // that the parameters `fromParam` and `toParam` bound from both sides (BETWEEN), given as
    // dates ("yyyyMMdd"). On an SQLite file a range of some weeks is then read in parts at once,
    // each on a connection of its own, and the parts joined in order: the same records, sooner.
    void setReadInParts(const QString& field, const QString& fromParam, const QString& toParam);

    void open();     // throws DbError
    int partsRead() const { return m_partsRead; }  // of the last open(); 0: read at once
    int execSql();   // rows affected; throws DbError
    void close();    // forgets the records

    Database& database() const;

private:
    bool openInParts();

    Database* m_db;
    QString m_partField;
    QString m_partFrom;
    QString m_partTo;
    int m_partsRead = 0;
    QString m_sql;
    QStringList m_paramNames;
    NamedValues m_values;
};
