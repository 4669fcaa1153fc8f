/*
 * Keeps the records of a query field by field, with a cursor (m_current, m_bof, m_eof) over them.
 * loadFrom sets the fields and then fills the columns, joinParts merges sets that were loaded
 * apart, and field() reads the current record. A Column stores whole numbers, reals or texts
 * compactly and marks its NULLs in a bit list; a column of NULLs takes its kind from the first
 * value that has one, and a value that does not fit turns the column into variants. The row number
 * indexes each column's storage, so the columns must stay equally long.
 */
#include "framework/data/RecordSet.h"
#include "framework/data/DbError.h"
#include <QDateTime>
#include <QThread>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

// Real numbers without needless decimals: whole ones as integers, others with up to 15 digits.
QString realText(double d) {
    // Below 1e15 a whole double converts to qint64 exactly, so 3.0 gives "3". NaN and infinity
    // fail the test and go on to the next line, where 15 digits turn 0.1 + 0.2 into "0.3".
    if (std::abs(d) < 1e15 && d == std::trunc(d)) return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

}  // namespace

QString valueText(const QVariant& value) {
    // NULL becomes a null QString, whereas an empty text stays empty but not null.
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: return realText(value.toDouble());
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    default: return value.toString();
    }
}

namespace {

// A value held in a variant, as the drivers give it.
qint64 variantInt64(const QVariant& v) {
    if (v.isNull()) return 0;
    // Whole numbers as the drivers give them, without a conversion.
    switch (v.typeId()) {
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v.constData());
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    default: break;
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok) return n;
    // Second try for text with decimals: "12.7" is refused as a whole number, then read as 12.7
    // and cut to 12. Text that is no number gives 0.
    const double d = v.toDouble(&ok);
    return ok ? qint64(d) : 0;
}

double variantFloat(const QVariant& v) {
    if (v.isNull()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

}  // namespace

QString FieldValue::asString() const& {
    switch (m_kind) {
    case Variant:
        if (m_variant->typeId() == QMetaType::QString && !m_variant->isNull())
            return *static_cast<const QString*>(m_variant->constData());
        return valueText(*m_variant);
    case Null: return {};
    case Int: return QString::number(m_int);
    case Real: return realText(m_real);
    case Text: return m_text;
    }
    return {};
}

QString FieldValue::asString() && {
    // Called on a temporary, so the text is moved out instead of copied and must not be read from
    // this value again.
    if (m_kind == Text) return std::move(m_text);
    return static_cast<const FieldValue&>(*this).asString();
}

qint64 FieldValue::asInt64() const {
    switch (m_kind) {
    case Variant: return variantInt64(*m_variant);
    case Null: return 0;
    case Int: return m_int;
    default: return variantInt64(value());  // conversions as a variant makes them
    }
}

double FieldValue::asFloat() const {
    switch (m_kind) {
    case Variant: return variantFloat(*m_variant);
    case Null: return 0;
    case Int: return double(m_int);
    case Real: return m_real;
    default: return variantFloat(value());
    }
}

QVariant FieldValue::value() const {
    switch (m_kind) {
    case Variant: return *m_variant;
    case Null: return QVariant(m_type);
    case Int:
        // The number is held as 64 bits, and m_type restores the type the driver gave, so a caller
        // that looks at the variant's type finds it unchanged.
        switch (m_type.id()) {
        case QMetaType::Int: return QVariant(int(m_int));
        case QMetaType::ULongLong: return QVariant(qulonglong(m_int));
        default: return QVariant(qlonglong(m_int));
        }
    case Real: return QVariant(m_real);
    case Text: return QVariant(m_text);
    }
    return {};
}

void RecordSet::setFields(const QStringList& names, const QList<QMetaType>& types) {
    m_names.clear();
    m_index.clear();
    for (const QString& n : names) {
        m_index.insert(n.toUpper(), int(m_names.size()));
        m_names.append(n.toUpper());
    }
    m_types = types;
    // Fields without a given type count as text, and surplus types are cut off.
    m_types.resize(m_names.size(), QMetaType::fromType<QString>());
    m_fields = int(m_names.size());
    // A position remembered from the old fields could lie beyond the new ones.
    m_lastLookup = -1;
    m_columns = QList<Column>(m_fields);
    m_rows = 0;
    m_current = -1;
    m_eof = m_bof = true;
}

// Remembers the last hit in m_lastLookup, although the method is const, and tries the field after
// it first, wrapping to 0 behind the last. Reading A, B, C in field order thus succeeds at the
// first comparison each time.
int RecordSet::fieldIndex(const QString& name) const {
    if (m_fields == 0) return -1;
    // The field after the last one found is the likely one (see field()).
    const int next = m_lastLookup + 1 < m_fields ? m_lastLookup + 1 : 0;
    if (sameName(m_names[next], name)) return m_lastLookup = next;
    // Names are nearly always given in upper case already: look them up without a copy first.
    auto it = m_index.constFind(name);
    if (it == m_index.constEnd()) it = m_index.constFind(name.toUpper());
    if (it == m_index.constEnd()) return -1;
    return m_lastLookup = *it;
}

int RecordSet::requireField(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0) throw DbError(QStringLiteral("필드 '%1'을(를) 찾을 수 없습니다.").arg(name));
    return i;
}

void RecordSet::appendRecord(const QList<QVariant>& values) {
    if (m_fields > 0) {
        Column* columns = m_columns.data();
        // A short list is filled up with NULLs and surplus values are ignored, so that the columns
        // stay equally long. m_rows is raised only afterwards, because append takes it as the
        // number of the new record.
        for (int c = 0; c < m_fields; ++c) columns[c].append(m_rows, c < values.size() ? values[c] : QVariant());
        ++m_rows;
    }
    if (m_current < 0) first();
}

void RecordSet::removeRecord(int row) {
    if (row < 0 || row >= m_rows) return;
    Column* columns = m_columns.data();
    for (int c = 0; c < m_fields; ++c) columns[c].remove(row);
    --m_rows;
    // The cursor keeps its number, so after the current record is removed the one that followed it
    // is current; after the last record it steps back by one.
    if (m_current >= m_rows) m_current = m_rows - 1;
    if (m_rows == 0) { m_current = -1; m_eof = m_bof = true; }
}

// Drops the records but keeps the names and types of the fields.
void RecordSet::clear() {
    m_columns = QList<Column>(m_fields);
    m_rows = 0;
    m_current = -1;
    m_eof = m_bof = true;
}

void RecordSet::setRecNo(int row) {
    if (recordCount() == 0) return;
    m_current = qBound(0, row, recordCount() - 1);
    m_eof = m_bof = false;
}

// m_bof is set on the first record itself, while m_eof is set only for an empty set, so a loop
// that runs until m_eof sees the first record.
void RecordSet::first() {
    m_current = recordCount() ? 0 : -1;
    m_bof = true;
    m_eof = recordCount() == 0;
}

void RecordSet::last() {
    m_current = recordCount() - 1;
    m_eof = true;
    m_bof = recordCount() == 0;
}

void RecordSet::next() {
    if (m_current + 1 < recordCount()) {
        ++m_current;
        m_bof = false;
    } else {
        // The cursor stays on the last record and only the flag changes: with 3 records the third
        // call from the first one leaves m_current at 2. prior() does the same at the other end.
        m_eof = true;
    }
}

void RecordSet::prior() {
    if (m_current > 0) {
        --m_current;
        m_eof = false;
    } else {
        m_bof = true;
    }
}


FieldValue RecordSet::field(int column) const {
    if (m_current < 0 || column < 0 || column >= m_fields)
        throw DbError(QStringLiteral("현재 레코드가 없습니다."));
    return m_columns[column].field(m_current);
}

void RecordSet::loadFrom(QSqlQuery& query) { loadFrom(query, -1); }

bool RecordSet::loadFrom(QSqlQuery& query, qsizetype limit) {
    const QSqlRecord rec = query.record();
    QStringList names;
    QList<QMetaType> types;
    for (int i = 0; i < rec.count(); ++i) {
        names.append(rec.fieldName(i));
        types.append(rec.field(i).metaType());
    }
    setFields(names, types);
    qsizetype rows = 0;
    bool complete = true;
    try {
        complete = loadRows(query, limit, rows);
    } catch (...) {
        // A failure midway can leave the columns with values that m_rows does not count, so they
        // are emptied before the error is passed on.
        clear();
        throw;
    }
    m_rows = int(rows);
    first();
    m_active = true;
    return complete;
}

// Takes the first keep[p] records of each part, in the order of the parts, and leaves the parts
// empty. There must be at least one part, keep needs an entry for each of them, no entry may
// exceed its part's records, and the parts must have the same fields.
void RecordSet::joinParts(std::vector<RecordSet>& parts, const std::vector<qsizetype>& keep) {
    size_t base = 0;
    while (base < parts.size() && keep[base] == 0) ++base;
    // When no part keeps a record, the first one still supplies the names and types.
    const RecordSet& fields = parts[base < parts.size() ? base : 0];
    setFields(fields.m_names, fields.m_types);
    qsizetype rows = 0;
    if (base < parts.size()) {
        // The first part with records gives its fields whole when it keeps all of them; the
        // others' values are appended field by field, the fields shared out among threads.
        size_t from = base;
        // Moving the columns is possible only when nothing has to be cut off; otherwise this part
        // is appended up to its limit like the others.
        if (keep[base] == parts[base].m_rows) {
            m_columns = std::move(parts[base].m_columns);
            rows = keep[base];
            ++from;
        }
        // The record number at which each remaining part begins. With keep 0, 3, 2, 4 the second
        // part is moved if it is kept whole, the starts are 3 and 5, and rows ends at 9.
        std::vector<qsizetype> starts;
        for (size_t p = from; p < parts.size(); ++p) {
            starts.push_back(rows);
            rows += keep[p];
        }
        // The pointers are fetched before the threads start, because data() may detach a list,
        // which must not happen while others are using it.
        Column* columns = m_columns.data();
        // Each part's field is let go once appended, so that the records are held about once.
        std::vector<Column*> given;
        for (size_t p = from; p < parts.size(); ++p) given.push_back(parts[p].m_columns.data());
        // Hands out field numbers. A field is worked on by one thread, which goes through the
        // parts in order, so the columns need no lock and the records keep their order.
        std::atomic<int> next{0};
        const auto append = [&] {
            for (int c = next++; c < m_fields; c = next++)
                for (size_t p = from; p < parts.size(); ++p) {
                    Column& part = given[p - from][c];
                    if (keep[p]) columns[c].appendValuesOf(part, starts[p - from], keep[p]);
                    part = Column();
                }
        };
        std::vector<std::thread> helpers;
        // At most three helpers besides the calling thread: 8 cores give 3, a single core none. If
        // the only part with records was moved whole, there is nothing to share out.
        if (from < parts.size())
            for (int h = qMin(QThread::idealThreadCount(), 4) - 1; h > 0; --h) helpers.emplace_back(append);
        append();
        // The helpers use local variables and the parts by reference, so they must end before the
        // parts are cleared and this block is left.
        for (std::thread& t : helpers) t.join();
    }
    for (RecordSet& part : parts) part.clear();
    m_rows = int(rows);
    first();
    m_active = true;
}

// Column

void RecordSet::Column::appendValuesOf(const Column& other, qsizetype rows, qsizetype count) {
    for (qsizetype r = 0; r < count; ++r, ++rows) {
        // NULLs and variants take the way through append() below, which marks the NULL or changes
        // the column's kind. A continue in the switch means the value is already stored; a break
        // leads to append().
        if (other.m_kind != Any && other.m_kind != Nulls && !other.isNull(r)) {
            // A value of the kind and type this field holds is stored as it is.
            switch (other.m_kind) {
            case Int:
                // The bare number does not say which type it had, so it may be copied only when
                // both columns give their numbers back in the same way.
                if (m_kind == Int && m_typeId == other.m_typeId && m_signSplit == other.m_signSplit) {
                    m_ints.append(other.m_ints[r]);
                    continue;
                }
                break;
            case Real:
                if (m_kind == Real) {
                    m_reals.append(other.m_reals[r]);
                    continue;
                }
                break;
            case Text:
                if (m_kind == Text) {
                    const TextBlock& block = other.m_texts[size_t(r >> kBlockShift)];
                    const qsizetype i = r & (kBlock - 1);
                    const qsizetype start = i ? block.ends[i - 1] : 0;
                    appendText(block.chars.get() + start, block.ends[i] - start);
                    continue;
                }
                break;
            default: break;
            }
        }
        append(rows, other.value(r));
    }
}

RecordSet::Column::Kind RecordSet::Column::kindOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: return Int;
    case QMetaType::Double: return Real;
    case QMetaType::QString:
        // A null string inside a value that is not NULL stays as it is, among the variants.
        return static_cast<const QString*>(value.constData())->isNull() ? Any : Text;
    default: return Any;
    }
}

RecordSet::TextBlock::TextBlock(const TextBlock& other)
    : chars(other.capacity ? room(other.capacity) : nullptr),
      size(other.size),
      capacity(other.capacity),
      ends(new qsizetype[kBlock]) {
    // An empty block may have no characters allocated, and memcpy must not be given a null
    // pointer, even for zero bytes.
    if (size) std::memcpy(chars.get(), other.chars.get(), size_t(size) * sizeof(QChar));
    std::memcpy(ends.get(), other.ends.get(), size_t(kBlock) * sizeof(qsizetype));
}

void RecordSet::TextBlock::reserve(qsizetype room) {
    if (room <= capacity) return;
    // Growing by at least half keeps repeated appends cheap: with a capacity of 100, a need of 101
    // gives 150 and a need of 400 gives 400.
    room = qMax(room, capacity + capacity / 2);
    Room grown = TextBlock::room(room);
    if (size) std::memcpy(grown.get(), chars.get(), size_t(size) * sizeof(QChar));
    chars = std::move(grown);
    capacity = room;
}

void RecordSet::Column::addTextBlock() {
    // A block takes about as many characters as the one before it.
    const qsizetype room = m_texts.empty() ? 0 : m_texts.back().size + m_texts.back().size / 8;
    m_texts.emplace_back();
    m_texts.back().reserve(room);
}

// ends holds where each text of a block stops, and a text starts where the one before it stopped.
// With ends 3, 3, 8, the first text is characters 0 to 2, the second is empty and the third is 3
// to 7.
QString RecordSet::Column::textAt(qsizetype row) const {
    const TextBlock& block = m_texts[size_t(row >> kBlockShift)];
    const qsizetype i = row & (kBlock - 1);
    const qsizetype start = i ? block.ends[i - 1] : 0;
    const qsizetype size = block.ends[i] - start;
    // Keeps an empty text apart from NULL, since a QString built from a null pointer would be
    // null.
    if (size == 0) return QStringLiteral("");
    return QString(block.chars.get() + start, size);
}

void RecordSet::Column::setText(qsizetype row, const QString& text) {
    TextBlock& block = m_texts[size_t(row >> kBlockShift)];
    const qsizetype i = row & (kBlock - 1);
    // The last block may be only partly filled, and its ends beyond the last text mean nothing.
    // With m_textCount 10 past the block's first record, count is 10.
    const qsizetype count = qMin(kBlock, m_textCount - (row & ~(kBlock - 1)));
    const qsizetype start = i ? block.ends[i - 1] : 0;
    const qsizetype end = block.ends[i];
    const qsizetype delta = text.size() - (end - start);
    if (delta) {
        // Reserving may replace the buffer, so the addresses are taken from chars afterwards.
        // Replacing "abc" by "abcde" moves the following characters by 2 and raises this and each
        // later end by 2.
        block.reserve(block.size + delta);
        std::memmove(block.chars.get() + end + delta, block.chars.get() + end, size_t(block.size - end) * sizeof(QChar));
        block.size += delta;
        for (qsizetype j = i; j < count; ++j) block.ends[j] += delta;
    }
    if (text.size()) std::memcpy(block.chars.get() + start, text.constData(), size_t(text.size()) * sizeof(QChar));
}

void RecordSet::Column::removeText(qsizetype row) {
    // The record leaves its block, and the first record of every later block moves back one.
    size_t b = size_t(row >> kBlockShift);
    qsizetype i = row & (kBlock - 1);
    for (;;) {
        TextBlock& block = m_texts[b];
        // m_textCount still includes the removed text here; it is lowered only after the loop.
        const qsizetype count = qMin(kBlock, m_textCount - qsizetype(b) * kBlock);
        const qsizetype start = i ? block.ends[i - 1] : 0;
        const qsizetype size = block.ends[i] - start;
        std::memmove(block.chars.get() + start, block.chars.get() + start + size,
                     size_t(block.size - start - size) * sizeof(QChar));
        block.size -= size;
        for (qsizetype j = i; j + 1 < count; ++j) block.ends[j] = block.ends[j + 1] - size;
        if (b + 1 == m_texts.size()) break;
        // The next block's first text becomes this block's last.
        TextBlock& next = m_texts[b + 1];
        // Blocks before the last must stay full, because textAt finds the block by shifting the
        // row number. The text is copied here before the next pass, with i = 0, takes it out of
        // its old block.
        block.reserve(block.size + next.ends[0]);
        std::memcpy(block.chars.get() + block.size, next.chars.get(), size_t(next.ends[0]) * sizeof(QChar));
        block.size += next.ends[0];
        block.ends[kBlock - 1] = block.size;
        ++b;
        i = 0;
    }
    // A remaining count that is a multiple of kBlock means the last block has just lost its only
    // text.
    if ((--m_textCount & (kBlock - 1)) == 0) m_texts.pop_back();
}

QVariant RecordSet::Column::value(qsizetype row) const {
    switch (m_kind) {
    case Any: return m_variants[row];
    case Nulls: return QVariant(m_nullType);
    default: break;
    }
    // The slot of a NULL holds just a placeholder, so the mark has to be checked before the slot
    // is read.
    if (isNull(row)) return QVariant(m_nullType);
    switch (m_kind) {
    case Int: return intValue(m_ints[row]);
    case Real: return QVariant(m_reals[row]);
    default: return QVariant(textAt(row));
    }
}

FieldValue RecordSet::Column::field(qsizetype row) const {
    if (m_kind == Any) return FieldValue(m_variants[row]);
    if (m_kind == Nulls || isNull(row)) return FieldValue(FieldValue::Null, m_nullType);
    switch (m_kind) {
    case Int: return FieldValue(m_ints[row], intType(m_ints[row]));
    case Real: return FieldValue(m_reals[row]);
    default: return FieldValue(textAt(row), FieldValue::Text);
    }
}

QString RecordSet::Column::text(qsizetype row) const {
    switch (m_kind) {
    case Text: return isNull(row) ? QString() : textAt(row);
    case Int: return isNull(row) ? QString() : QString::number(m_ints[row]);
    case Real: return isNull(row) ? QString() : realText(m_reals[row]);
    case Nulls: return {};
    default: return valueText(m_variants[row]);
    }
}

void RecordSet::Column::appendSlow(qsizetype row, const QVariant& value) {
    if (m_kind == Any) {
        m_variants.append(value);
        return;
    }
    if (value.isNull()) {
        if (acceptsNull(value)) {
            // A 0 or an empty text takes up the NULL's place, so that the next record's value
            // still lands at its own row number.
            switch (m_kind) {
            case Int: m_ints.append(0); break;
            case Real: m_reals.append(0); break;
            case Text: appendText(nullptr, 0); break;
            default: return;  // Nulls: nothing to store
            }
            markNull(row, true);
            return;
        }
    } else if (m_kind == Nulls && kindOf(value) != Any) {
        // row is also the number of NULLs stored so far, and become() gives each a placeholder
        // before the first real value is appended.
        become(kindOf(value), value.metaType(), row);
        append(row, value);
        return;
    }
    // The value does not fit, such as a text among whole numbers or a NULL of another type than
    // the earlier ones. The earlier values are turned into variants first.
    toVariants(row);
    m_variants.append(value);
}

// The first NULL fixes the type that the column's NULLs are given back with, and one of another
// type is refused. As this changes the column, call it only for a NULL that is about to be stored.
bool RecordSet::Column::acceptsNull(const QVariant& value) {
    if (!m_hasNull) {
        m_hasNull = true;
        m_nullType = value.metaType();
        return true;
    }
    return value.metaType() == m_nullType;
}

void RecordSet::Column::become(Kind kind, QMetaType type, qsizetype rows) {
    // Every record so far is NULL.
    m_kind = kind;
    m_type = type;
    m_typeId = type.id();
    m_signSplit = false;
    for (qsizetype r = 0; r < rows; ++r) {
        switch (kind) {
        case Int: m_ints.append(0); break;
        case Real: m_reals.append(0); break;
        default: appendText(nullptr, 0); break;
        }
    }
    m_nulls.clear();
    if (rows > 0) {
        // For 70 records this makes two words, the first full and the second with its lowest 6
        // bits set, (1 << 6) - 1 = 63. Bits past the last record must be 0, or values appended
        // later without touching the marks would read as NULL.
        m_nulls.resize((rows + 63) / 64, ~quint64(0));
        if (rows % 64) m_nulls.last() = (quint64(1) << (rows % 64)) - 1;
    }
}

void RecordSet::Column::toVariants(qsizetype rows) {
    if (m_kind == Any) return;
    QList<QVariant> values;
    values.reserve(rows + 1);
    // value() reads according to m_kind, so the kind changes only after this loop and the old
    // storage is released last.
    for (qsizetype r = 0; r < rows; ++r) values.append(value(r));
    m_kind = Any;
    m_signSplit = false;
    m_variants = std::move(values);
    m_ints = {};
    m_reals = {};
    m_texts = {};
    m_textCount = 0;
    m_nulls = {};
}

// Calls text for each record, NULLs included, and no record of the new column is NULL: a null
// string comes out as an empty text. The column is replaced only at the end, so an error thrown by
// text leaves it as it was.
void RecordSet::Column::rewriteAsTexts(qsizetype rows, const std::function<QString(const FieldValue&)>& text) {
    Column texts;
    texts.m_kind = Text;
    texts.m_type = QMetaType::fromType<QString>();
    texts.m_typeId = QMetaType::QString;
    for (qsizetype row = 0; row < rows; ++row) {
        const QString t = text(field(row));
        texts.appendText(t.constData(), t.size());
    }
    *this = std::move(texts);
}

void RecordSet::Column::markNull(qsizetype row, bool null) {
    const qsizetype word = row >> 6;
    if (word >= m_nulls.size()) {
        // Marks beyond the end of the list count as not set, so clearing one there needs no room.
        if (!null) return;
        m_nulls.resize(word + 1, 0);
    }
    const quint64 bit = quint64(1) << (row & 63);
    if (null)
        m_nulls[word] |= bit;
    else
        m_nulls[word] &= ~bit;
}

// row is the record to change and rows the number the column holds, which is needed when its
// storage has to be rebuilt.
void RecordSet::Column::set(qsizetype row, qsizetype rows, const QVariant& value) {
    const bool null = value.isNull();
    switch (m_kind) {
    case Any: m_variants[row] = value; return;
    case Nulls:
        if (!null && kindOf(value) != Any) {
            // become() marks the whole column as NULL, this record too; the second call of set()
            // then stores the value and clears its mark.
            become(kindOf(value), value.metaType(), rows);
            set(row, rows, value);
            return;
        }
        break;
    case Text:
        if (!null && kindOf(value) == Text) {
            setText(row, *static_cast<const QString*>(value.constData()));
            markNull(row, false);
            return;
        }
        break;
    default:
        // The type must match exactly: an int put into a column of 64-bit numbers turns it into
        // variants, so that the value is read back with its own type.
        if (!null && value.metaType() == m_type && !m_signSplit) {
            if (m_kind == Int)
                m_ints[row] = value.toLongLong();
            else
                m_reals[row] = value.toDouble();
            markNull(row, false);
            return;
        }
        break;
    }
    // A NULL of the type the field's NULLs carry is only marked (a field of NULLs needs no mark).
    if (null && acceptsNull(value)) {
        // The old value stays in its slot, hidden by the mark.
        if (m_kind != Nulls) markNull(row, true);
        return;
    }
    toVariants(rows);
    m_variants[row] = value;
}

void RecordSet::Column::remove(qsizetype row) {
    switch (m_kind) {
    case Int: m_ints.remove(row); break;
    case Real: m_reals.remove(row); break;
    case Text: removeText(row); break;
    // Variants carry their own NULLs, and a column of NULLs stores nothing per record, so neither
    // has marks to move.
    case Any: m_variants.remove(row); return;
    case Nulls: return;
    }
    // The NULL marks above the record move down by one.
    const qsizetype word = row >> 6;
    const qsizetype n = m_nulls.size();
    if (word >= n) return;
    quint64* w = m_nulls.data();
    const quint64 below = (quint64(1) << (row & 63)) - 1;
    // Bits below the record stay, those above move down, and the lowest bit of the next word
    // enters at the top. Removing record 1 from the marks 1011 keeps the lowest 1 and moves 10
    // down to places 2 and 1, giving 101.
    w[word] = (w[word] & below) | ((w[word] >> 1) & ~below) | (word + 1 < n ? w[word + 1] << 63 : 0);
    // Goes upwards, so that each word takes its neighbour's lowest bit before the neighbour itself
    // is shifted.
    for (qsizetype i = word + 1; i < n; ++i) w[i] = (w[i] >> 1) | (i + 1 < n ? w[i + 1] << 63 : 0);
}
