#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class Database;

// What the program needs of a suite database beyond the tables it shares with the suite: the
// statements of database/schema/upgrade/upgrade.sql, compiled into the program. A new database
// gets them all after its tables (SchemaRunner::createSchema); an existing one is brought up to
// them by kavo_upgrade_db (upgrade()), which makes only what is missing and writes no row.
namespace SchemaUpgrade {

struct Step {
    enum Kind { Table, Column, Function, Index };
    Kind kind = Table;
    QString schema;          // a foreign schema ("RFGATE") for an index of its table; else empty
    QString table;           // upper case: the table made, altered or indexed
    QString name;            // upper case: the table, the column, the function or the index
    QStringList columns;     // an index's columns, upper case, without quotes
    bool unique = false;     // a unique index
    QString keyList;         // a unique index's key columns as the script writes them: "(A, B)"
    QString condition;       // a partial index's condition, without its WHERE; else empty
    QString statement;       // as the script writes it
    QString object() const;  // "JH010TA", "BB010MS.USE_DATE_FROM", "FN_ZA010MS_04", "IA010MS_UPJANG"
};

// The script's statements in order; throws DbError on a statement of another form.
const QList<Step>& steps();

// What a failure of the database can name when the script has not been run on it: its tables,
// its columns ("TABLE.COLUMN") and its functions (indexes are never missed, only slower).
QStringList missableObjects();

// Runs every statement on a database that has the tables but nothing of the script yet.
void createAll(Database& db);

// Makes what the database lacks, each step committed on its own, and says what it made
// ("JH010TA 테이블을 만들었습니다.") through `report` as it goes; an index of a script's name whose
// columns or uniqueness differ from the script's is dropped and made anew; an index of a foreign
// schema's table that the database does not have is left out (and said so). A unique index that
// rows already stored break is not made: the other steps are still made, and then DbError names
// the rows that share a key. Returns the number of steps that changed something. Throws DbError
// (naming the statement) when a step fails; the steps before it stay made, and a second run
// takes up from there.
int upgrade(Database& db, const std::function<void(const QString&)>& report = {});

}  // namespace SchemaUpgrade
