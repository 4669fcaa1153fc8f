#pragma once
#include "framework/data/Database.h"

// The database the launcher's first parameter names:
//  - a path ending in ".db": an SQLite file, relative to the program folder;
//  - "postgresql://host:port/dbname": a PostgreSQL server;
//  - otherwise an alias, a section of Databases.ini in the program folder with the keys
//    Driver (SQLite or PostgreSQL), Host, Port and Database.
// User and password are not part of it. Throws DbError when the parameter names no database.
ConnectionSettings databaseTarget(const QString& parameter, const QString& programFolder);

// The database a tool of the program is given on its command line (kavo_upgrade_db): the target
// as above, the user, and the password as the program takes it (PASS of VKUpdate.ini in the
// program folder, descrambled; the user when PASS is empty). An SQLite file that does not exist
// is refused rather than made. Throws DbError.
ConnectionSettings toolDatabase(const QString& parameter, const QString& user, const QString& programFolder);
