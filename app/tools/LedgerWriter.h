#pragma once
// Rows written in bulk through the engine's own fast path, on the connection of a Database and
// inside its transaction: prepared inserts of many rows at once straight through SQLite's library,
// COPY through PostgreSQL's client library. The caller hands every value typed (a whole number, a
// text or NULL), so nothing is converted twice on the way.
#include "framework/data/Database.h"
#include <QString>
#include <QtGlobal>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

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

class CopyLanes;
class WriteLane;

class TableWriter {
public:
    // `columns`: comma-separated column names of `table`, in the order add() takes the values.
    // On PostgreSQL the rows go through `lanes`, COPY by COPY. On SQLite the rows that share the
    // value of the first column (a day, for the ledger's tables) are held until a row of another
    // value comes and then inserted in the order of their values: when the columns start with
    // the table's key, each lands just after the one before it. They are inserted on `lane`'s
    // connection and thread while the next are made, or, without a lane, at once on the
    // database's own connection. The writers of a lane are made before rows are added to any.
    TableWriter(Database& db, const char* table, const char* columns, CopyLanes* lanes = nullptr,
                WriteLane* lane = nullptr);
    ~TableWriter();  // what its lane has not started of it is dropped
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    void add(std::initializer_list<Value> row);
    // Writes what is still held back and waits until every row is written (on SQLite, with the
    // rest of its lane's work). Throws DbError on a failure of the engine.
    void finish();

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
};

// SQLite: a connection and a thread that runs on it, in order, the work it is given, so that the
// rows of a table are inserted while the next are made. A failure of one piece of work is kept
// and thrown to whoever gives or waits next; what is queued after it is dropped.
class WriteLane {
public:
    explicit WriteLane(Database& db);  // the database's own connection
    explicit WriteLane(sqlite3* connection);
    ~WriteLane();  // drops what has not started and waits for what has
    WriteLane(const WriteLane&) = delete;
    WriteLane& operator=(const WriteLane&) = delete;

    sqlite3* connection() const { return m_connection; }
    // Queues work; waits while the lane has enough in hand. Throws DbError when earlier work failed.
    void post(std::function<void()> work);
    // Waits until everything queued is done. Throws DbError when some of it failed.
    void wait();
    // Drops what has not started and waits for what has; never throws.
    void abandon() noexcept;

private:
    struct Shared;
    sqlite3* m_connection;
    std::unique_ptr<Shared> m_shared;
};

// SQLite: tables of a ledger written in a scratch file of their own, beside the database, on a
// connection and thread of their own, while the rest is written on the database's connection.
// Their indexes are built there, and each table is then copied into the emptied table of the
// database in one pass: SQLite copies a table whose twin has the same columns and indexes
// record by record, its indexes as they stand, without sorting again (a table of the database
// with triggers gets the rows one by one, its triggers firing for each, as when written there).
// Made before the caller's transaction starts, as the file is attached to the database's
// connection then; it goes, detached and removed, once that transaction has ended.
class TablesBeside {
public:
    TablesBeside(Database& db, const std::vector<QString>& tables);
    ~TablesBeside();
    TablesBeside(const TablesBeside&) = delete;
    TablesBeside& operator=(const TablesBeside&) = delete;

    WriteLane& lane() { return *m_lane; }
    // Queued on the lane once the rows are in: the tables' other indexes, then the commit.
    void buildIndexes();
    // Waits for the lane and copies each table into the database's, in the caller's transaction.
    // Throws DbError.
    void moveIn();

private:
    void release() noexcept;

    Database& m_db;
    std::vector<QString> m_tables;
    std::vector<QString> m_laterIndexes;  // built once the rows are in
    QString m_path;
    sqlite3* m_connection = nullptr;
    std::unique_ptr<WriteLane> m_lane;
    bool m_attached = false;
};

// The secondary indexes of some tables, put aside while they are filled: dropped at once and
// made again, from their own definitions, by restore(). Filling a table of many rows and then
// building each index in one sorted pass is several times faster than keeping every index up to
// date row by row. PostgreSQL's primary keys go aside too; SQLite's are part of their tables and
// stay, and so do partial indexes. So do the indexes named in `kept`, for those whose entries come
// in the order the rows are written (an index of columns the writer leaves empty): each lands at
// the end, which costs less than reading the table again to build it. A failure before restore()
// leaves the rollback of the caller's transaction to bring them back.
class IndexesAside {
public:
    IndexesAside(Database& db, const std::vector<QString>& tables, const std::vector<QString>& kept = {});
    // Makes them again: on the database's own connection, or spread over the lanes, each taken
    // by the first lane that is free. Throws DbError.
    void restore(CopyLanes* lanes = nullptr);
    // After a failure outside the caller's transaction (PostgreSQL's lanes): makes, on the
    // database's own connection, those that are not there, as far as it can.
    void restoreWhatIsMissing() noexcept;

private:
    Database& m_db;
    std::vector<QString> m_definitions;
    std::vector<QString> m_keys;  // PostgreSQL: the primary keys, made of their unique indexes
};

// Empties a table: TRUNCATE on PostgreSQL, DELETE on SQLite.
void emptyTable(Database& db, const char* table);

// Connections to a PostgreSQL database that write side by side, for a server that takes one COPY
// at a time on each: every lane has a connection and a transaction of its own and a thread that
// sends, in order, what it is given. Work goes to the lanes in turn.
class CopyLanes {
public:
    CopyLanes(const ConnectionSettings& settings, int lanes);
    ~CopyLanes();  // what a lane has not committed is rolled back
    CopyLanes(const CopyLanes&) = delete;
    CopyLanes& operator=(const CopyLanes&) = delete;

    // Queues `rows` (COPY's text form) for the COPY `statement` on the next lane; waits while the
    // lanes have enough in hand. Throws DbError when a lane has failed.
    void copy(const std::string& statement, std::string&& rows);
    // Waits until every lane has written what it was given and commits each.
    void commit();
    // Runs the statements spread over the lanes, each on its own, after commit(), and waits.
    void runSpread(const std::vector<QString>& statements);

private:
    struct Shared;
    std::unique_ptr<Shared> m_shared;
};

// Room for SQLite to work in while a ledger is laid and its indexes built, given back when it
// goes: the file read through memory mapping rather than page by page (the default reads every
// page through a call of the system), helper threads for the sorts of the index builds, and a
// page cache of 16 MB. Rows laid in the order of their keys touch only the last pages of each
// table and index, and a larger cache costs more in filling it (a fresh allocation for each page)
// than it saves. Nothing on PostgreSQL (its lanes ask for their own).
class EngineRoom {
public:
    explicit EngineRoom(Database& db);
    ~EngineRoom();
    // SQLite: a small page cache (2 MB) for the index builds. The sorter of a build writes out a
    // sorted run each time the cache's worth of keys is gathered and sorts and merges those runs
    // on the helper threads while it reads on; with the large cache a ledger's index is sorted in
    // a few large runs, the helpers mostly waited for.
    void forIndexBuilds();
    EngineRoom(const EngineRoom&) = delete;
    EngineRoom& operator=(const EngineRoom&) = delete;

private:
    Database& m_db;
    QString m_cacheSize, m_mmapSize, m_threads;  // SQLite: what they were
};

}  // namespace ledger
