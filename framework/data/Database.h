#pragma once
#include "framework/data/SqlText.h"
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// Where the one connection goes: an SQLite file or a PostgreSQL server.
struct ConnectionSettings {
    DbDriver driver = DbDriver::SQLite;
    QString database;  // SQLite: file path; PostgreSQL: database name
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString schema;  // PostgreSQL only: search path set after connecting (tests use it)
};

// Reads "postgresql://user@host:port/dbname" (user and port optional). False when not one.
bool parsePostgresAddress(const QString& address, ConnectionSettings& settings);

// The connection wrapper. The data module owns the one instance the program uses (shared());
// tests make their own. Transactions are tracked here so that callers can start one only when
// none is active.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void setSettings(const ConnectionSettings& settings) { m_settings = settings; }
    const ConnectionSettings& settings() const { return m_settings; }
    DbDriver driver() const { return m_settings.driver; }

    void open();  // throws DbError; does nothing when already open
    void close();
    bool isOpen() const;

    bool inTransaction() const { return m_inTransaction; }
    void startTransaction();  // throws DbError when one is active
    void commit();
    void rollback();  // never throws; does nothing without a transaction

    // Runs a statement without parameters (DDL, pragmas); throws DbError.
    void execRaw(const QString& sql);

    // Runs a statement with named parameters bound from values (a missing name binds NULL);
    // the caller steps through the result. Throws DbError.
    QSqlQuery run(const QString& sql, const NamedValues& values, bool forwardOnly = true);

    QSqlDatabase& qt() { return m_db; }

    // The connection every query and procedure uses unless given another one.
    static Database* shared();
    static void setShared(Database* db);
    // shared(), throwing DbError when there is none.
    static Database& require(Database* preferred = nullptr);

private:
    ConnectionSettings m_settings;
    QString m_name;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
};
