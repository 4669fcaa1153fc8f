#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class DbDriver { SQLite, PostgreSQL };

// Parameter values by upper-case name.
using NamedValues = QHash<QString, QVariant>;

// A statement written with named parameters (:NAME). A name may appear several times; every
// occurrence takes the same value. Names are matched without regard to case, as on the
// original database.
struct ParsedSql {
    QStringList names;    // distinct names in upper case, in order of first appearance
    QStringList pieces;   // the text around the placeholders: one more piece than refs
    QList<int> refs;      // for each placeholder in order, its index in names

    // SQLite: "?" at every occurrence, bound in occurrence order. PostgreSQL: "$n" per name,
    // cast to the type of its value (pgTypes[n-1]) so that the server never has to guess
    // ("$1 IS NULL" has no type of its own).
    QString render(DbDriver driver, const QStringList& pgTypes = {}) const;
};

ParsedSql parseNamedSql(const QString& sql);

// The statement with each optional condition "(:NAME IS NULL OR <condition>)" settled by the value
// NAME is bound with: "(1 = 1)" when the value is empty, the condition alone when one is given;
// and "(:NAME IS NOT NULL OR <condition>)" the other way round. Either way it means what it
// meant, but the database sees a plain condition it can serve from an index, and what a search
// reads is what its given values ask for. Values are never put into the text.
QString settleOptionalConditions(const QString& sql, const NamedValues& values);

// The value a parameter is bound with: empty text and invalid values become a text NULL; a
// null of another type keeps its type.
QVariant boundValue(const QVariant& value);

// The statement with each schema name of the map (upper case, followed by a dot: "RFGATE.GATELOG")
// replaced by the name it maps to; quoted text, quoted names and comments are left alone.
QString renameSchemas(const QString& sql, const QHash<QString, QString>& schemas);

// The PostgreSQL type a bound value is cast to: text, integer, bigint, double precision,
// timestamp, date, bytea or boolean.
QString pgTypeOf(const QVariant& value);
