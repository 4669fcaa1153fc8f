#include "framework/data/RecordSet.h"
#include "framework/data/DbError.h"
#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Real numbers without needless decimals: whole ones as integers, others with up to 15 digits.
QString realText(double d) {
    if (std::abs(d) < 1e15 && d == std::trunc(d)) return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

}  // namespace

QString valueText(const QVariant& value) {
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

QString FieldValue::asString() const {
    if (m_value.typeId() == QMetaType::QString && !m_value.isNull())
        return *static_cast<const QString*>(m_value.constData());
    return valueText(m_value);
}

int FieldValue::asInteger() const { return int(asInt64()); }

qint64 FieldValue::asInt64() const {
    const QVariant& v = m_value;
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
    const double d = v.toDouble(&ok);
    return ok ? qint64(d) : 0;
}

double FieldValue::asFloat() const {
    const QVariant& v = m_value;
    if (v.isNull()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

void RecordSet::setFields(const QStringList& names, const QList<QMetaType>& types) {
    m_names.clear();
    m_index.clear();
    for (const QString& n : names) {
        m_index.insert(n.toUpper(), int(m_names.size()));
        m_names.append(n.toUpper());
    }
    m_types = types;
    m_types.resize(m_names.size(), QMetaType::fromType<QString>());
    m_fields = int(m_names.size());
    m_lastLookup = -1;
    m_columns = QList<Column>(m_fields);
    m_rows = 0;
    m_current = -1;
    m_eof = m_bof = true;
}

int RecordSet::fieldIndex(const QString& name) const {
    if (m_fields == 0) return -1;
    // Loops read the fields in the same order record after record: the field after the last
    // one found is the likely one, and a comparison is much cheaper than hashing the name.
    const int next = m_lastLookup + 1 < m_fields ? m_lastLookup + 1 : 0;
    const QString& likely = m_names[next];
    if (likely.size() == name.size() &&
        (likely.constData() == name.constData() ||
         std::memcmp(likely.constData(), name.constData(), size_t(name.size()) * sizeof(QChar)) == 0))
        return m_lastLookup = next;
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
    if (m_current >= m_rows) m_current = m_rows - 1;
    if (m_rows == 0) { m_current = -1; m_eof = m_bof = true; }
}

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

FieldValue RecordSet::field(const QString& name) const { return field(requireField(name)); }

FieldValue RecordSet::field(int column) const {
    if (m_current < 0 || column < 0 || column >= m_fields)
        throw DbError(QStringLiteral("현재 레코드가 없습니다."));
    return FieldValue(cell(m_current, column));
}

void RecordSet::loadFrom(QSqlQuery& query) {
    const QSqlRecord rec = query.record();
    QStringList names;
    QList<QMetaType> types;
    for (int i = 0; i < rec.count(); ++i) {
        names.append(rec.fieldName(i));
        types.append(rec.field(i).metaType());
    }
    setFields(names, types);
    const int n = m_fields;
    Column* columns = m_columns.data();
    // A driver that knows the row count up front (PostgreSQL) gets the room in one piece.
    const int size = query.size();
    if (size > 0)
        for (int c = 0; c < n; ++c) columns[c].reserve(size);
    qsizetype rows = 0;
    while (query.next()) {
        for (int c = 0; c < n; ++c) columns[c].append(rows, query.value(c));
        ++rows;
    }
    m_rows = int(rows);
    first();
    m_active = true;
}

// Column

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

QVariant RecordSet::Column::value(qsizetype row) const {
    switch (m_kind) {
    case Any: return m_variants[row];
    case Nulls: return QVariant(m_nullType);
    default: break;
    }
    if (isNull(row)) return QVariant(m_nullType);
    switch (m_kind) {
    case Int: return m_typeId == QMetaType::Int ? QVariant(int(m_ints[row])) : QVariant(qlonglong(m_ints[row]));
    case Real: return QVariant(m_reals[row]);
    default: return QVariant(textAt(row));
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

void RecordSet::Column::append(qsizetype row, const QVariant& value) {
    // The common case first: a value of the column's own type.
    switch (m_kind) {
    case Text:
        // A NULL text value holds a null string, so the string alone tells.
        if (value.metaType() == m_type) {
            const QString& text = *static_cast<const QString*>(value.constData());
            if (!text.isNull()) {
                m_chars.append(text.constData(), text.size());
                m_ends.append(m_chars.size());
                return;
            }
        }
        break;
    // A NULL number holds 0: only a 0 needs the question whether it is NULL.
    case Int:
        if (value.metaType() == m_type) {
            const qint64 n = m_typeId == QMetaType::Int ? qint64(*static_cast<const int*>(value.constData()))
                                                        : *static_cast<const qlonglong*>(value.constData());
            if (n != 0 || !value.isNull()) {
                m_ints.append(n);
                return;
            }
        }
        break;
    case Real:
        if (value.metaType() == m_type) {
            const double d = *static_cast<const double*>(value.constData());
            if (d != 0 || !value.isNull()) {
                m_reals.append(d);
                return;
            }
        }
        break;
    case Any: m_variants.append(value); return;
    case Nulls: break;
    }
    appendSlow(row, value);
}

void RecordSet::Column::appendSlow(qsizetype row, const QVariant& value) {
    if (value.isNull()) {
        if (acceptsNull(value)) {
            switch (m_kind) {
            case Int: m_ints.append(0); break;
            case Real: m_reals.append(0); break;
            case Text: m_ends.append(m_chars.size()); break;
            default: return;  // Nulls: nothing to store
            }
            markNull(row, true);
            return;
        }
    } else if (m_kind == Nulls && kindOf(value) != Any) {
        become(kindOf(value), value.metaType(), row);
        append(row, value);
        return;
    }
    toVariants(row);
    m_variants.append(value);
}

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
    const qsizetype room = qMax(m_reserve, rows + 1);
    switch (kind) {
    case Int: m_ints.reserve(room); m_ints.resize(rows); break;
    case Real: m_reals.reserve(room); m_reals.resize(rows); break;
    default: m_ends.reserve(room); m_ends.resize(rows); break;
    }
    m_nulls.clear();
    if (rows > 0) {
        m_nulls.resize((rows + 63) / 64, ~quint64(0));
        if (rows % 64) m_nulls.last() = (quint64(1) << (rows % 64)) - 1;
    }
}

void RecordSet::Column::toVariants(qsizetype rows) {
    if (m_kind == Any) return;
    QList<QVariant> values;
    values.reserve(qMax(m_reserve, rows + 1));
    for (qsizetype r = 0; r < rows; ++r) values.append(value(r));
    m_kind = Any;
    m_variants = std::move(values);
    m_ints = {};
    m_reals = {};
    m_chars = {};
    m_ends = {};
    m_nulls = {};
}

void RecordSet::Column::markNull(qsizetype row, bool null) {
    const qsizetype word = row >> 6;
    if (word >= m_nulls.size()) {
        if (!null) return;
        m_nulls.resize(word + 1, 0);
    }
    const quint64 bit = quint64(1) << (row & 63);
    if (null)
        m_nulls[word] |= bit;
    else
        m_nulls[word] &= ~bit;
}

void RecordSet::Column::set(qsizetype row, qsizetype rows, const QVariant& value) {
    const bool null = value.isNull();
    switch (m_kind) {
    case Any: m_variants[row] = value; return;
    case Nulls:
        if (!null && kindOf(value) != Any) {
            become(kindOf(value), value.metaType(), rows);
            set(row, rows, value);
            return;
        }
        break;
    case Text:
        if (!null && kindOf(value) == Text) {
            // Text of the same length, or of the last record, is written where it is; any other
            // would move every value after it, so the field turns to variants instead.
            const QString& text = *static_cast<const QString*>(value.constData());
            const qsizetype start = textStart(row);
            if (row == rows - 1) {
                m_chars.truncate(start);
                m_chars.append(text);
                m_ends[row] = m_chars.size();
            } else if (m_ends[row] - start == text.size()) {
                std::copy(text.constBegin(), text.constEnd(), m_chars.begin() + start);
            } else {
                break;
            }
            markNull(row, false);
            return;
        }
        break;
    default:
        if (!null && value.metaType() == m_type) {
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
    case Text: {
        const qsizetype start = textStart(row), length = m_ends[row] - start;
        m_chars.remove(start, length);
        m_ends.remove(row);
        for (qsizetype r = row; r < m_ends.size(); ++r) m_ends[r] -= length;
        break;
    }
    case Any: m_variants.remove(row); return;
    case Nulls: return;
    }
    // The NULL marks above the record move down by one.
    const qsizetype word = row >> 6;
    const qsizetype n = m_nulls.size();
    if (word >= n) return;
    quint64* w = m_nulls.data();
    const quint64 below = (quint64(1) << (row & 63)) - 1;
    w[word] = (w[word] & below) | ((w[word] >> 1) & ~below) | (word + 1 < n ? w[word + 1] << 63 : 0);
    for (qsizetype i = word + 1; i < n; ++i) w[i] = (w[i] >> 1) | (i + 1 < n ? w[i + 1] << 63 : 0);
}
