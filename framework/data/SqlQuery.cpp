#include "framework/data/SqlQuery.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/SqliteLocks.h"
#include <QDate>
#include <QSqlQuery>
#include <QThread>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace {

constexpr int kDaysPerPart = 7;  // a part reads a week at least; a shorter range is read at once
constexpr int kMostParts = 4;

// The readers of the parts wait for one another before they read: each first holds the state
// of the database, and one that could not is reason for all to give up.
class Meeting {
public:
    explicit Meeting(int expected) : m_expected(expected) {}
    // Waits until every reader has come; true when every one came ready.
    bool arrive(bool ready) {
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        if (!ready) m_failed = true;
        m_everyone.notify_all();
        m_everyone.wait(lock, [&] { return m_arrived == m_expected; });
        return !m_failed;
    }
    // Once every reader has come: whether one came unready.
    bool failed() const { return m_failed; }

private:
    const int m_expected;
    int m_arrived = 0;
    bool m_failed = false;
    std::mutex m_mutex;
    std::condition_variable m_everyone;
};

// Starts a read transaction that holds the database as it is until it ends. In SQLite's
// rollback journal a reader's shared lock keeps every writer from committing, so readers that
// all hold one read one and the same state. A write-ahead log gives each reader a state of its
// own instead: false there. No lock is waited for: while a writer is committing, the result is
// read at once instead.
bool holdState(Database& connection) {
    sqlite3* engine = connection.sqliteHandle();
    if (!engine) return false;
    waitForSqliteLocks(engine, false);
    connection.startTransaction(Database::WriteLock::AtFirstWrite);
    QSqlQuery mode = connection.run(QStringLiteral("PRAGMA journal_mode"), {});
    const bool rollbackJournal = mode.next() && mode.value(0).toString().compare(u"wal", Qt::CaseInsensitive) != 0;
    mode.finish();
    QSqlQuery read = connection.run(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), {});
    const bool held = read.next();
    read.finish();
    waitForSqliteLocks(engine, true);
    return rollbackJournal && held;
}

}  // namespace

void SqlQuery::setSql(const QString& sql) {
    close();
    m_sql = sql;
    m_paramNames = parseNamedSql(sql).names;
    NamedValues kept;
    for (const QString& n : m_paramNames)
        if (m_values.contains(n)) kept.insert(n, m_values.value(n));
    m_values = kept;
}

void SqlQuery::setParam(const QString& name, const QVariant& value) {
    const QString key = name.toUpper();
    if (!m_paramNames.contains(key))
        throw DbError(QStringLiteral("매개변수 '%1'을(를) 찾을 수 없습니다.").arg(name));
    m_values.insert(key, value);
}

Database& SqlQuery::database() const { return Database::require(m_db); }

void SqlQuery::open() {
    close();
    m_partsRead = 0;
    if (!m_partField.isEmpty() && openInParts()) return;
    QSqlQuery q = database().run(m_sql, m_values, true);
    loadFrom(q);
}

int SqlQuery::execSql() {
    close();
    QSqlQuery q = database().run(m_sql, m_values, true);
    return q.numRowsAffected();
}

void SqlQuery::setReadInParts(const QString& field, const QString& fromParam, const QString& toParam) {
    m_partField = field.toUpper();
    m_partFrom = fromParam.toUpper();
    m_partTo = toParam.toUpper();
}

// Part i reads from its first day through the first day of the next part. The records of that
// day come last in part i and first in the next, and part i leaves them out: the ranges so meet
// without a gap, whatever texts lie between two days. False: read the statement at once (not
// SQLite, a transaction of this connection's own, a range too short, a state not to be held).
bool SqlQuery::openInParts() {
    Database& db = database();
    const ConnectionSettings& settings = db.settings();
    if (settings.driver != DbDriver::SQLite || db.inTransaction() || settings.database.isEmpty() ||
        settings.database == u":memory:" || settings.database.startsWith(u"file:"))
        return false;
    const QString fromText = m_values.value(m_partFrom).toString();
    const QString toText = m_values.value(m_partTo).toString();
    const QDate from = QDate::fromString(fromText, u"yyyyMMdd");
    const QDate to = QDate::fromString(toText, u"yyyyMMdd");
    if (!from.isValid() || !to.isValid() || from.toString(u"yyyyMMdd") != fromText ||
        to.toString(u"yyyyMMdd") != toText)
        return false;
    const qint64 days = from.daysTo(to) + 1;
    const int count = int(qMin<qint64>(qMin(QThread::idealThreadCount(), kMostParts), days / kDaysPerPart));
    if (count < 2) return false;
    QStringList starts;
    for (int i = 0; i < count; ++i) starts.append(from.addDays(days * i / count).toString(u"yyyyMMdd"));

    ConnectionSettings partSettings = settings;
    partSettings.requiredTables.clear();  // the program's own connection has checked them
    std::vector<RecordSet> parts(static_cast<size_t>(count));
    std::vector<std::exception_ptr> failures(static_cast<size_t>(count));
    Meeting meeting(count);
    std::vector<std::thread> readers;
    for (int i = 0; i < count; ++i) {
        readers.emplace_back([&, i] {
            Database connection;
            connection.setSettings(partSettings);
            bool ready = false;
            try {
                connection.open();
                ready = holdState(connection);
            } catch (...) {
            }
            if (!meeting.arrive(ready)) {
                connection.rollback();
                return;
            }
            try {
                NamedValues values = m_values;
                values.insert(m_partFrom, starts[i]);
                values.insert(m_partTo, i + 1 < count ? starts[i + 1] : toText);
                QSqlQuery q = connection.run(m_sql, values, true);
                parts[size_t(i)].setStoredByReader(true);
                parts[size_t(i)].loadFrom(q);
            } catch (...) {
                failures[size_t(i)] = std::current_exception();
            }
            connection.rollback();
        });
    }
    for (std::thread& reader : readers) reader.join();
    if (meeting.failed()) return false;
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);

    std::vector<qsizetype> keep(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const RecordSet& part = parts[size_t(i)];
        qsizetype kept = part.recordCount();
        if (i + 1 < count && kept > 0) {
            const int field = part.fieldIndex(m_partField);
            if (field < 0) throw DbError(QStringLiteral("나누어 읽을 필드 '%1'이(가) 결과에 없습니다.").arg(m_partField));
            while (kept > 0 && part.cellText(int(kept - 1), field) == starts[i + 1]) --kept;
        }
        keep[size_t(i)] = kept;
    }
    db.observe(m_sql, m_values);
    joinParts(parts, keep);
    m_partsRead = count;
    return true;
}

void SqlQuery::close() {
    clear();
    setActive(false);
}
