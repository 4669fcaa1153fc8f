/*
 * Collects SQL fragments and their values side by side, so that the text from sql() and the
 * parameters set by bindTo() match. Each fragment starts with " AND ", so the statement must
 * already have a condition before it.
 */
#include "framework/data/QueryConditions.h"
#include "framework/data/SqlQuery.h"

QueryConditions& QueryConditions::given(const QString& value, const QString& fragment, const QString& name) {
    if (value.isEmpty()) return *this;
    m_sql += QStringLiteral(" AND ") + fragment;
    return bind(name, value);
}

QueryConditions& QueryConditions::period(const QString& column, const QString& from, const QString& to,
                                         const QString& fromName, const QString& toName) {
    if (!from.isEmpty() && !to.isEmpty()) {
        m_sql += QStringLiteral(" AND %1 BETWEEN :%2 AND :%3").arg(column, fromName, toName);
        return bind(fromName, from).bind(toName, to);
    }
    // With one bound empty, given() skips that side: from "20240101" alone leaves " AND D >=
    // :SALE_DATE_FROM" for column D.
    given(from, QStringLiteral("%1 >= :%2").arg(column, fromName), fromName);
    return given(to, QStringLiteral("%1 <= :%2").arg(column, toName), toName);
}

QueryConditions& QueryConditions::always(const QString& fragment) {
    m_sql += QStringLiteral(" AND ") + fragment;
    return *this;
}

QueryConditions& QueryConditions::bind(const QString& name, const QVariant& value) {
    m_values.append({name, value});
    return *this;
}

void QueryConditions::bindTo(SqlQuery& query) const {
    for (const auto& [name, value] : m_values) query.setParam(name, value);
}
