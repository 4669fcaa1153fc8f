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
#include <QSqlResult>
#include <charconv>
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
qsizetype decodeUtf8(const uchar* in, qsizetype size, char16_t* out) {
    char16_t* const start = out;
    const uchar* const end = in + size;
    while (in < end) {
        // Runs of ASCII eight bytes at a time.
        while (end - in >= 8) {
            quint64 word;
            std::memcpy(&word, in, 8);
            if (word & 0x8080808080808080ull) break;
            for (int i = 0; i < 8; ++i) out[i] = in[i];
            in += 8;
            out += 8;
        }
        if (in == end) break;
        const uchar b = *in;
        if (b < 0x80) {
            *out++ = b;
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
            *out++ = char16_t(0xD800 + ((c - 0x10000) >> 10));
            *out++ = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            *out++ = char16_t(c);
        }
    }
    return out - start;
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
bool RecordSet::loadSqlite(QSqlQuery& query, sqlite3_stmt* statement, qsizetype limit, qsizetype& rows) {
    const QSql::NumericalPrecisionPolicy precision = query.numericalPrecisionPolicy();
    if (precision != QSql::LowPrecisionDouble && precision != QSql::HighPrecision)
        return loadVariants(query, limit, rows);
    const QMetaType textType = QMetaType::fromType<QString>();
    const int n = m_fields;
    Column* columns = m_columns.data();
    int step = sqlite3_stmt_busy(statement) ? SQLITE_ROW : SQLITE_DONE;
    for (; step == SQLITE_ROW; step = sqlite3_step(statement)) {
        if (rows == limit) {
            query.finish();
            return false;
        }
        for (int c = 0; c < n; ++c) {
            Column& column = columns[c];
            // One call that locks the connection per value, whose accessors lock nothing (the
            // connection is used by this thread alone).
            sqlite3_value* value = sqlite3_column_value(statement, c);
            switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER: column.appendInt(rows, sqlite3_value_int64(value), QMetaType::LongLong); break;
            case SQLITE_FLOAT: column.appendReal(rows, sqlite3_value_double(value)); break;
            case SQLITE_NULL: column.appendNull(rows, textType); break;
            case SQLITE_BLOB: {
                const char* blob = static_cast<const char*>(sqlite3_value_blob(value));
                column.append(rows, QByteArray(blob, sqlite3_value_bytes(value)));
                break;
            }
            default: {
                const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
                if (column.appendUtf8(text, sqlite3_value_bytes(value))) break;
                const QChar* chars = static_cast<const QChar*>(sqlite3_column_text16(statement, c));
                column.append(rows, QString(chars, sqlite3_column_bytes16(statement, c) / qsizetype(sizeof(QChar))));
                break;
            }
            }
        }
        ++rows;
    }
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
// as double (in the driver's default precision). Other types (dates, times, booleans, bytes),
// and any text the fast conversions do not take whole, go through the driver.
bool RecordSet::loadPostgres(QSqlQuery& query, qsizetype limit, qsizetype& rows) {
    enum Plan : quint8 { Text, Int32, Int64, Real, Driver };
    const bool doubles = query.numericalPrecisionPolicy() == QSql::LowPrecisionDouble;
    const int n = m_fields;
    std::vector<Plan> plans(size_t(n), Driver);
    for (int c = 0; c < n; ++c) {
        switch (m_types[c].id()) {
        case QMetaType::QString: plans[size_t(c)] = Text; break;
        case QMetaType::Int: plans[size_t(c)] = Int32; break;
        case QMetaType::LongLong: plans[size_t(c)] = Int64; break;
        case QMetaType::Double: plans[size_t(c)] = doubles ? Real : Driver; break;
        default: break;
        }
    }
    Column* columns = m_columns.data();
    const bool forwardOnly = query.isForwardOnly();
    while (query.next()) {
        if (rows == limit) return false;
        const PGresult* result = resultHandle<PGresult>(query, "pg_result*");
        const int row = forwardOnly ? 0 : query.at();
        for (int c = 0; c < n; ++c) {
            Column& column = columns[c];
            const Plan plan = plans[size_t(c)];
            if (plan == Driver) {
                column.append(rows, query.value(c));
                continue;
            }
            if (PQgetisnull(result, row, c)) {
                column.appendNull(rows, m_types[c]);
                continue;
            }
            const char* value = PQgetvalue(result, row, c);
            const int size = PQgetlength(result, row, c);
            switch (plan) {
            case Text:
                if (!column.appendUtf8(value, size)) column.append(rows, QString::fromUtf8(value));
                break;
            case Int32: column.appendInt(rows, std::atoi(value), QMetaType::Int); break;
            case Int64: {
                qint64 number = 0;
                const auto [end, error] = std::from_chars(value, value + size, number);
                if (error == std::errc() && end == value + size)
                    column.appendSignSplit(rows, number);
                else
                    column.append(rows, query.value(c));
                break;
            }
            default: {
                // Short decimal texts only: NaN, the infinities and very long numbers go the
                // driver's way.
                const char lead = value[0] == '-' ? value[1] : value[0];
                double number = 0;
                const auto [end, error] = std::from_chars(value, value + size, number);
                if (size <= 40 && ((lead >= '0' && lead <= '9') || lead == '.') && error == std::errc() &&
                    end == value + size)
                    column.appendReal(rows, number);
                else
                    column.append(rows, query.value(c));
                break;
            }
            }
        }
        ++rows;
    }
    throwReadFailure(query);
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
