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
    Date,     // "yyyymmdd" as typed (compared as text, so "20270230" reads up to 28 February); required
    Text,     // any text; empty means all
    Number,   // digits; empty means all
    Choice,   // one of choices (empty only when listed)
    Ignored,  // carried but not used (the "[]" of a report without conditions)
    Pattern,  // a LIKE pattern ("%name%"); empty means all
    Key,      // the text the report is about (a coupon master's number), required
};

struct Param {
    QString bind;   // the query's parameter name
    QString label;  // how the condition line names it
    ParamKind kind = ParamKind::Text;
    QStringList choices;
    QStringList captions = {};  // how the condition line names each choice (same order); empty: as sent
};

enum class ColumnKind {
    Text,    // as read
    Date,    // "yyyymmdd" shown "yyyy-mm-dd"
    Amount,  // whole number with thousands separators, right aligned; summed on the totals line
    Count,   // as Amount, but not summed (unit prices, rates)
    Balance, // a running stock: as Amount; the totals line shows the last row's
    Masked,  // a card or identity number: only its first and last four digits shown
};

struct Column {
    QString field;
    QString title = {};
    double width = 20;  // relative width; the columns share the page's width
    ColumnKind kind = ColumnKind::Text;
};

// A remark printed under the rows when a column of some row is below zero.
struct NegativeNote {
    QString field;
    QString text;
};

struct Definition {
    QString name;  // the report name, without ".mrd"
    QList<Param> params;
    QString sql;
    QList<Column> columns;
    // Values the query needs beyond the parameters, worked out from them (bound by name).
    std::function<void(const QStringList& values, NamedValues& binds)> extraBinds;
    QString title = {};      // the printed title; the name when empty
    QString programId = {};  // the screen or viewer window that opens the report, printed in the footer
    // Rows listed in groups of this field (a day, a menu): a subtotal after each group of two or
    // more rows.
    QString subtotalField = {};
    NegativeNote negativeNote = {};

    QString printedTitle() const { return title.isEmpty() ? name : title; }
    // A report with amount or quantity columns ends with a totals line.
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
