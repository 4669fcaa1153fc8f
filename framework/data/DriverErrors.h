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
