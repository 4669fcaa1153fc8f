#pragma once
#include "framework/data/SqlText.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>

class QSqlQuery;
class DbError;
struct sqlite3;

// Where the one connection goes: an SQLite file or a PostgreSQL server.
struct ConnectionSettings {
    DbDriver driver = DbDriver::SQLite;
    QString database;  // SQLite: file path; PostgreSQL: database name
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString schema;  // PostgreSQL only: search path set after connecting (tests use it)
    // PostgreSQL only: the foreign schemas of this connection are named with this prefix
    // ("t_12_34_" keeps RFGATE as t_12_34_RFGATE); empty: under their own names.
    QString foreignSchemaPrefix;
    // Tables without which the connection is of no use (the program's start-up names them): a
    // database that lacks one, an empty one or another program's, is refused on opening, before
    // anything is attached to it. Empty: nothing is checked.
    QStringList requiredTables;
};

// Reads "postgresql://user@host:port/dbname" (user and port optional). False when not one.
bool parsePostgresAddress(const QString& address, ConnectionSettings& settings);
// A database address as it may be shown: a password it carries ("postgresql://user:secret@…")
// is replaced by "***".
QString addressWithoutPassword(const QString& address);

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

    // Throws DbError; does nothing when already open. A connection found lost is opened anew
    // here, but never while a transaction is active: that transaction is gone with the old
    // session, so the caller must roll back first. A connection that opens but cannot be used
    // (a file that is no database, required tables missing) is closed again and refused.
    void open();
    void close();
    bool isOpen() const;

    bool inTransaction() const { return m_inTransaction; }
    // When a transaction on SQLite takes the database's write lock. AtStart (every transaction
    // that may write): a second writer waits for it (up to kSqliteBusyTimeoutMs) before its first
    // statement, as it would for a first write, where a transaction that had read before it wrote
    // could not wait for another writer and would be refused at once; it holds the databases
    // attached to the connection too. AtFirstWrite: a transaction that only reads never takes it
    // and keeps no writer waiting before it reads. PostgreSQL begins either alike.
    enum class WriteLock { AtStart, AtFirstWrite };
    void startTransaction(WriteLock lock = WriteLock::AtStart);  // throws DbError when one is active
    void commit();
    void rollback();  // never throws; does nothing without a transaction; drops a lost connection

    // Runs a statement without parameters (DDL, pragmas); throws DbError.
    void execRaw(const QString& sql);

    // Runs a statement with named parameters bound from values (a missing name binds NULL);
    // the caller steps through the result. Throws DbError. Outside a transaction, a session the
    // server ended while it was idle (a restart) is replaced and the statement run again, when
    // it had not run yet or only reads.
    QSqlQuery run(const QString& sql, const NamedValues& values, bool forwardOnly = true);

    QSqlDatabase& qt() { return m_db; }
    // The engine's own handle under an open SQLite connection; null for PostgreSQL.
    sqlite3* sqliteHandle();
    // How long an SQLite connection waits for a lock another one holds before it fails.
    static constexpr int kSqliteBusyTimeoutMs = 10000;

    // Sees every statement as it goes to the server, with the values bound to it in order (the
    // benchmarks replay a screen's statements bare). Empty: nothing is observed.
    using StatementObserver = std::function<void(const QString& sql, const QList<QVariant>& bound)>;
    void setStatementObserver(StatementObserver observer) { m_observer = std::move(observer); }
    // Shows the observer a statement that run() would send, when it is read another way (on
    // connections of its own).
    void observe(const QString& sql, const NamedValues& values) const;

    // Schemas of other systems that statements name before their tables ("RFGATE.GATELOG").
    // On SQLite each is a database attached under its name whenever the connection opens: a
    // file beside the main one (attachedFile), or in memory beside an in-memory database. On
    // PostgreSQL each is a schema, named with the settings' foreignSchemaPrefix; statements
    // are given that name before they run. The database's schema files register the names.
    static void setForeignSchemas(const QStringList& names);
    static QStringList foreignSchemas();
    // The name a foreign schema has on this connection.
    QString foreignSchemaName(const QString& name) const;
    // The file of a foreign schema's database beside an SQLite file: "demo.db" keeps RFGATE in
    // "demo_RFGATE.db"; an in-memory database keeps it in memory.
    static QString attachedFile(const QString& mainFile, const QString& schema);

    // The connection every query and procedure uses unless given another one.
    static Database* shared();
    static void setShared(Database* db);
    // shared(), throwing DbError when there is none.
    static Database& require(Database* preferred = nullptr);

    // The text shown when the server connection was lost, before the server's own words.
    static QString connectionLostText();

private:
    void attachForeignSchemas();
    void requireTables();
    void ensureOpen();
    bool begin(WriteLock lock, QSqlError& error);
    DbError describedError(const QSqlError& error) const;
    DbError failure(const QSqlError& error);
    QSqlQuery runOnce(const QString& text, const ParsedSql& parsed, const NamedValues& values, bool forwardOnly,
                      bool& executing);
    bool isConnectionLoss(const QSqlError& error) const;
    void dropConnection();
    QString localSql(const QString& sql) const;
    QString render(const ParsedSql& parsed, const NamedValues& values, QList<QVariant>& bound) const;

    ConnectionSettings m_settings;
    QString m_name;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
    StatementObserver m_observer;
    bool m_lost = false;  // the session died; reopened by the next action outside a transaction
    QString m_lostReason;
    bool m_opening = false;  // the connection is being made and checked (open())
};
