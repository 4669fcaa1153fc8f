#pragma once
#include "framework/data/SqlText.h"
#include <QString>

// What the user is told of a failure the driver or the database server reported: a Korean
// description of the kind of failure, never the driver's or the server's own text, which comes
// in English and may quote the statement (it is kept as the error's detail). code is the
// server's SQLSTATE on PostgreSQL and the result code on SQLite; text is the driver's text.
QString describeDriverError(DbDriver driver, const QString& code, const QString& text);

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
