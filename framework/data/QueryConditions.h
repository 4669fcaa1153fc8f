#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class SqlQuery;

// The conditions of a report query whose values may be left empty ("empty means all", an empty
// period bound leaves that side open). Each condition is a fixed fragment of the statement that
// is joined only when its value is given, and its value is then bound by name: a search reads
// no more of the ledger than its given conditions allow (the indexes serve the period and the
// outlet), and nothing typed ever becomes part of the text.
class QueryConditions {
public:
    // " AND <fragment>", binding :<name> to value, when the value is not empty.
    QueryConditions& given(const QString& value, const QString& fragment, const QString& name);
    // A period on the column: "BETWEEN" both bounds, or one side alone, or nothing.
    QueryConditions& period(const QString& column, const QString& from, const QString& to,
                            const QString& fromName = QStringLiteral("SALE_DATE_FROM"),
                            const QString& toName = QStringLiteral("SALE_DATE_TO"));
    // " AND <fragment>" whatever the values (bind its values with bind()).
    QueryConditions& always(const QString& fragment);
    // A value the statement always binds (a fixed fragment of its own text).
    QueryConditions& bind(const QString& name, const QVariant& value);

    // The joined fragments, each as " AND ...".
    QString sql() const { return m_sql; }
    // Binds the values of the joined fragments and the fixed ones.
    void bindTo(SqlQuery& query) const;

private:
    QString m_sql;
    QList<QPair<QString, QVariant>> m_values;
};
