#pragma once
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// A value read from a record: NULL reads as empty text and as 0.
class FieldValue {
public:
    explicit FieldValue(const QVariant& value) : m_value(value) {}
    bool isNull() const { return m_value.isNull(); }
    QString asString() const;
    int asInteger() const;
    qint64 asInt64() const;
    double asFloat() const;
    const QVariant& value() const { return m_value; }

private:
    QVariant m_value;
};

// The text form of a database value as the screens show it: empty for NULL, numbers without
// needless decimals, dates as "yyyy-mm-dd hh:mm:ss".
QString valueText(const QVariant& value);

// An in-memory table of records with fields by name and a current record, filled from a query
// result in one pass or built by hand. Field names are upper case.
class RecordSet {
public:
    RecordSet() = default;

    // Structure
    int fieldCount() const { return int(m_names.size()); }
    const QStringList& fieldNames() const { return m_names; }
    QString fieldName(int column) const { return m_names.value(column); }
    int fieldIndex(const QString& name) const;  // -1 when there is no such field
    QMetaType fieldType(int column) const { return m_types.value(column); }
    void setFields(const QStringList& names, const QList<QMetaType>& types = {});

    // Records
    bool isActive() const { return m_active; }
    int recordCount() const { return m_fields ? int(m_cells.size() / m_fields) : 0; }
    bool isEmpty() const { return recordCount() == 0; }
    const QVariant& cell(int row, int column) const { return m_cells[qsizetype(row) * m_fields + column]; }
    QString cellText(int row, int column) const { return valueText(cell(row, column)); }
    void setCell(int row, int column, const QVariant& value) { m_cells[qsizetype(row) * m_fields + column] = value; }
    void appendRecord(const QList<QVariant>& values);
    void removeRecord(int row);
    void clear();  // removes the records, keeps the fields

    // Current record
    int recNo() const { return m_current; }  // 0-based; -1 when there are no records
    void setRecNo(int row);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();

    // Fields of the current record (throws DbError for an unknown field or no record)
    FieldValue field(const QString& name) const;
    FieldValue field(int column) const;

    // Fills from the rows of an executed statement (forward-only reading).
    void loadFrom(QSqlQuery& query);

protected:
    void setActive(bool active) { m_active = active; }

private:
    int requireField(const QString& name) const;

    QStringList m_names;
    QList<QMetaType> m_types;
    QHash<QString, int> m_index;
    QList<QVariant> m_cells;  // row-major
    int m_fields = 0;
    mutable int m_lastLookup = -1;  // column of the last field found by name
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_active = false;
};
