#include "framework/data/RecordSet.h"
#include "framework/data/DbError.h"
#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

QString valueText(const QVariant& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::abs(d) < 1e15 && d == std::trunc(d)) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    default: return value.toString();
    }
}

QString FieldValue::asString() const { return valueText(m_value); }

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
    m_cells.clear();
    m_current = -1;
    m_eof = m_bof = true;
}

int RecordSet::fieldIndex(const QString& name) const {
    if (m_fields == 0) return -1;
    // Loops read the fields in the same order record after record: the field after the last
    // one found is the likely one, and a comparison is much cheaper than hashing the name.
    const int next = m_lastLookup + 1 < m_fields ? m_lastLookup + 1 : 0;
    if (m_names[next] == name) return m_lastLookup = next;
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
    for (int c = 0; c < m_fields; ++c) m_cells.append(c < values.size() ? values[c] : QVariant());
    if (m_current < 0) first();
}

void RecordSet::removeRecord(int row) {
    if (row < 0 || row >= recordCount()) return;
    m_cells.remove(qsizetype(row) * m_fields, m_fields);
    if (m_current >= recordCount()) m_current = recordCount() - 1;
    if (recordCount() == 0) { m_current = -1; m_eof = m_bof = true; }
}

void RecordSet::clear() {
    m_cells.clear();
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
    // A driver that knows the row count up front (PostgreSQL) gets the room in one piece.
    const int size = query.size();
    if (size > 0) m_cells.reserve(qsizetype(size) * n);
    while (query.next())
        for (int c = 0; c < n; ++c) m_cells.append(query.value(c));
    first();
    m_active = true;
}
