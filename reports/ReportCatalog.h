#pragma once
#include "framework/data/SqlText.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The reports the service answers: one definition per report name, each with the values its
// parameter string carries (in that order), the query that computes it and the columns it
// prints.
namespace Reports {

enum class ParamKind {
    Date,     // "yyyymmdd", required
    Text,     // any text; empty means all
    Number,   // digits; empty means all
    Choice,   // one of choices (empty only when listed)
    Ignored,  // carried but not used (the "[]" of a report without conditions)
};

struct Param {
    QString bind;   // the query's parameter name
    QString label;  // how the condition line names it
    ParamKind kind = ParamKind::Text;
    QStringList choices;
};

enum class ColumnKind {
    Text,    // as read
    Date,    // "yyyymmdd" shown "yyyy-mm-dd"
    Amount,  // whole number with thousands separators, right aligned; summed on the totals line
    Count,   // as Amount, but not summed (unit prices, rates, running stock)
};

struct Column {
    QString field;
    QString title;
    double width = 20;  // relative width; the columns share the page's width
    ColumnKind kind = ColumnKind::Text;
};

struct Definition {
    QString name;  // the report name, without ".mrd"
    QList<Param> params;
    QString sql;
    QList<Column> columns;
    // Values the query needs beyond the parameters, worked out from them (bound by name).
    std::function<void(const QStringList& values, NamedValues& binds)> extraBinds;

    // Totals are printed where the name says the report sums up (집계) or states (현황).
    bool hasTotals() const;
};

// Every report, by name; nullptr for a name the service does not know.
const Definition* find(const QString& name);
const QList<Definition>& all();

// Checks the values against the parameters; the reason (Korean) when they do not fit.
bool checkValues(const Definition& report, const QStringList& values, QString* error);
// The query's parameters from the values: empty text is bound as NULL, numbers as numbers.
NamedValues binds(const Definition& report, const QStringList& values);
// The condition line under the title: "조회기간 : 2024-06-01 ~ 2024-06-30   영업장 : 3001".
QString conditionLine(const Definition& report, const QStringList& values);

}  // namespace Reports
