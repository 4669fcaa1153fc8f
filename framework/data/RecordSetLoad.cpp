// Filling a record set from an executed statement. The values are taken from the engine's own
// result rather than through QSqlQuery::value(): a value then costs no variant and no string of
// its own on the way, only its place in the field's column. Each value is stored as the driver
// would have given it (the same type, the same text), so a record set reads alike either way.
#include "framework/data/DbError.h"
#include "framework/data/DriverErrors.h"
#include "framework/data/RecordSet.h"
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QDateTime>
#include <QSqlResult>
#include <QThread>
#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <cstring>
#include <cstdlib>
#include <postgresql/libpq-fe.h>
#include <sqlite3.h>

namespace {

// The engine's handle of a result when it is of the named type ("sqlite3_stmt*").
template <typename T>
T* resultHandle(const QSqlQuery& query, const char* typeName) {
    const QSqlResult* result = query.result();
    if (!result) return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), typeName) != 0) return nullptr;
    return *static_cast<T* const*>(handle.constData());
}

// Well-formed UTF-8 into UTF-16; -1 for anything else and for U+FFFE and U+FFFF, which the engines'
// own decoders treat apart (SQLite replaces them, and malformed input, in its own way).
// With Write false, only checks the bytes and counts the characters they make.
template <bool Write>
qsizetype utf8ToUtf16(const uchar* in, qsizetype size, char16_t* out) {
    qsizetype n = 0;
    const uchar* const end = in + size;
    while (in < end) {
        // Runs of ASCII eight bytes at a time.
        while (end - in >= 8) {
            quint64 word;
            std::memcpy(&word, in, 8);
            if (word & 0x8080808080808080ull) break;
            if constexpr (Write)
                for (int i = 0; i < 8; ++i) out[n + i] = in[i];
            in += 8;
            n += 8;
        }
        if (in == end) break;
        const uchar b = *in;
        if (b < 0x80) {
            if constexpr (Write) out[n] = b;
            ++n;
            ++in;
            continue;
        }
        char32_t c;
        int follow;
        if (b >= 0xC2 && b <= 0xDF) {
            c = b & 0x1F;
            follow = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            c = b & 0x0F;
            follow = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            c = b & 0x07;
            follow = 3;
        } else {
            return -1;
        }
        if (end - in <= follow) return -1;
        for (int i = 1; i <= follow; ++i) {
            const uchar next = in[i];
            if ((next & 0xC0) != 0x80) return -1;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates, beyond U+10FFFF, and the two non-characters.
        if ((follow == 2 && c < 0x800) || (follow == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            return -1;
        in += follow + 1;
        if (c >= 0x10000) {
            if constexpr (Write) {
                out[n] = char16_t(0xD800 + ((c - 0x10000) >> 10));
                out[n + 1] = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
            n += 2;
        } else {
            if constexpr (Write) out[n] = char16_t(c);
            ++n;
        }
    }
    return n;
}

qsizetype decodeUtf8(const uchar* in, qsizetype size, char16_t* out) { return utf8ToUtf16<true>(in, size, out); }
bool wellFormedUtf8(const char* in, qsizetype size) {
    return utf8ToUtf16<false>(reinterpret_cast<const uchar*>(in), size, nullptr) >= 0;
}

// Whether a SQLite database keeps its texts in UTF-8.
bool storesUtf8(sqlite3* db) {
    sqlite3_stmt* pragma = nullptr;
    bool utf8 = false;
    if (sqlite3_prepare_v2(db, "PRAGMA encoding", -1, &pragma, nullptr) == SQLITE_OK && sqlite3_step(pragma) == SQLITE_ROW)
        utf8 = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(pragma, 0)), "UTF-8") == 0;
    sqlite3_finalize(pragma);
    return utf8;
}

// Failures the engine reports while the rows are read, in the data layer's words.
[[noreturn]] void readFailure(DbDriver driver, const QString& code, const QString& text) {
    throw DbError(describeDriverError(driver, code, text), code, text);
}

// A failure the driver met while it read the rows.
void throwReadFailure(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    if (!error.isValid()) return;
    const QSqlDriver* driver = query.driver();
    const DbDriver engine = driver && driver->dbmsType() == QSqlDriver::PostgreSQL ? DbDriver::PostgreSQL : DbDriver::SQLite;
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    readFailure(engine, error.nativeErrorCode(), text);
}

// Rows of a large result are stored by helper threads while the calling thread goes on taking
// rows from the engine. The rows go over in batches; every helper stores the values of its own
// share of the fields (field c goes to helper c % helpers), so each field still receives its
// values in order, and a batch is let go once every helper has stored its share. A result of no
// more than one batch is stored on the calling thread alone.
struct Batch {
    virtual ~Batch() = default;
    qsizetype first = 0;  // the record the batch starts at
    qsizetype rows = 0;
};

class StoringHelpers {
public:
    using Store = std::function<void(const Batch& batch, int helper, int helpers)>;
    static constexpr qsizetype kBatchRows = 512;

    // alone: every batch is stored at once by the calling thread, with no helper.
    StoringHelpers(Store store, bool alone) : m_store(std::move(store)), m_alone(alone) {}
    ~StoringHelpers() {
        {
            std::lock_guard lock(m_mutex);
            m_abandoned = true;  // what is still queued is not stored
        }
        stop();
    }
    StoringHelpers(const StoringHelpers&) = delete;
    StoringHelpers& operator=(const StoringHelpers&) = delete;

    // A full batch: to the helpers (started with the first one). Waits while they have many in hand.
    void hand(std::shared_ptr<const Batch> batch) {
        if (m_alone) return m_store(*batch, 0, 1);
        if (m_threads.empty()) start();
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_queued < kInHand || m_failure; });
        for (auto& queue : m_queues) queue.push_back(batch);
        ++m_queued;
        m_changed.notify_all();
    }

    // The last batch, then waits until everything is stored; rethrows what a helper threw.
    void finish(const std::shared_ptr<const Batch>& last) {
        if (m_threads.empty()) {
            if (last && last->rows) m_store(*last, 0, 1);
            return;
        }
        if (last && last->rows) hand(last);
        stop();
        if (m_failure) std::rethrow_exception(m_failure);
    }

private:
    static constexpr int kInHand = 8;  // batches handed over and not yet stored by every helper

    void start() {
        const int helpers = qBound(1, QThread::idealThreadCount() - 1, 3);
        m_queues.resize(size_t(helpers));
        m_done.assign(size_t(helpers), 0);
        for (int h = 0; h < helpers; ++h) m_threads.emplace_back([this, h, helpers] { work(h, helpers); });
    }

    void stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread& t : m_threads) t.join();
        m_threads.clear();
    }

    void work(int helper, int helpers) {
        std::unique_lock lock(m_mutex);
        auto& queue = m_queues[size_t(helper)];
        for (;;) {
            m_changed.wait(lock, [&] { return m_stopping || !queue.empty(); });
            if (queue.empty()) return;
            std::shared_ptr<const Batch> batch = std::move(queue.front());
            queue.pop_front();
            const bool store = !m_failure && !m_abandoned;
            lock.unlock();
            if (store) {
                try {
                    m_store(*batch, helper, helpers);
                } catch (...) {
                    lock.lock();
                    if (!m_failure) m_failure = std::current_exception();
                    lock.unlock();
                }
            }
            batch.reset();  // the last helper to let go frees it, outside the lock
            lock.lock();
            // A batch is out of hand once its slowest helper has stored it.
            ++m_done[size_t(helper)];
            const qsizetype slowest = *std::min_element(m_done.begin(), m_done.end());
            if (slowest > m_released) {
                m_queued -= int(slowest - m_released);
                m_released = slowest;
                m_changed.notify_all();
            }
        }
    }

    Store m_store;
    const bool m_alone;
    std::vector<std::thread> m_threads;
    std::vector<std::deque<std::shared_ptr<const Batch>>> m_queues;
    std::vector<qsizetype> m_done;
    qsizetype m_released = 0;
    int m_queued = 0;
    bool m_stopping = false;
    bool m_abandoned = false;
    std::exception_ptr m_failure;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// The values of a batch of rows copied out of the engine, field by field: each value a kind byte
// and its content (a number's 8 bytes; a text's or blob's length and bytes).
struct ValueBatch : Batch {
    enum Kind : char { Null, Int, Real, Utf8, Utf16, Blob };

    // Bytes one after another, in room that is not cleared before it is written.
    struct Bytes {
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;

        char* extend(size_t more) {
            if (size + more > capacity) {
                const size_t room = std::max(size + more, capacity * 2);
                std::unique_ptr<char[]> grown(new char[room]);
                if (size) std::memcpy(grown.get(), data.get(), size);
                data = std::move(grown);
                capacity = room;
            }
            char* at = data.get() + size;
            size += more;
            return at;
        }
    };
    std::vector<Bytes> fields;

    explicit ValueBatch(int count) : fields(size_t(count)) {}
    static void put(Bytes& out, Kind kind, const void* bytes, size_t size) {
        char* at = out.extend(1 + size);
        *at = kind;
        if (size) std::memcpy(at + 1, bytes, size);
    }
    static void putBytes(Bytes& out, Kind kind, const void* bytes, quint32 size) {
        char* at = out.extend(1 + sizeof size + size);
        *at = kind;
        std::memcpy(at + 1, &size, sizeof size);
        if (size) std::memcpy(at + 1 + sizeof size, bytes, size);
    }
    // A text and the zero that ends it, for readers that take it as a C string.
    static void putTerminated(Bytes& out, const char* text, quint32 size) {
        char* at = out.extend(1 + sizeof size + size + 1);
        *at = Utf8;
        std::memcpy(at + 1, &size, sizeof size);
        std::memcpy(at + 1 + sizeof size, text, size);
        at[1 + sizeof size + size] = 0;
    }
};

// Batches used again once stored: their room is then already in the processor's caches and
// mapped, where fresh room would cost a fault on each of its pages.
class ValueBatches {
public:
    explicit ValueBatches(int fields) : m_fields(fields) {}
    std::shared_ptr<ValueBatch> take(qsizetype first) {
        std::unique_ptr<ValueBatch> batch;
        {
            std::lock_guard lock(m_mutex);
            if (!m_free.empty()) {
                batch = std::move(m_free.back());
                m_free.pop_back();
            }
        }
        if (!batch) batch = std::make_unique<ValueBatch>(m_fields);
        for (ValueBatch::Bytes& field : batch->fields) field.size = 0;
        batch->first = first;
        batch->rows = 0;
        return std::shared_ptr<ValueBatch>(batch.release(), [this](ValueBatch* used) {
            std::lock_guard lock(m_mutex);
            m_free.emplace_back(used);
        });
    }

private:
    const int m_fields;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<ValueBatch>> m_free;
};

// How a PostgreSQL field's texts become values: the driver's own conversions for the types a
// ledger holds, anything else through the driver itself.
enum class PgPlan : quint8 { Text, Int32, Int64, Real, DateTime, Date, Bool, Driver };

constexpr Oid kBoolOid = 16, kDateOid = 1082, kTimestampOid = 1114;

// A NUMERIC or floating-point text as the driver reads it in its default precision.
QVariant driverDouble(const char* value) {
    bool ok = false;
    double number = QByteArray(value).toDouble(&ok);
    if (!ok) {
        if (qstricmp(value, "NaN") == 0)
            number = qQNaN();
        else if (qstricmp(value, "Infinity") == 0)
            number = qInf();
        else if (qstricmp(value, "-Infinity") == 0)
            number = -qInf();
        else
            return QVariant();
    }
    return QVariant(number);
}

}  // namespace

bool RecordSet::Column::appendUtf8(const char* bytes, qsizetype size) {
    if (m_kind != Text) return false;
    const qsizetype at = m_textCount & (kBlock - 1);
    if (at == 0) addTextBlock();
    TextBlock& block = m_texts.back();
    // A character takes at least one byte, so the text needs no more places than it has bytes.
    if (block.size + size > block.capacity) block.reserve(block.size + size);
    const qsizetype written =
        decodeUtf8(reinterpret_cast<const uchar*>(bytes), size, reinterpret_cast<char16_t*>(block.chars.get() + block.size));
    if (written < 0) {
        if (at == 0) m_texts.pop_back();
        return false;
    }
    block.size += written;
    block.ends[at] = block.size;
    ++m_textCount;
    return true;
}

void RecordSet::Column::appendSignSplit(qsizetype row, qint64 n) {
    if (m_kind == Int && m_signSplit) return m_ints.append(n);
    if (m_kind == Nulls) {
        become(Int, QMetaType::fromType<qlonglong>(), row);
        m_signSplit = true;
        return m_ints.append(n);
    }
    append(row, n >= 0 ? QVariant(qulonglong(n)) : QVariant(qlonglong(n)));
}

void RecordSet::Column::appendNull(qsizetype row, QMetaType type) {
    if (!m_hasNull || m_nullType != type) return append(row, QVariant(type));
    switch (m_kind) {
    case Nulls: return;
    case Any: m_variants.append(QVariant(type)); return;
    case Int: m_ints.append(0); break;
    case Real: m_reals.append(0); break;
    case Text: appendText(nullptr, 0); break;
    }
    markNull(row, true);
}

bool RecordSet::loadRows(QSqlQuery& query, qsizetype limit, qsizetype& rows) {
    if (query.isActive() && query.isSelect() && query.at() == QSql::BeforeFirstRow) {
        if (sqlite3_stmt* statement = resultHandle<sqlite3_stmt>(query, "sqlite3_stmt*"))
            if (sqlite3_column_count(statement) == m_fields) return loadSqlite(query, statement, limit, rows);
        if (resultHandle<PGresult>(query, "pg_result*")) return loadPostgres(query, limit, rows);
    }
    return loadVariants(query, limit, rows);
}

// The SQLite driver has stepped to the first row when it ran the statement (and kept a copy of
// it, which is not used here); the rows are stepped through on the statement itself. The
// driver gives whole numbers as qlonglong, real ones as double (in its default precision),
// NULL as a NULL text, text as the engine decodes it and blobs as byte arrays. The query is
// finished afterwards: its own next() would not know where the statement stands.
// The values are copied out of the statement row by row and stored by the helpers; a text that
// is not well-formed UTF-8 is decoded by SQLite itself on the way.
bool RecordSet::loadSqlite(QSqlQuery& query, sqlite3_stmt* statement, qsizetype limit, qsizetype& rows) {
    const QSql::NumericalPrecisionPolicy precision = query.numericalPrecisionPolicy();
    if (precision != QSql::LowPrecisionDouble && precision != QSql::HighPrecision)
        return loadVariants(query, limit, rows);
    const int n = m_fields;
    Column* columns = m_columns.data();
    ValueBatches batches(n);  // outlives the helpers, which hand their batches back to it
    StoringHelpers helpers([columns, n](const Batch& b, int helper, int count) {
        const QMetaType textType = QMetaType::fromType<QString>();
        const auto& batch = static_cast<const ValueBatch&>(b);
        for (int c = helper; c < n; c += count) {
            Column& column = columns[c];
            const char* at = batch.fields[size_t(c)].data.get();
            for (qsizetype row = batch.first; row < batch.first + batch.rows; ++row) {
                const char kind = *at++;
                if (kind == ValueBatch::Null) {
                    column.appendNull(row, textType);
                    continue;
                }
                if (kind == ValueBatch::Int || kind == ValueBatch::Real) {
                    qint64 bits;
                    std::memcpy(&bits, at, sizeof bits);
                    at += sizeof bits;
                    if (kind == ValueBatch::Int) {
                        column.appendInt(row, bits, QMetaType::LongLong);
                    } else {
                        double d;
                        std::memcpy(&d, &bits, sizeof d);
                        column.appendReal(row, d);
                    }
                    continue;
                }
                quint32 size;
                std::memcpy(&size, at, sizeof size);
                at += sizeof size;
                const char* bytes = at;
                at += size;
                if (kind == ValueBatch::Utf8) {
                    if (!column.appendUtf8(bytes, size)) {
                        // As SQLite decodes it (a byte-order mark stays).
                        QString text(qsizetype(size), Qt::Uninitialized);
                        text.resize(decodeUtf8(reinterpret_cast<const uchar*>(bytes), size,
                                               reinterpret_cast<char16_t*>(text.data())));
                        column.append(row, text);
                    }
                } else if (kind == ValueBatch::Utf16) {
                    QString text(qsizetype(size / sizeof(QChar)), Qt::Uninitialized);
                    std::memcpy(text.data(), bytes, size);
                    column.append(row, text);
                } else {
                    column.append(row, QByteArray(bytes, size));
                }
            }
        }
    }, m_storedByReader);
    std::shared_ptr<ValueBatch> batch = batches.take(rows);
    const bool utf8Database = storesUtf8(sqlite3_db_handle(statement));
    bool bytesAsStored = false;
    int step = sqlite3_stmt_busy(statement) ? SQLITE_ROW : SQLITE_DONE;
    for (; step == SQLITE_ROW; step = sqlite3_step(statement)) {
        if (rows == limit) {
            helpers.finish(batch);
            query.finish();
            return false;
        }
        for (int c = 0; c < n; ++c) {
            ValueBatch::Bytes& out = batch->fields[size_t(c)];
            // One call that locks the connection per value, whose accessors lock nothing (the
            // connection is used by this thread alone).
            sqlite3_value* value = sqlite3_column_value(statement, c);
            switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER: {
                const qint64 number = sqlite3_value_int64(value);
                ValueBatch::put(out, ValueBatch::Int, &number, sizeof number);
                break;
            }
            case SQLITE_FLOAT: {
                const double number = sqlite3_value_double(value);
                ValueBatch::put(out, ValueBatch::Real, &number, sizeof number);
                break;
            }
            case SQLITE_NULL: ValueBatch::put(out, ValueBatch::Null, nullptr, 0); break;
            case SQLITE_BLOB: {
                const void* blob = sqlite3_value_blob(value);
                ValueBatch::putBytes(out, ValueBatch::Blob, blob, quint32(sqlite3_value_bytes(value)));
                break;
            }
            default: {
                // A database in UTF-8 gives its texts' bytes as they are stored; asked as text,
                // SQLite would first copy each to end it with a zero.
                // (The first row's texts the driver has already read as UTF-16.)
                const char* text = static_cast<const char*>(bytesAsStored ? sqlite3_value_blob(value) : sqlite3_value_text(value));
                const int size = sqlite3_value_bytes(value);
                if (wellFormedUtf8(text, size)) {
                    ValueBatch::putBytes(out, ValueBatch::Utf8, text, quint32(size));
                } else {
                    const void* chars = sqlite3_column_text16(statement, c);
                    ValueBatch::putBytes(out, ValueBatch::Utf16, chars, quint32(sqlite3_column_bytes16(statement, c)));
                }
                break;
            }
            }
        }
        ++rows;
        bytesAsStored = utf8Database;
        if (++batch->rows == StoringHelpers::kBatchRows) {
            helpers.hand(std::move(batch));
            batch = batches.take(rows);
        }
    }
    helpers.finish(batch);
    if (step != SQLITE_DONE) {
        sqlite3* db = sqlite3_db_handle(statement);
        const QString code = QString::number(sqlite3_extended_errcode(db));
        const QString text = QString::fromUtf8(sqlite3_errmsg(db));
        query.finish();
        readFailure(DbDriver::SQLite, code, text);
    }
    query.finish();
    return true;
}

// The PostgreSQL driver gets the rows one by one; each row's values are read from the engine's
// result as the driver's own conversion would give them: texts decoded from UTF-8, INTEGER and
// SMALLINT as int, BIGINT as qulonglong (qlonglong when negative), NUMERIC and floating point
// as double (in the driver's default precision), timestamps as local date-times, dates and
// booleans; other types (times, bytes, time zones) go through the driver.
// A result of more rows than a batch is taken from the connection here, row by row as the driver
// would, and stored by the helpers; the driver is then left with nothing more to fetch.
bool RecordSet::loadPostgres(QSqlQuery& query, qsizetype limit, qsizetype& rows) {
    const bool doubles = query.numericalPrecisionPolicy() == QSql::LowPrecisionDouble;
    const int n = m_fields;
    const PGresult* firstResult = resultHandle<PGresult>(query, "pg_result*");
    std::vector<PgPlan> plans(size_t(n), PgPlan::Driver);
    for (int c = 0; c < n; ++c) {
        const Oid type = PQftype(firstResult, c);
        PgPlan& plan = plans[size_t(c)];
        switch (m_types[c].id()) {
        case QMetaType::QString: plan = PgPlan::Text; break;
        case QMetaType::Int: plan = PgPlan::Int32; break;
        case QMetaType::LongLong: plan = PgPlan::Int64; break;
        case QMetaType::Double: plan = doubles ? PgPlan::Real : PgPlan::Driver; break;
        case QMetaType::QDateTime: plan = type == kTimestampOid ? PgPlan::DateTime : PgPlan::Driver; break;
        case QMetaType::QDate: plan = type == kDateOid ? PgPlan::Date : PgPlan::Driver; break;
        case QMetaType::Bool: plan = type == kBoolOid ? PgPlan::Bool : PgPlan::Driver; break;
        default: break;
        }
    }
    const QList<QMetaType> types = m_types;
    // One value, given as its text (ended by a zero) or as NULL; false when it is for the driver
    // to read.
    // The plans as they stand when a value is stored: a field found below to convert otherwise
    // than the driver is turned over to the driver.
    const PgPlan* planOf = plans.data();
    const auto storeText = [planOf, types](Column& column, qsizetype row, const char* value, int size, bool isNull, int c) {
        const PgPlan plan = planOf[c];
        if (plan == PgPlan::Driver) return false;
        if (isNull) {
            column.appendNull(row, types[c]);
            return true;
        }
        switch (plan) {
        case PgPlan::Text:
            // The driver's decoding drops a byte-order mark at the start of a text.
            if ((size >= 3 && std::memcmp(value, "\xEF\xBB\xBF", 3) == 0) || !column.appendUtf8(value, size))
                column.append(row, QString::fromUtf8(value, size));
            break;
        case PgPlan::Int32: column.appendInt(row, std::atoi(value), QMetaType::Int); break;
        case PgPlan::Int64: {
            qint64 number = 0;
            const auto [end, error] = std::from_chars(value, value + size, number);
            if (error == std::errc() && end == value + size)
                column.appendSignSplit(row, number);
            else if (value[0] == '-')
                column.append(row, QByteArray(value, size).toLongLong());
            else
                column.append(row, QByteArray(value, size).toULongLong());
            break;
        }
        case PgPlan::Real: {
            // Short decimal texts only: NaN, the infinities and very long numbers go the
            // driver's way.
            const char lead = value[0] == '-' ? value[1] : value[0];
            double number = 0;
            const auto [end, error] = std::from_chars(value, value + size, number);
            if (size <= 40 && ((lead >= '0' && lead <= '9') || lead == '.') && error == std::errc() &&
                end == value + size)
                column.appendReal(row, number);
            else
                column.append(row, driverDouble(value));
            break;
        }
        case PgPlan::DateTime:
            column.append(row, QDateTime::fromString(QString::fromLatin1(value, size), Qt::ISODate).toLocalTime());
            break;
        case PgPlan::Date: column.append(row, QDate::fromString(QString::fromLatin1(value, size), Qt::ISODate)); break;
        case PgPlan::Bool: column.append(row, QVariant(bool(value[0] == 't'))); break;
        case PgPlan::Driver: break;
        }
        return true;
    };
    const auto storeValue = [&storeText](Column& column, qsizetype row, const PGresult* result, int tuple, int c) {
        return storeText(column, row, PQgetvalue(result, tuple, c), PQgetlength(result, tuple, c),
                         PQgetisnull(result, tuple, c), c);
    };

    Column* columns = m_columns.data();
    const bool forwardOnly = query.isForwardOnly();
    // The rows that follow, through the driver: each value read from its current result.
    const auto readThroughDriver = [&]() {
        while (query.next()) {
            if (rows == limit) return false;
            const PGresult* result = resultHandle<PGresult>(query, "pg_result*");
            const int tuple = forwardOnly ? 0 : query.at();
            for (int c = 0; c < n; ++c)
                if (!storeValue(columns[c], rows, result, tuple, c)) columns[c].append(rows, query.value(c));
            ++rows;
        }
        throwReadFailure(query);
        return true;
    };

    // The connection's rows are taken here only for a result sent row by row whose every field
    // has a conversion of its own, and only when those conversions give for the first row what
    // the driver gives.
    PGconn* connection = nullptr;
    if (forwardOnly && firstResult && PQresultStatus(firstResult) == PGRES_SINGLE_TUPLE &&
        std::find(plans.begin(), plans.end(), PgPlan::Driver) == plans.end()) {
        const QVariant handle = query.driver() ? query.driver()->handle() : QVariant();
        // The driver names the connection by the structure behind libpq's PGconn.
        if (handle.isValid() && qstrcmp(handle.typeName(), "pg_conn*") == 0)
            connection = *static_cast<PGconn* const*>(handle.constData());
    }
    if (!connection) return readThroughDriver();
    if (!query.next()) {
        throwReadFailure(query);
        return true;
    }
    if (rows == limit) return false;
    for (int c = 0; c < n; ++c) {
        const PgPlan plan = plans[size_t(c)];
        if ((plan == PgPlan::DateTime || plan == PgPlan::Date || plan == PgPlan::Bool) &&
            !PQgetisnull(firstResult, 0, c)) {
            const QVariant driverValue = query.value(c);
            Column probe;
            storeValue(probe, 0, firstResult, 0, c);
            const QVariant mine = probe.value(0);
            if (mine.metaType() != driverValue.metaType() || mine != driverValue || mine.toString() != driverValue.toString()) {
                plans[size_t(c)] = PgPlan::Driver;  // this field's values through the driver, from the first on
                connection = nullptr;
            }
        }
        // The first row as every other: a field's values kept in one form from the first on.
        if (!storeValue(columns[c], rows, firstResult, 0, c)) columns[c].append(rows, query.value(c));
    }
    ++rows;
    if (!connection) return readThroughDriver();

    // Each row's values are copied out of its result here, and the result let go at once; the
    // helpers convert the copies.
    ValueBatches batches(n);  // outlives the helpers, which hand their batches back to it
    StoringHelpers helpers([columns, n, storeText](const Batch& b, int helper, int count) {
        const auto& batch = static_cast<const ValueBatch&>(b);
        for (int c = helper; c < n; c += count) {
            const char* at = batch.fields[size_t(c)].data.get();
            for (qsizetype row = batch.first; row < batch.first + batch.rows; ++row) {
                if (*at++ == ValueBatch::Null) {
                    storeText(columns[c], row, nullptr, 0, true, c);
                    continue;
                }
                quint32 size;
                std::memcpy(&size, at, sizeof size);
                at += sizeof size;
                storeText(columns[c], row, at, int(size), false, c);
                at += size + 1;
            }
        }
    }, m_storedByReader);
    std::shared_ptr<ValueBatch> batch = batches.take(rows);
    QString failureCode, failureText;  // the first failure; the text is never empty once there is one
    bool more = false;
    while (PGresult* result = PQgetResult(connection)) {
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_SINGLE_TUPLE && failureText.isEmpty()) {
            if (rows == limit) {
                more = true;  // the rest is left to the driver, which discards it
                PQclear(result);
                break;
            }
            for (int c = 0; c < n; ++c) {
                ValueBatch::Bytes& out = batch->fields[size_t(c)];
                const int size = PQgetlength(result, 0, c);  // 0 for NULL, as for an empty text
                if (size == 0 && PQgetisnull(result, 0, c))
                    ValueBatch::put(out, ValueBatch::Null, nullptr, 0);
                else
                    ValueBatch::putTerminated(out, PQgetvalue(result, 0, c), quint32(size));
            }
            PQclear(result);
            ++rows;
            if (++batch->rows == StoringHelpers::kBatchRows) {
                helpers.hand(std::move(batch));
                batch = batches.take(rows);
            }
            continue;
        }
        if (status != PGRES_TUPLES_OK && status != PGRES_SINGLE_TUPLE && failureText.isEmpty()) {
            // As the driver words a failure it meets while it fetches.
            failureCode = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
            failureText = (QString::fromUtf8(PQerrorMessage(connection)) + u'(' + failureCode + u')').trimmed();
        }
        PQclear(result);
    }
    helpers.finish(batch);
    if (!failureText.isEmpty()) {
        query.finish();
        readFailure(DbDriver::PostgreSQL, failureCode, failureText);
    }
    if (more) return false;
    query.finish();
    return true;
}

// Any other result, value by value through the driver. With a limit, reads at most that many
// rows and one more.
bool RecordSet::loadVariants(QSqlQuery& query, qsizetype limit, qsizetype& rows) {
    const int n = m_fields;
    Column* columns = m_columns.data();
    while (query.next()) {
        if (rows == limit) return false;
        for (int c = 0; c < n; ++c) columns[c].append(rows, query.value(c));
        ++rows;
    }
    throwReadFailure(query);
    return true;
}
