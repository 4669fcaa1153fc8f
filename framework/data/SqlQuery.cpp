#include "framework/data/SqlQuery.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QSqlQuery>

void SqlQuery::setSql(const QString& sql) {
    close();
    m_sql = sql;
    m_paramNames = parseNamedSql(sql).names;
    NamedValues kept;
    for (const QString& n : m_paramNames)
        if (m_values.contains(n)) kept.insert(n, m_values.value(n));
    m_values = kept;
}

void SqlQuery::setParam(const QString& name, const QVariant& value) {
    const QString key = name.toUpper();
    if (!m_paramNames.contains(key))
        throw DbError(QStringLiteral("매개변수 '%1'을(를) 찾을 수 없습니다.").arg(name));
    m_values.insert(key, value);
}

Database& SqlQuery::database() const { return Database::require(m_db); }

void SqlQuery::open() {
    close();
    QSqlQuery q = database().run(m_sql, m_values, true);
    loadFrom(q);
}

int SqlQuery::execSql() {
    close();
    QSqlQuery q = database().run(m_sql, m_values, true);
    return q.numRowsAffected();
}

void SqlQuery::close() {
    clear();
    setActive(false);
}
