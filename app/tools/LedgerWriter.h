#pragma once
// Rows written in bulk through the engine's own fast path, on the connection of a Database and
// inside its transaction: prepared single-row inserts straight through SQLite's library, COPY
// through PostgreSQL's client library. The caller hands every value typed (a whole number, a
// text or NULL), so nothing is converted twice on the way.
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Database;

namespace ledger {

// One value of a row. Text is UTF-8 and must live until the row is added.
struct Value {
    enum Kind : unsigned char { Null, Number, Text };
    Kind kind = Null;
    qint64 number = 0;
    std::string_view text;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int n) : kind(Number), number(n) {}
    Value(qint64 n) : kind(Number), number(n) {}
    Value(std::string_view t) : kind(Text), text(t) {}
    Value(const std::string& t) : kind(Text), text(t) {}
    Value(const char* t) : kind(Text), text(t) {}
};

class TableWriter {
public:
    // `columns`: comma-separated column names of `table`, in the order add() takes the values.
    // `emptied`: the table was emptied in this transaction (Emptied), so that PostgreSQL may write
    // its rows frozen, as if already read by every later transaction.
    enum Table { Filled, Emptied };
    TableWriter(Database& db, const char* table, const char* columns, Table state = Filled);
    ~TableWriter();
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    void add(std::initializer_list<Value> row);
    // Writes what is still held back. Throws DbError on a failure of the engine.
    void finish();

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

// The secondary indexes of some tables, put aside while they are filled: dropped at once and
// made again, from their own definitions, by restore(). Filling a table of many rows and then
// building each index in one sorted pass is several times faster than keeping every index up to
// date row by row. PostgreSQL's primary keys go aside too; SQLite's are part of their tables and
// stay, and so do partial indexes. A failure before restore() leaves the rollback of the caller's
// transaction to bring them back.
class IndexesAside {
public:
    IndexesAside(Database& db, const std::vector<QString>& tables);
    void restore();

private:
    Database& m_db;
    std::vector<QString> m_definitions;
};

// Empties a table for TableWriter::Emptied: TRUNCATE on PostgreSQL, DELETE on SQLite.
void emptyTable(Database& db, const char* table);

// Room for the engine to work in while a ledger is laid and its indexes built, given back when it
// goes: on SQLite a page cache of 512 MB, the file read through memory mapping rather than page
// by page (the defaults keep 2 MB and read every page through a call of the system) and helper
// threads for the sorts of the index builds; on PostgreSQL 1 GB for the index builds and four
// helper processes for each (until the transaction ends).
class EngineRoom {
public:
    explicit EngineRoom(Database& db);
    ~EngineRoom();
    EngineRoom(const EngineRoom&) = delete;
    EngineRoom& operator=(const EngineRoom&) = delete;

private:
    Database& m_db;
    QString m_cacheSize, m_mmapSize, m_threads;  // SQLite: what they were
};

}  // namespace ledger
