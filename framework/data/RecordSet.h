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
    explicit FieldValue(QVariant&& value) : m_value(std::move(value)) {}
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
    int recordCount() const { return m_rows; }
    bool isEmpty() const { return m_rows == 0; }
    QVariant cell(int row, int column) const { return m_columns[column].value(row); }
    QString cellText(int row, int column) const { return m_columns[column].text(row); }
    void setCell(int row, int column, const QVariant& value) { m_columns[column].set(row, m_rows, value); }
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

    // The values of one field, stored by kind: whole numbers and real numbers each in an array of
    // their own, text as one run of characters with where each value ends, and NULLs marked in a
    // bitmap. A value then costs little more than its own size and no allocation of its own. A
    // field whose values come in other or in mixed types keeps them as variants. Reading a value
    // back gives the type it was stored with.
    class Column {
    public:
        QVariant value(qsizetype row) const;
        QString text(qsizetype row) const;
        // `row` is the number of records already held: the value becomes the last one.
        void append(qsizetype row, const QVariant& value);
        void set(qsizetype row, qsizetype rows, const QVariant& value);
        void remove(qsizetype row);
        void reserve(qsizetype rows) { m_reserve = rows; }

    private:
        enum Kind : quint8 { Nulls, Int, Real, Text, Any };
        static Kind kindOf(const QVariant& value);
        bool isNull(qsizetype row) const {
            const qsizetype word = row >> 6;
            return word < m_nulls.size() && (m_nulls[word] >> (row & 63)) & 1;
        }
        qsizetype textStart(qsizetype row) const { return row ? m_ends[row - 1] : 0; }
        QString textAt(qsizetype row) const {
            const qsizetype start = textStart(row);
            return QString(m_chars.constData() + start, m_ends[row] - start);
        }
        void markNull(qsizetype row, bool null);
        bool acceptsNull(const QVariant& value);
        void appendSlow(qsizetype row, const QVariant& value);
        void become(Kind kind, QMetaType type, qsizetype rows);
        void toVariants(qsizetype rows);

        Kind m_kind = Nulls;
        bool m_hasNull = false;
        int m_typeId = QMetaType::UnknownType;
        QMetaType m_type;      // Int, Real, Text: the type of every value
        QMetaType m_nullType;  // the type NULLs carry (SQLite reads them as text)
        QList<qint64> m_ints;
        QList<double> m_reals;
        QString m_chars;             // Text: the characters of every value, one after another
        QList<qsizetype> m_ends;     // Text: where each value's characters end
        QList<QVariant> m_variants;  // Any
        QList<quint64> m_nulls;      // a bit per record; no longer than the last NULL needs
        qsizetype m_reserve = 0;
    };

    QStringList m_names;
    QList<QMetaType> m_types;
    QHash<QString, int> m_index;
    QList<Column> m_columns;  // shared with copies until either side changes
    int m_rows = 0;
    int m_fields = 0;
    mutable int m_lastLookup = -1;  // column of the last field found by name
    int m_current = -1;
    bool m_eof = true;
    bool m_bof = true;
    bool m_active = false;
};
