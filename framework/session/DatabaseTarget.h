#pragma once
#include "framework/data/Database.h"

// The database the launcher's first parameter names:
//  - a path ending in ".db": an SQLite file, relative to the program folder;
//  - "postgresql://host:port/dbname": a PostgreSQL server;
//  - otherwise an alias, a section of Databases.ini in the program folder with the keys
//    Driver (SQLite or PostgreSQL), Host, Port and Database.
// User and password are not part of it. Throws DbError when the parameter names no database.
ConnectionSettings databaseTarget(const QString& parameter, const QString& programFolder);
