#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

class Database;

// Creates the program's tables and loads the demo data from the SQL texts compiled into the
// program (database/schema and database/demo). The same text runs on SQLite and PostgreSQL.
namespace SchemaRunner {
// Every schema file, in file-name order, then the tables of the foreign schemas (one file each
// under schema/foreign, named after its schema: RFGATE.sql creates RFGATE.GATELOG, ...): the
// tables the module shares with the suite, as a suite database has them.
void createSuiteTables(Database& db);
// The suite's tables and what the program adds to them (SchemaUpgrade): a new database.
void createSchema(Database& db);
// Every demo file, in file-name order, in one transaction, laid around the day given (see
// shiftDemoDates); an invalid day lays it around the base day.
void loadDemoData(Database& db, const QDate& today = QDate());
// The demo files are written around one day: the base day, or the day a file names in a comment
// line "-- Demo day: yyyymmdd". Loading around another day moves every date of the text by the
// days between: "yyyymmdd" and "yyyy-mm-dd" of the years 2024 to 2030 (other years, such as
// birth dates and the open ends 20000101 and 99991231, stay), "{MONTH:yyyymm01}" to the first of
// the month it comes nearest to and "{YEAR:yyyy}" by the whole years nearest.
QDate demoBaseDay();
QString shiftDemoDates(const QString& text, const QDate& anchor, const QDate& today);
void runScript(Database& db, const QString& text);
// Statements of a script: split at ";" ending a line, outside quotes; "--" comment lines dropped.
QStringList splitStatements(const QString& text);
// SQLite names an attached database's index, not its table: "CREATE INDEX X ON RFGATE.T (...)"
// is written there as "CREATE INDEX RFGATE.X ON T (...)". Other statements stay as they are.
QString sqliteForeignIndex(const QString& statement);
}  // namespace SchemaRunner
