#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/DriverErrors.h"
#include "framework/data/SqliteLocks.h"
#include <QAtomicInt>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <mutex>
#include <sqlite3.h>

namespace {

Database* g_shared = nullptr;

QStringList& foreignSchemaList() {
    static QStringList names;
    return names;
}
QAtomicInt g_connectionCounter;

QString errorText(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    if (text.startsWith(QLatin1String("ERROR:"))) text = text.mid(6).trimmed();
    if (text.startsWith(QLatin1String("FATAL:"))) text = text.mid(6).trimmed();
    return text;
}

// FN_ZA010MS_04: the suite's reader of a personal-data column. This module keeps such columns as
// they are to be shown, so the value is read as it stands.
void personalData(sqlite3_context* context, int, sqlite3_value** values) { sqlite3_result_value(context, values[0]); }

// The suite's database functions the module's statements call, on an SQLite connection (a
// PostgreSQL database has them as functions of its own; see the schema).
void addSuiteFunctions(sqlite3* connection) {
    if (!connection) return;
    sqlite3_create_function(connection, "FN_ZA010MS_04", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, personalData,
                            nullptr, nullptr);
}

// The server refused a connection because it has no slot left (SQLSTATE 53300). The driver
// gives no code for a refused connection, only the server's text.
bool isTooManyConnections(const QString& text) {
    return text.contains(QLatin1String("too many clients")) ||
           text.contains(QLatin1String("too many connections")) ||
           text.contains(QLatin1String("connection slots are reserved"));
}

}  // namespace

bool parsePostgresAddress(const QString& address, ConnectionSettings& settings) {
    if (!address.startsWith(QLatin1String("postgresql://")) && !address.startsWith(QLatin1String("postgres://")))
        return false;
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty()) return false;
    settings.driver = DbDriver::PostgreSQL;
    settings.host = url.host();
    settings.port = url.port(5432);
    settings.database = url.path().mid(1);
    if (!url.userName().isEmpty()) settings.user = url.userName();
    if (!url.password().isEmpty()) settings.password = url.password();
    return !settings.database.isEmpty();
}

QString addressWithoutPassword(const QString& address) {
    const qsizetype scheme = address.indexOf(QLatin1String("://"));
    if (scheme < 0) return address;
    const qsizetype start = scheme + 3;
    const qsizetype at = address.lastIndexOf(u'@');
    if (at < start) return address;
    const qsizetype colon = address.indexOf(u':', start);
    if (colon < 0 || colon > at) return address;
    return address.left(colon + 1) + QStringLiteral("***") + address.mid(at);
}

Database::Database() : m_name(QStringLiteral("kavo_%1").arg(g_connectionCounter.fetchAndAddRelaxed(1))) {}

Database::~Database() {
    close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    if (g_shared == this) g_shared = nullptr;
}

QString Database::connectionLostText() { return lostConnectionText(); }

// Classes 08 (connection exception) and 57P0x (the server shut the session down), or the
// driver's own report of a dead socket.
bool Database::isConnectionLoss(const QSqlError& error) const {
    if (m_settings.driver != DbDriver::PostgreSQL) return false;
    if (error.type() == QSqlError::ConnectionError) return true;
    const QString code = error.nativeErrorCode();
    if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P0"))) return true;
    if (!m_db.isOpen()) return true;
    const QString text = error.databaseText() + u' ' + error.driverText();
    return text.contains(QLatin1String("server closed the connection")) ||
           text.contains(QLatin1String("no connection to the server")) ||
           text.contains(QLatin1String("terminating connection")) ||
           text.contains(QLatin1String("connection to server was lost"));
}

// A statement the database refused is told with the database's own message (under a Korean line
// on a known cause); a connection that cannot be made or used only by the kind of failure. The
// driver's whole text stays as the detail.
DbError Database::describedError(const QSqlError& error) const {
    const QString text = errorText(error);
    const QString code = error.nativeErrorCode();
    return DbError(m_opening ? describeDriverError(m_settings.driver, code, text)
                             : describeStatementFailure(m_settings.driver, code, text),
                   code, text);
}

// The error of a failed statement. A lost session is remembered: inside a transaction every
// further statement is refused with the same reason until the caller rolls back; outside one
// the next action connects anew.
DbError Database::failure(const QSqlError& error) {
    if (!isConnectionLoss(error)) return describedError(error);
    const QString reason = errorText(error);
    m_lost = true;
    m_lostReason = reason;
    if (!m_inTransaction) dropConnection();
    const QString code = error.nativeErrorCode().isEmpty() ? QStringLiteral("08006") : error.nativeErrorCode();
    return DbError(connectionLostDescription(), code, reason);
}

void Database::dropConnection() {
    if (m_db.isValid() && m_db.isOpen()) m_db.close();
    m_lost = false;
}

void Database::ensureOpen() {
    if (m_lost) {
        if (m_inTransaction) throw DbError(connectionLostDescription(), QStringLiteral("08006"), m_lostReason);
        dropConnection();
    }
    if (!isOpen()) {
        if (m_inTransaction) throw DbError(connectionLostDescription(), QStringLiteral("08006"));
        open();
    }
}

void Database::open() {
    if (m_lost && !m_inTransaction) dropConnection();
    if (isOpen()) return;
    if (m_inTransaction) throw DbError(connectionLostDescription(), QStringLiteral("08006"));
    if (!m_db.isValid())
        m_db = QSqlDatabase::addDatabase(
            m_settings.driver == DbDriver::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_name);
    m_db.setDatabaseName(m_settings.database);
    if (m_settings.driver == DbDriver::PostgreSQL) {
        m_db.setHostName(m_settings.host);
        m_db.setPort(m_settings.port);
        m_db.setUserName(m_settings.user);
        m_db.setPassword(m_settings.password);
        m_db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        m_db.setConnectOptions(QString());  // the wait for locks is our own (waitForSqliteLocks)
    }
    if (m_settings.driver == DbDriver::SQLite) {
        // SQLite otherwise counts every allocation under one lock that all its connections share,
        // which keeps connections on several threads from reading at once. It can only be set
        // before the library starts, so before the first connection of the process.
        static std::once_flag unmetered;
        std::call_once(unmetered, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    }
    if (!m_db.open()) {
        const QSqlError error = m_db.lastError();
        const QString text = errorText(error);
        const QString code = isTooManyConnections(text) ? QStringLiteral("53300") : error.nativeErrorCode();
        throw DbError(describeDriverError(m_settings.driver, code, text), code, text);
    }
    m_inTransaction = false;
    m_opening = true;
    try {
        if (m_settings.driver == DbDriver::SQLite) {
            waitForSqliteLocks(sqliteHandle(), true);
            // LIKE compares case-sensitively, as on the original database.
            execRaw(QStringLiteral("PRAGMA case_sensitive_like = ON"));
            addSuiteFunctions(sqliteHandle());
            requireTables();
            attachForeignSchemas();
        } else {
            // The program's statements run for milliseconds to a second: compiling them to machine
            // code first (the server's JIT, which large cost estimates trigger) takes longer than that.
            execRaw(QStringLiteral("SET jit = off"));
            if (!m_settings.schema.isEmpty())
                execRaw(QStringLiteral("SET search_path TO \"%1\"").arg(QString(m_settings.schema).remove(u'"')));
            requireTables();
        }
    } catch (...) {
        // A connection that cannot be used is not left open for the program to go on with.
        m_opening = false;
        m_db.close();
        m_lost = false;
        throw;
    }
    m_opening = false;
}

void Database::requireTables() {
    for (const QString& table : m_settings.requiredTables) {
        QSqlQuery probe(m_db);
        if (probe.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE 1 = 0"))) continue;
        const DbError error = failure(probe.lastError());
        if (!isMissingTableError(m_settings.driver, error.sqlState(), error.detail())) throw error;
        throw DbError(QStringLiteral("'%1' 은(는) 영업장 관리 데이터베이스가 아닙니다.\r"
                                     "비어 있거나 다른 프로그램의 데이터베이스입니다. (%2 테이블이 없습니다.)")
                          .arg(m_settings.database, table),
                      error.sqlState(), error.detail());
    }
}

void Database::close() {
    if (m_db.isValid() && m_db.isOpen()) {
        if (m_inTransaction && !m_lost) m_db.rollback();
        m_db.close();
    }
    m_inTransaction = false;
    m_lost = false;
}

bool Database::isOpen() const { return m_db.isValid() && m_db.isOpen(); }

void Database::startTransaction(WriteLock lock) {
    if (m_inTransaction) throw DbError(QStringLiteral("트랜잭션이 이미 진행 중입니다."));
    ensureOpen();
    QSqlError error;
    if (!begin(lock, error)) {
        // A session that died while idle shows only here; nothing has been done on it yet, so
        // the transaction starts on a new one.
        const DbError refused = failure(error);
        if (isOpen()) throw refused;
        open();
        if (!begin(lock, error)) throw failure(error);
    }
    m_inTransaction = true;
}

// BEGIN IMMEDIATE takes SQLite's write lock, waiting for it as any statement waits for a lock.
bool Database::begin(WriteLock lock, QSqlError& error) {
    if (m_settings.driver == DbDriver::SQLite && lock == WriteLock::AtStart) {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return true;
        error = q.lastError();
        return false;
    }
    if (m_db.transaction()) return true;
    error = m_db.lastError();
    return false;
}

void Database::commit() {
    if (!m_inTransaction) return;
    if (!m_db.commit()) {
        const DbError error = failure(m_db.lastError());
        rollback();
        throw error;
    }
    m_inTransaction = false;
}

void Database::rollback() {
    if (!m_inTransaction) return;
    m_inTransaction = false;
    if (m_lost) dropConnection();  // the server has rolled back with the session
    else if (isOpen()) m_db.rollback();
}

void Database::execRaw(const QString& sql) {
    ensureOpen();
    QSqlQuery q(m_db);
    if (m_observer) m_observer(localSql(sql), {});
    if (!q.exec(localSql(sql))) throw failure(q.lastError());
}

void Database::setForeignSchemas(const QStringList& names) {
    QStringList& list = foreignSchemaList();
    list.clear();
    for (const QString& name : names) list.append(name.toUpper());
}

QStringList Database::foreignSchemas() { return foreignSchemaList(); }

QString Database::foreignSchemaName(const QString& name) const {
    if (m_settings.driver == DbDriver::SQLite) return name.toUpper();
    return m_settings.foreignSchemaPrefix + name.toUpper();
}

QString Database::attachedFile(const QString& mainFile, const QString& schema) {
    if (mainFile.isEmpty() || mainFile == QLatin1String(":memory:")) return QStringLiteral(":memory:");
    QString base = mainFile;
    if (base.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) base.chop(3);
    return base + u'_' + schema.toUpper() + QStringLiteral(".db");
}

// A database attached under a name stays with the connection until it closes.
void Database::attachForeignSchemas() {
    for (const QString& schema : foreignSchemaList()) {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + schema)) throw describedError(q.lastError());
        q.addBindValue(attachedFile(m_settings.database, schema));
        if (!q.exec()) throw describedError(q.lastError());
    }
}

// PostgreSQL keeps the foreign schemas of a connection under its own names.
QString Database::localSql(const QString& sql) const {
    if (m_settings.driver != DbDriver::PostgreSQL || m_settings.foreignSchemaPrefix.isEmpty()) return sql;
    QHash<QString, QString> names;
    for (const QString& schema : foreignSchemaList()) names.insert(schema, foreignSchemaName(schema));
    return renameSchemas(sql, names);
}

// SQLite keeps a timestamp as text: a bound one is written as the schema's literals are
// ("2026-11-03 09:30:00", milliseconds only when there are some), so that stored times compare
// and read back alike whoever wrote them.
static QVariant sqliteValue(const QVariant& value) {
    if (value.typeId() != QMetaType::QDateTime || value.isNull()) return value;
    const QDateTime moment = value.toDateTime();
    return moment.toString(moment.time().msec() ? QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")
                                                : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A statement that only reads: a SELECT, or a WITH clause before one that changes no rows.
static bool onlyReads(const QString& text) {
    const QString statement = text.trimmed();
    if (statement.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) return true;
    static const QRegularExpression writes(QStringLiteral("\\b(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return statement.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive) && !writes.match(statement).hasMatch();
}

QSqlQuery Database::run(const QString& sql, const NamedValues& values, bool forwardOnly) {
    ensureOpen();
    const QString text = settleOptionalConditions(localSql(sql), values);
    const ParsedSql parsed = parseNamedSql(text);
    bool executing = false;
    try {
        return runOnce(text, parsed, values, forwardOnly, executing);
    } catch (const DbError&) {
        // A session the server ended while it was idle (a restart, an administrator) shows only
        // at the next statement. Outside a transaction nothing is lost with it: a statement the
        // server never ran, or one that only reads, runs again on a new session. Failing to
        // connect now is the error the user sees.
        const bool reconnect = !m_inTransaction && !isOpen() && m_settings.driver == DbDriver::PostgreSQL &&
                               (!executing || onlyReads(text));
        if (!reconnect) throw;
    }
    open();
    executing = false;
    return runOnce(text, parsed, values, forwardOnly, executing);
}

// executing: set once the statement has gone to the server to run (before that, a failure
// means it did not run).
QSqlQuery Database::runOnce(const QString& text, const ParsedSql& parsed, const NamedValues& values, bool forwardOnly,
                            bool& executing) {
    QSqlQuery q(m_db);
    q.setForwardOnly(forwardOnly);
    if (parsed.names.isEmpty()) {
        if (m_observer) m_observer(text, {});
        executing = true;
        if (!q.exec(text)) throw failure(q.lastError());
        return q;
    }
    QList<QVariant> bound;
    const QString rendered = render(parsed, values, bound);
    if (!q.prepare(rendered)) throw failure(q.lastError());
    for (const QVariant& v : bound) q.addBindValue(v);
    if (m_observer) m_observer(rendered, bound);
    executing = true;
    if (!q.exec()) throw failure(q.lastError());
    return q;
}

// The statement as it goes to the server, and the values bound to it in order.
QString Database::render(const ParsedSql& parsed, const NamedValues& values, QList<QVariant>& bound) const {
    QList<QVariant> named;
    for (const QString& name : parsed.names) named.append(boundValue(values.value(name)));
    QStringList pgTypes;
    if (m_settings.driver == DbDriver::PostgreSQL) {
        for (const QVariant& v : named) pgTypes.append(pgTypeOf(v));
        bound = named;
    } else {
        for (const int ref : parsed.refs) bound.append(sqliteValue(named[ref]));
    }
    return parsed.render(m_settings.driver, pgTypes);
}

void Database::observe(const QString& sql, const NamedValues& values) const {
    if (!m_observer) return;
    const QString text = settleOptionalConditions(localSql(sql), values);
    const ParsedSql parsed = parseNamedSql(text);
    if (parsed.names.isEmpty()) return m_observer(text, {});
    QList<QVariant> bound;
    const QString rendered = render(parsed, values, bound);
    m_observer(rendered, bound);
}

sqlite3* Database::sqliteHandle() {
    const QVariant handle = m_db.isValid() ? m_db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

Database* Database::shared() { return g_shared; }
void Database::setShared(Database* db) { g_shared = db; }

Database& Database::require(Database* preferred) {
    Database* db = preferred ? preferred : g_shared;
    if (!db) throw DbError(QStringLiteral("데이터베이스에 연결되어 있지 않습니다."));
    return *db;
}
