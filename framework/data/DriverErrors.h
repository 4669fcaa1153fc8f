#pragma once
#include "framework/data/SqlText.h"
#include <QString>

// What the user is told of a connection the driver could not make or keep: a Korean description
// of the kind of failure, never the driver's or the server's own text, which comes in English
// and may quote the statement (it is kept as the error's detail). code is the server's SQLSTATE
// on PostgreSQL and the result code on SQLite; text is the driver's text.
QString describeDriverError(DbDriver driver, const QString& code, const QString& text);

// What the user is told of a statement the database refused: the database's own message, and
// above it, on a line of its own, the Korean description of a known cause. A failure of no
// known kind shows the database's message alone.
QString describeStatementFailure(DbDriver driver, const QString& code, const QString& text);

// The database's own message in a driver's text: its first line, without the statement the
// further lines may quote and without the SQLSTATE the driver appends.
QString databaseMessage(const QString& text);

// The first line of every lost-connection message, and the whole message.
QString lostConnectionText();
QString connectionLostDescription();

// True when the failure names a table or column the database does not have.
bool isMissingTableError(DbDriver driver, const QString& code, const QString& text);

// The objects the program adds to a suite database with kavo_upgrade_db (its tables, its
// columns as "TABLE.COLUMN" and its functions), given by the database layer. A failure that names
// one of them is described as that object missing, with the command that adds it.
void setUpgradeObjects(QStringList (*objects)());

// That description, or empty when the failure names no such object.
QString missingUpgradeObjectText(DbDriver driver, const QString& code, const QString& text);
