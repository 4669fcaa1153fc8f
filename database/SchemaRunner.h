#pragma once
#include <QString>
#include <QStringList>

class Database;

// Creates the program's tables and loads the demo data from the SQL texts compiled into the
// program (database/schema and database/demo). The same text runs on SQLite and PostgreSQL.
namespace SchemaRunner {
// Every schema file, in file-name order, then the tables of the foreign schemas (one file each
// under schema/foreign, named after its schema: RFGATE.sql creates RFGATE.GATELOG, ...).
void createSchema(Database& db);
void loadDemoData(Database& db);    // every demo file, in file-name order, in one transaction
void runScript(Database& db, const QString& text);
// Statements of a script: split at ";" ending a line, outside quotes; "--" comment lines dropped.
QStringList splitStatements(const QString& text);
}  // namespace SchemaRunner
