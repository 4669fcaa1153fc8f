#include "app/tools/LedgerWriter.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <algorithm>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace ledger {

namespace {

// COPY's text form of a value: backslash, tab and line breaks escaped, NULL as \N.
void appendCopyText(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

constexpr size_t kCopyChunk = 4 << 20;  // bytes sent to the server per COPY statement

// SQLite's page cache while indexes are built (2 MB): each build's sorter gathers that much of
// the keys at a time and sorts the runs on its helper threads while it reads on.
const char kIndexBuildCache[] = "PRAGMA cache_size = -2048";

}  // namespace

struct TableWriter::Engine {
    QString table;
    int columns = 0;
    // SQLite: the rows of one day (one value of the first column), held until the next day starts
    // and then handed whole to the lane that inserts them.
    struct Cell {
        Value::Kind kind;
        qint64 number;  // a number's value, or where a text starts in the batch's texts
        size_t size;    // a text's length
    };
    struct Batch {
        std::vector<Cell> held;  // row after row
        std::string texts;
        std::vector<size_t> order;  // the rows in the order they are inserted
        std::string_view text(const Cell& c) const { return {texts.data() + c.number, c.size}; }
    };
    sqlite3* lite = nullptr;
    WriteLane* lane = nullptr;           // none: a day's rows are inserted at once
    sqlite3_stmt* insert = nullptr;      // one row
    sqlite3_stmt* insertMany = nullptr;  // kRowsPerInsert rows
    Batch* current = nullptr;            // the day being held
    std::mutex batchesMutex;             // the lane hands written batches back
    std::vector<std::unique_ptr<Batch>> batches;
    std::vector<Batch*> spare;

    static constexpr size_t kRowsPerInsert = 32;

    Batch* takeBatch() {
        std::lock_guard lock(batchesMutex);
        if (spare.empty()) {
            batches.push_back(std::make_unique<Batch>());
            return batches.back().get();
        }
        Batch* b = spare.back();
        spare.pop_back();
        return b;
    }

    // Whether the held row a sorts before b, in SQLite's order: NULL, numbers, texts byte by byte.
    bool before(const Batch& batch, size_t a, size_t b) const {
        const Cell* x = &batch.held[a * size_t(columns)];
        const Cell* y = &batch.held[b * size_t(columns)];
        for (int i = 0; i < columns; ++i, ++x, ++y) {
            if (x->kind != y->kind) return x->kind < y->kind;
            if (x->kind == Value::Number) {
                if (x->number != y->number) return x->number < y->number;
            } else if (x->kind == Value::Text) {
                const int c = batch.text(*x).compare(batch.text(*y));
                if (c != 0) return c < 0;
            }
        }
        return false;
    }

    void bind(const Batch& batch, sqlite3_stmt* statement, int at, size_t row) {
        const Cell* cell = &batch.held[row * size_t(columns)];
        for (int i = 0; i < columns; ++i, ++cell, ++at) {
            const int rc = cell->kind == Value::Number ? sqlite3_bind_int64(statement, at, cell->number)
                           : cell->kind == Value::Text
                               ? sqlite3_bind_text(statement, at, batch.texts.data() + cell->number, int(cell->size),
                                                   SQLITE_STATIC)
                               : sqlite3_bind_null(statement, at);
            if (rc != SQLITE_OK) fail(sqlite3_errmsg(lite));
        }
    }

    void step(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE) fail(sqlite3_errmsg(lite));
    }

    // Inserts a batch in its order, on the lane's thread; the batch is then free to be filled again.
    void write(Batch& batch) {
        const std::vector<size_t>& order = batch.order;
        const size_t count = order.size();
        size_t done = 0;
        for (; count - done >= kRowsPerInsert; done += kRowsPerInsert) {
            for (size_t k = 0; k < kRowsPerInsert; ++k) bind(batch, insertMany, 1 + int(k) * columns, order[done + k]);
            step(insertMany);
        }
        for (; done < count; ++done) {
            bind(batch, insert, 1, order[done]);
            step(insert);
        }
        batch.held.clear();
        batch.texts.clear();
        std::lock_guard lock(batchesMutex);
        spare.push_back(&batch);
    }

    // Hands the held rows over in the order of their values, and so of the table's key, which they
    // start with: each insert then lands after the one before it.
    void handOver() {
        if (!current || current->held.empty()) return;
        Batch* batch = current;
        current = nullptr;
        const size_t count = batch->held.size() / size_t(columns);
        batch->order.resize(count);
        for (size_t i = 0; i < count; ++i) batch->order[i] = i;
        std::sort(batch->order.begin(), batch->order.end(),
                  [this, batch](size_t a, size_t b) { return before(*batch, a, b); });
        if (lane) lane->post([this, batch] { write(*batch); });
        else write(*batch);
    }

    void finalize() {
        if (insert) sqlite3_finalize(insert);
        if (insertMany) sqlite3_finalize(insertMany);
        insert = insertMany = nullptr;
    }

    // PostgreSQL
    CopyLanes* lanes = nullptr;
    std::string copy;  // the COPY statement
    std::string rows;  // rows not yet sent, in COPY's text form

    [[noreturn]] void fail(const char* what) const {
        throw DbError(table + QStringLiteral(": ") + QString::fromUtf8(what));
    }

    void sendRows() {
        if (rows.empty()) return;
        lanes->copy(copy, std::move(rows));
        rows = std::string();
        rows.reserve(kCopyChunk + (64 << 10));
    }
};

TableWriter::TableWriter(Database& db, const char* table, const char* columns, CopyLanes* lanes, WriteLane* lane)
    : m_engine(std::make_unique<Engine>()) {
    Engine& e = *m_engine;
    e.table = QLatin1String(table);
    e.columns = int(QByteArray(columns).count(',')) + 1;
    if ((e.lite = lane ? lane->connection() : db.sqliteHandle())) {
        e.lane = lane;
        std::string row = "(?";
        for (int i = 1; i < e.columns; ++i) row += ",?";
        row += ')';
        std::string sql = std::string("INSERT INTO ") + table + " (" + columns + ") VALUES " + row;
        if (sqlite3_prepare_v2(e.lite, sql.c_str(), int(sql.size()), &e.insert, nullptr) != SQLITE_OK)
            e.fail(sqlite3_errmsg(e.lite));
        for (size_t k = 1; k < Engine::kRowsPerInsert; ++k) sql += ',' + row;
        if (sqlite3_prepare_v2(e.lite, sql.c_str(), int(sql.size()), &e.insertMany, nullptr) != SQLITE_OK) {
            const QString error = QString::fromUtf8(sqlite3_errmsg(e.lite));
            e.finalize();
            e.fail(qPrintable(error));
        }
    } else if (db.driver() == DbDriver::PostgreSQL && lanes) {
        e.lanes = lanes;
        e.copy = std::string("COPY ") + table + " (" + columns + ") FROM STDIN";
        e.rows.reserve(kCopyChunk + (64 << 10));
    } else {
        e.fail("no connection of a known engine");
    }
}

TableWriter::~TableWriter() {
    // Unfinished (a failure): the lane may still hold some of its rows, which go with the rest.
    if (m_engine->insert && m_engine->lane) m_engine->lane->abandon();
    m_engine->finalize();
}

void TableWriter::add(std::initializer_list<Value> row) {
    Engine& e = *m_engine;
    if (int(row.size()) != e.columns) e.fail("a row of another number of values than columns");
    if (e.lite) {
        const Value& first = *row.begin();
        if (e.current && !e.current->held.empty()) {
            const Engine::Cell& held = e.current->held.front();
            if (held.kind != first.kind || (first.kind == Value::Number && held.number != first.number) ||
                (first.kind == Value::Text && e.current->text(held) != first.text))
                e.handOver();
        }
        if (!e.current) e.current = e.takeBatch();
        Engine::Batch& b = *e.current;
        for (const Value& v : row) {
            if (v.kind == Value::Text) {
                b.held.push_back({Value::Text, qint64(b.texts.size()), v.text.size()});
                b.texts.append(v.text);
            } else {
                b.held.push_back({v.kind, v.number, 0});
            }
        }
        return;
    }
    std::string& out = e.rows;
    bool first = true;
    for (const Value& v : row) {
        if (!first) out += '\t';
        first = false;
        if (v.kind == Value::Number) {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, v.number).ptr;
            out.append(digits, end);
        } else if (v.kind == Value::Text) {
            appendCopyText(out, v.text);
        } else {
            out += "\\N";
        }
    }
    out += '\n';
    if (out.size() >= kCopyChunk) e.sendRows();
}

void TableWriter::finish() {
    Engine& e = *m_engine;
    if (e.lanes) {
        e.sendRows();
        return;
    }
    e.handOver();
    if (e.lane) e.lane->wait();
    e.finalize();  // the lane is idle: its work comes from this thread alone
}

struct WriteLane::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    bool busy = false;
    bool stopping = false;
    std::exception_ptr failure;
    std::thread thread;

    static constexpr size_t kInHand = 16;  // pieces of work that may wait at once

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !queue.empty(); });
            if (queue.empty()) return;
            std::function<void()> job = std::move(queue.front());
            queue.pop_front();
            busy = true;
            lock.unlock();
            std::exception_ptr error;
            try {
                job();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            busy = false;
            if (error && !failure) {
                failure = error;
                queue.clear();
            }
            changed.notify_all();
        }
    }
};

WriteLane::WriteLane(Database& db) : WriteLane(db.sqliteHandle()) {}

WriteLane::WriteLane(sqlite3* connection) : m_connection(connection), m_shared(std::make_unique<Shared>()) {
    if (!connection) throw DbError(QStringLiteral("no connection of SQLite"));
    Shared& s = *m_shared;
    s.thread = std::thread([&s] { s.work(); });
}

WriteLane::~WriteLane() {
    Shared& s = *m_shared;
    {
        std::lock_guard lock(s.mutex);
        s.queue.clear();
        s.stopping = true;
    }
    s.changed.notify_all();
    s.thread.join();
}

void WriteLane::post(std::function<void()> work) {
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return s.queue.size() < Shared::kInHand || s.failure; });
    if (s.failure) std::rethrow_exception(s.failure);
    s.queue.push_back(std::move(work));
    s.changed.notify_all();
}

void WriteLane::wait() {
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return !s.busy && s.queue.empty(); });
    if (s.failure) std::rethrow_exception(s.failure);
}

void WriteLane::abandon() noexcept {
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    s.queue.clear();
    if (!s.failure) s.failure = std::make_exception_ptr(DbError(QStringLiteral("stopped")));
    s.changed.wait(lock, [&] { return !s.busy; });
}

namespace {

const char kBeside[] = "LEDGER_ASIDE";  // the name the scratch file is attached under

// Runs a statement on a connection of SQLite; throws DbError.
void runOn(sqlite3* connection, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK) return;
    const QString text = QString::fromUtf8(error ? error : sqlite3_errmsg(connection));
    sqlite3_free(error);
    throw DbError(text);
}

bool isPartial(const QString& definition) {
    return definition.toUpper().simplified().contains(QLatin1String(" WHERE "));
}

}  // namespace

TablesBeside::TablesBeside(Database& db, const std::vector<QString>& tables) : m_db(db), m_tables(tables) {
    sqlite3* main = db.sqliteHandle();
    if (!main) throw DbError(QStringLiteral("no connection of SQLite"));
    try {
        // Beside the database (its disk has room for it), or in the temporary folder for one in memory.
        const char* mainFile = sqlite3_db_filename(main, "main");
        QTemporaryFile file((mainFile && *mainFile ? QString::fromUtf8(mainFile) : QDir::tempPath() + QStringLiteral("/kavo")) +
                            QStringLiteral(".ledger-XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open()) throw DbError(QStringLiteral("cannot create ") + file.fileTemplate());
        m_path = file.fileName();
        file.close();

        // The tables as the database has them, with the partial indexes, which are kept up to date
        // as the rows come; the other indexes are built once they are in.
        QStringList now;
        for (const QString& table : tables) {
            QSqlQuery q = db.run(QStringLiteral("SELECT type = 'index', sql FROM sqlite_master WHERE tbl_name = :T "
                                                "COLLATE NOCASE AND type IN ('table', 'index') AND sql IS NOT NULL "
                                                "ORDER BY type <> 'table', name"),
                                 {{QStringLiteral("T"), table}});
            while (q.next()) {
                const QString sql = q.value(1).toString();
                if (q.value(0).toBool() && !isPartial(sql)) m_laterIndexes.push_back(sql);
                else now.append(sql);
            }
        }
        if (sqlite3_open_v2(m_path.toUtf8().constData(), &m_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK)
            throw DbError(m_path + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_connection)));
        // A scratch file: no journal, no waiting for the disk.
        runOn(m_connection, QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                                           "PRAGMA cache_size = -16384; PRAGMA mmap_size = 68719476736; "
                                           "PRAGMA threads = 4"));
        for (const QString& sql : now) runOn(m_connection, sql);
        runOn(main, QStringLiteral("ATTACH DATABASE '%1' AS %2").arg(QString(m_path).replace(u'\'', QStringLiteral("''")),
                                                                     QLatin1String(kBeside)));
        m_attached = true;
        runOn(m_connection, QStringLiteral("BEGIN"));
        m_lane = std::make_unique<WriteLane>(m_connection);
    } catch (...) {
        release();
        throw;
    }
}

TablesBeside::~TablesBeside() { release(); }

void TablesBeside::release() noexcept {
    if (m_lane) {
        sqlite3_interrupt(m_connection);  // an index being built stops at once
        m_lane.reset();
    }
    if (m_connection) sqlite3_close_v2(m_connection);
    m_connection = nullptr;
    if (m_attached) {
        if (sqlite3* main = m_db.sqliteHandle())
            sqlite3_exec(main, (QStringLiteral("DETACH DATABASE ") + QLatin1String(kBeside)).toUtf8().constData(), nullptr,
                         nullptr, nullptr);
        m_attached = false;
    }
    if (!m_path.isEmpty()) QFile::remove(m_path);
    m_path.clear();
}

void TablesBeside::buildIndexes() {
    m_lane->post([this] {
        // A small page cache: the sorts are done in runs on the helper threads (see EngineRoom).
        runOn(m_connection, QLatin1String(kIndexBuildCache));
        for (const QString& sql : m_laterIndexes) runOn(m_connection, sql);
        runOn(m_connection, QStringLiteral("COMMIT"));
    });
}

void TablesBeside::moveIn() {
    m_lane->wait();
    for (const QString& table : m_tables)
        m_db.execRaw(QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(table, QLatin1String(kBeside)));
}

IndexesAside::IndexesAside(Database& db, const std::vector<QString>& tables, const std::vector<QString>& kept)
    : m_db(db) {
    // What makes each index again, and what drops it: on PostgreSQL the primary key too (built
    // in one sorted pass as well), on SQLite the indexes that are not part of the table. A partial
    // index stays: it takes a few rows in a hundred, cheaply kept up to date, where building it
    // afresh would read the whole table. A primary key of PostgreSQL comes back as a unique index
    // that then becomes the key: building it takes no more than the lock of any index build, so
    // the other indexes of its table are built beside it, where adding the key at once would
    // lock the table for the length of the build. The widest indexes of the first tables come
    // first: the lanes start on the longest builds and fill in with the shorter ones.
    const bool pg = db.driver() == DbDriver::PostgreSQL;
    for (const QString& table : tables) {
        QSqlQuery q = db.run(
            pg ? QStringLiteral(
                     "SELECT PG_GET_INDEXDEF(I.INDEXRELID), "
                     "CASE WHEN K.OID IS NULL THEN 'DROP INDEX ' || X.RELNAME "
                     "ELSE 'ALTER TABLE ' || T.RELNAME || ' DROP CONSTRAINT ' || K.CONNAME END, "
                     "CASE WHEN K.OID IS NULL THEN '' ELSE 'ALTER TABLE ' || T.RELNAME || ' ADD CONSTRAINT ' || K.CONNAME "
                     "|| ' PRIMARY KEY USING INDEX ' || X.RELNAME END, X.RELNAME "
                     "FROM PG_INDEX I JOIN PG_CLASS T ON T.OID = I.INDRELID JOIN PG_CLASS X ON X.OID = I.INDEXRELID "
                     "LEFT JOIN PG_CONSTRAINT K ON K.CONINDID = I.INDEXRELID AND K.CONTYPE = 'p' "
                     "WHERE T.RELNAME = LOWER(:T) AND T.RELNAMESPACE = TO_REGNAMESPACE(CURRENT_SCHEMA()) "
                     "AND I.INDPRED IS NULL AND (K.OID IS NOT NULL "
                     "OR NOT EXISTS (SELECT 1 FROM PG_CONSTRAINT C WHERE C.CONINDID = I.INDEXRELID)) "
                     "ORDER BY I.INDNATTS DESC, 2")
               : QStringLiteral("SELECT sql, 'DROP INDEX ' || name, '', name FROM sqlite_master WHERE type = 'index' "
                                "AND tbl_name = :T COLLATE NOCASE AND sql IS NOT NULL "
                                "AND UPPER(sql) NOT LIKE '% WHERE %' ORDER BY 2"),
            {{QStringLiteral("T"), table}});
        QStringList drops;
        while (q.next()) {
            const QString name = q.value(3).toString();
            if (std::any_of(kept.begin(), kept.end(), [&](const QString& k) { return k.compare(name, Qt::CaseInsensitive) == 0; }))
                continue;
            m_definitions.push_back(q.value(0).toString());
            drops.append(q.value(1).toString());
            if (!q.value(2).toString().isEmpty()) m_keys.push_back(q.value(2).toString());
        }
        for (const QString& drop : drops) db.execRaw(drop);
    }
}

void IndexesAside::restore(CopyLanes* lanes) {
    if (lanes) {
        lanes->runSpread(m_definitions);
        lanes->runSpread(m_keys);
    } else {
        for (const QString& definition : m_definitions) m_db.execRaw(definition);
        for (const QString& key : m_keys) m_db.execRaw(key);
    }
    m_definitions.clear();
    m_keys.clear();
}

void IndexesAside::restoreWhatIsMissing() noexcept {
    // Some may have been made before the failure: an index that is there stays, a key that is
    // there refuses to be added again.
    for (QString definition : m_definitions) {
        definition.replace(QRegularExpression(QStringLiteral("^CREATE (UNIQUE )?INDEX ")),
                           QStringLiteral("CREATE \\1INDEX IF NOT EXISTS "));
        try {
            m_db.execRaw(definition);
        } catch (const DbError&) {
        }
    }
    for (const QString& key : m_keys) {
        try {
            m_db.execRaw(key);
        } catch (const DbError&) {
        }
    }
    m_definitions.clear();
    m_keys.clear();
}

void emptyTable(Database& db, const char* table) {
    db.execRaw(QLatin1String(db.driver() == DbDriver::PostgreSQL ? "TRUNCATE " : "DELETE FROM ") + QLatin1String(table));
}

// What the lanes share: their connections, the work queued for each, the first failure.
struct CopyLanes::Shared {
    struct Job {
        std::string statement;
        std::string rows;  // COPY's data; none: the statement runs alone
    };
    struct Lane {
        PGconn* connection = nullptr;
        std::deque<Job> queue;
        bool busy = false;
    };
    std::vector<Lane> lanes;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable changed;
    size_t queuedBytes = 0;
    size_t next = 0;
    bool stopping = false;
    QString failure;

    static constexpr size_t kInHand = 16 * kCopyChunk;  // what may wait at once, over every lane

    // Runs one job on a connection: empty text, or what went wrong.
    static QString run(PGconn* connection, const Job& job) {
        PGresult* result = PQexec(connection, job.statement.c_str());
        const ExecStatusType status = PQresultStatus(result);
        PQclear(result);
        if (job.rows.empty() && status != PGRES_COPY_IN)
            return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? QString() : QString::fromUtf8(PQerrorMessage(connection));
        if (status != PGRES_COPY_IN) return QString::fromUtf8(PQerrorMessage(connection));
        if (PQputCopyData(connection, job.rows.data(), int(job.rows.size())) != 1 || PQputCopyEnd(connection, nullptr) != 1)
            return QString::fromUtf8(PQerrorMessage(connection));
        QString error;
        while ((result = PQgetResult(connection))) {
            if (PQresultStatus(result) != PGRES_COMMAND_OK && error.isEmpty())
                error = QString::fromUtf8(PQresultErrorMessage(result));
            PQclear(result);
        }
        return error;
    }

    void work(size_t index) {
        std::unique_lock lock(mutex);
        Lane& lane = lanes[index];
        for (;;) {
            changed.wait(lock, [&] { return stopping || !lane.queue.empty(); });
            if (lane.queue.empty()) return;
            Job job = std::move(lane.queue.front());
            lane.queue.pop_front();
            lane.busy = true;
            lock.unlock();
            const QString error = failure.isEmpty() ? run(lane.connection, job) : QString();
            lock.lock();
            lane.busy = false;
            queuedBytes -= job.rows.size();
            if (!error.isEmpty() && failure.isEmpty()) failure = error.trimmed();
            changed.notify_all();
        }
    }

    void throwFailure() {
        if (!failure.isEmpty()) throw DbError(QStringLiteral("COPY: ") + failure);
    }

    void enqueue(size_t index, Job&& job) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return queuedBytes < kInHand || !failure.isEmpty(); });
        throwFailure();
        queuedBytes += job.rows.size();
        lanes[index].queue.push_back(std::move(job));
        changed.notify_all();
    }

    void waitIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
            for (const Lane& lane : lanes)
                if (lane.busy || !lane.queue.empty()) return false;
            return true;
        });
        throwFailure();
    }
};

CopyLanes::CopyLanes(const ConnectionSettings& settings, int count) : m_shared(std::make_unique<Shared>()) {
    Shared& s = *m_shared;
    const QByteArray host = settings.host.toUtf8(), port = QByteArray::number(settings.port),
                     name = settings.database.toUtf8(), user = settings.user.toUtf8(), password = settings.password.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {host.constData(), port.constData(), name.constData(), user.constData(),
                            password.isEmpty() ? nullptr : password.constData(), nullptr};
    s.lanes.resize(size_t(qMax(1, count)));
    for (Shared::Lane& lane : s.lanes) {
        lane.connection = PQconnectdbParams(keys, values, 0);
        if (PQstatus(lane.connection) != CONNECTION_OK) {
            const QString error = QString::fromUtf8(PQerrorMessage(lane.connection)).trimmed();
            for (Shared::Lane& l : s.lanes) PQfinish(l.connection);
            throw DbError(QStringLiteral("COPY: ") + error);
        }
        // Index builds: memory for their sorts and two helper processes each.
        std::string setup = "SET maintenance_work_mem = '256MB'; SET max_parallel_maintenance_workers = 2; ";
        if (!settings.schema.isEmpty())
            setup += "SET search_path TO \"" + QString(settings.schema).remove(u'"').toStdString() + "\"; ";
        lane.queue.push_back({setup + "BEGIN", {}});
    }
    for (size_t i = 0; i < s.lanes.size(); ++i) s.threads.emplace_back([&s, i] { s.work(i); });
}

CopyLanes::~CopyLanes() {
    Shared& s = *m_shared;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        if (s.failure.isEmpty()) s.failure = QStringLiteral("stopped");  // what is still queued is not sent
        for (Shared::Lane& lane : s.lanes) lane.queue.clear();
    }
    s.changed.notify_all();
    for (std::thread& t : s.threads) t.join();
    for (Shared::Lane& lane : s.lanes) PQfinish(lane.connection);
}

void CopyLanes::copy(const std::string& statement, std::string&& rows) {
    Shared& s = *m_shared;
    const size_t lane = s.next++ % s.lanes.size();
    s.enqueue(lane, {statement, std::move(rows)});
}

void CopyLanes::commit() {
    Shared& s = *m_shared;
    for (size_t i = 0; i < s.lanes.size(); ++i) s.enqueue(i, {"COMMIT", {}});
    s.waitIdle();
}

void CopyLanes::runSpread(const std::vector<QString>& statements) {
    // Each statement goes to the first lane that is free, in the order given.
    Shared& s = *m_shared;
    for (const QString& statement : statements) {
        std::unique_lock lock(s.mutex);
        size_t idle = 0;
        s.changed.wait(lock, [&] {
            if (!s.failure.isEmpty()) return true;
            for (idle = 0; idle < s.lanes.size(); ++idle)
                if (!s.lanes[idle].busy && s.lanes[idle].queue.empty()) return true;
            return false;
        });
        s.throwFailure();
        s.lanes[idle].queue.push_back({statement.toStdString(), {}});
        s.changed.notify_all();
    }
    s.waitIdle();
}

EngineRoom::EngineRoom(Database& db) : m_db(db) {
    if (db.driver() != DbDriver::SQLite) return;
    const auto pragma = [&](const char* name) {
        QSqlQuery q = db.run(QStringLiteral("PRAGMA ") + QLatin1String(name), {});
        return q.next() ? q.value(0).toString() : QString();
    };
    m_cacheSize = pragma("cache_size");
    m_mmapSize = pragma("mmap_size");
    m_threads = pragma("threads");
    db.execRaw(QStringLiteral("PRAGMA cache_size = -16384"));
    db.execRaw(QStringLiteral("PRAGMA mmap_size = 68719476736"));
    db.execRaw(QStringLiteral("PRAGMA threads = 4"));
}

void EngineRoom::forIndexBuilds() {
    if (!m_cacheSize.isEmpty()) m_db.execRaw(QLatin1String(kIndexBuildCache));
}

EngineRoom::~EngineRoom() {
    if (m_cacheSize.isEmpty()) return;
    try {
        m_db.execRaw(QStringLiteral("PRAGMA cache_size = ") + m_cacheSize);
        m_db.execRaw(QStringLiteral("PRAGMA mmap_size = ") + m_mmapSize);
        m_db.execRaw(QStringLiteral("PRAGMA threads = ") + m_threads);
    } catch (const DbError&) {
        // the connection keeps the larger room; nothing is lost
    }
}

}  // namespace ledger
