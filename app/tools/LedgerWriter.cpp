#include "app/tools/LedgerWriter.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QSqlDriver>
#include <QSqlQuery>
#include <charconv>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace ledger {

namespace {

// The connection handle of the engine under a Qt connection, or null for another engine.
template <typename Handle>
Handle* handleOf(Database& db, const char* typeName) {
    const QVariant handle = db.qt().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), typeName) != 0) return nullptr;
    return *static_cast<Handle* const*>(handle.data());
}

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

}  // namespace

struct TableWriter::Engine {
    QString table;
    int columns = 0;
    // SQLite
    sqlite3* lite = nullptr;
    sqlite3_stmt* insert = nullptr;
    // PostgreSQL
    PGconn* pg = nullptr;
    std::string copy;  // the COPY statement
    std::string rows;  // rows not yet sent, in COPY's text form

    [[noreturn]] void fail(const char* what) const {
        throw DbError(table + QStringLiteral(": ") + QString::fromUtf8(what));
    }

    void sendRows() {
        if (rows.empty()) return;
        PGresult* result = PQexec(pg, copy.c_str());
        const bool started = PQresultStatus(result) == PGRES_COPY_IN;
        PQclear(result);
        if (!started) fail(PQerrorMessage(pg));
        if (PQputCopyData(pg, rows.data(), int(rows.size())) != 1 || PQputCopyEnd(pg, nullptr) != 1)
            fail(PQerrorMessage(pg));
        QString error;
        while ((result = PQgetResult(pg))) {
            if (PQresultStatus(result) != PGRES_COMMAND_OK && error.isEmpty())
                error = QString::fromUtf8(PQresultErrorMessage(result));
            PQclear(result);
        }
        if (!error.isEmpty()) fail(error.toUtf8().constData());
        rows.clear();
    }
};

TableWriter::TableWriter(Database& db, const char* table, const char* columns, Table state)
    : m_engine(std::make_unique<Engine>()) {
    Engine& e = *m_engine;
    e.table = QLatin1String(table);
    e.columns = int(QByteArray(columns).count(',')) + 1;
    if ((e.lite = handleOf<sqlite3>(db, "sqlite3*"))) {
        std::string sql = std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (?";
        for (int i = 1; i < e.columns; ++i) sql += ",?";
        sql += ')';
        if (sqlite3_prepare_v2(e.lite, sql.c_str(), int(sql.size()), &e.insert, nullptr) != SQLITE_OK)
            e.fail(sqlite3_errmsg(e.lite));
    } else if ((e.pg = handleOf<PGconn>(db, "pg_conn*"))) {  // the driver names the struct behind PGconn
        e.copy = std::string("COPY ") + table + " (" + columns + ") FROM STDIN" + (state == Emptied ? " WITH (FREEZE)" : "");
        e.rows.reserve(kCopyChunk + (64 << 10));
    } else {
        e.fail("no connection of a known engine");
    }
}

TableWriter::~TableWriter() {
    if (m_engine->insert) sqlite3_finalize(m_engine->insert);
}

void TableWriter::add(std::initializer_list<Value> row) {
    Engine& e = *m_engine;
    if (int(row.size()) != e.columns) e.fail("a row of another number of values than columns");
    if (e.insert) {
        // The texts are bound without a copy: they live until this call returns, and the row is
        // stepped before it does.
        int at = 1;
        for (const Value& v : row) {
            const int rc = v.kind == Value::Number ? sqlite3_bind_int64(e.insert, at, v.number)
                           : v.kind == Value::Text
                               ? sqlite3_bind_text(e.insert, at, v.text.data(), int(v.text.size()), SQLITE_STATIC)
                               : sqlite3_bind_null(e.insert, at);
            if (rc != SQLITE_OK) e.fail(sqlite3_errmsg(e.lite));
            ++at;
        }
        const int rc = sqlite3_step(e.insert);
        sqlite3_reset(e.insert);
        if (rc != SQLITE_DONE) e.fail(sqlite3_errmsg(e.lite));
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
    if (m_engine->pg) m_engine->sendRows();
}

IndexesAside::IndexesAside(Database& db, const std::vector<QString>& tables) : m_db(db) {
    // What makes each index again, and what drops it: on PostgreSQL the primary key too (built
    // in one sorted pass as well), on SQLite the indexes that are not part of the table. A partial
    // index stays: it takes a few rows in a hundred, cheaply kept up to date, where building it
    // afresh would read the whole table.
    const bool pg = db.driver() == DbDriver::PostgreSQL;
    for (const QString& table : tables) {
        QSqlQuery q = db.run(
            pg ? QStringLiteral(
                     "SELECT 'ALTER TABLE ' || T.RELNAME || ' ADD CONSTRAINT ' || K.CONNAME || ' ' || PG_GET_CONSTRAINTDEF(K.OID), "
                     "'ALTER TABLE ' || T.RELNAME || ' DROP CONSTRAINT ' || K.CONNAME, 0 "
                     "FROM PG_CONSTRAINT K JOIN PG_CLASS T ON T.OID = K.CONRELID "
                     "WHERE T.RELNAME = LOWER(:T) AND T.RELNAMESPACE = TO_REGNAMESPACE(CURRENT_SCHEMA()) AND K.CONTYPE = 'p' "
                     "UNION ALL SELECT PG_GET_INDEXDEF(I.INDEXRELID), 'DROP INDEX ' || X.RELNAME, 1 FROM PG_INDEX I "
                     "JOIN PG_CLASS T ON T.OID = I.INDRELID JOIN PG_CLASS X ON X.OID = I.INDEXRELID "
                     "WHERE T.RELNAME = LOWER(:T) AND T.RELNAMESPACE = TO_REGNAMESPACE(CURRENT_SCHEMA()) "
                     "AND NOT EXISTS (SELECT 1 FROM PG_CONSTRAINT K WHERE K.CONINDID = I.INDEXRELID) "
                     "AND I.INDPRED IS NULL ORDER BY 3, 2")
               : QStringLiteral("SELECT sql, 'DROP INDEX ' || name FROM sqlite_master WHERE type = 'index' "
                                "AND tbl_name = :T COLLATE NOCASE AND sql IS NOT NULL "
                                "AND UPPER(sql) NOT LIKE '% WHERE %' ORDER BY 2"),
            {{QStringLiteral("T"), table}});
        QStringList drops;
        while (q.next()) {
            m_definitions.push_back(q.value(0).toString());
            drops.append(q.value(1).toString());
        }
        for (const QString& drop : drops) db.execRaw(drop);
    }
}

void IndexesAside::restore() {
    for (const QString& definition : m_definitions) m_db.execRaw(definition);
    m_definitions.clear();
}

void emptyTable(Database& db, const char* table) {
    db.execRaw(QLatin1String(db.driver() == DbDriver::PostgreSQL ? "TRUNCATE " : "DELETE FROM ") + QLatin1String(table));
}

EngineRoom::EngineRoom(Database& db) : m_db(db) {
    if (db.driver() == DbDriver::PostgreSQL) {
        db.execRaw(QStringLiteral("SET LOCAL maintenance_work_mem = '1GB'"));
        db.execRaw(QStringLiteral("SET LOCAL max_parallel_maintenance_workers = 4"));
        return;
    }
    const auto pragma = [&](const char* name) {
        QSqlQuery q = db.run(QStringLiteral("PRAGMA ") + QLatin1String(name), {});
        return q.next() ? q.value(0).toString() : QString();
    };
    m_cacheSize = pragma("cache_size");
    m_mmapSize = pragma("mmap_size");
    m_threads = pragma("threads");
    db.execRaw(QStringLiteral("PRAGMA cache_size = -524288"));
    db.execRaw(QStringLiteral("PRAGMA mmap_size = 68719476736"));
    db.execRaw(QStringLiteral("PRAGMA threads = 4"));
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
