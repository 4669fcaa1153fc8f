#pragma once
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;
struct sqlite3_stmt;
struct pg_result;

// A value read from a record: NULL reads as empty text and as 0.
class FieldValue {
public:
    explicit FieldValue(const QVariant& value) : m_variant(value) {}
    explicit FieldValue(QVariant&& value) : m_variant(std::move(value)) {}
    bool isNull() const { return m_kind == Variant ? m_variant->isNull() : m_kind == Null; }
    QString asString() const&;
    QString asString() &&;
    int asInteger() const { return int(asInt64()); }
    qint64 asInt64() const;
    double asFloat() const;
    QVariant value() const;

private:
    friend class RecordSet;
    // Values of a record set arrive as they are stored, without a variant around them.
    enum Kind : quint8 { Variant, Null, Int, Real, Text };
    FieldValue(Kind kind, QMetaType type) : m_type(type), m_kind(kind) {}
    FieldValue(qint64 value, QMetaType type) : m_int(value), m_type(type), m_kind(Int) {}
    explicit FieldValue(double value) : m_real(value), m_kind(Real) {}
    explicit FieldValue(QString&& text, Kind kind) : m_text(std::move(text)), m_kind(kind) {}

    std::optional<QVariant> m_variant;  // Variant
    QString m_text;                     // Text
    union {
        qint64 m_int = 0;  // Int
        double m_real;     // Real
    };
    QMetaType m_type;     // Null, Int: the type the value reads back as
    Kind m_kind = Variant;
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
    // Every record's value of a field replaced by the text made of it, in one pass: what setting
    // each cell to that text gives, without moving the texts that follow each one.
    void setFieldTexts(int column, const std::function<QString(const FieldValue&)>& text) {
        m_columns[column].rewriteAsTexts(m_rows, text);
    }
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
    FieldValue field(const QString& name) const {
        // Loops read the fields in the same order record after record: the field after the
        // last one found is the likely one, and a comparison is much cheaper than hashing.
        const int next = m_lastLookup + 1 < m_fields ? m_lastLookup + 1 : 0;
        if (m_current >= 0 && next < m_fields && sameName(m_names[next], name)) {
            m_lastLookup = next;
            return m_columns[next].field(m_current);
        }
        return field(requireField(name));
    }
    FieldValue field(int column) const;

    // Fills from the rows of an executed statement (forward-only reading). With a limit, reads
    // at most that many rows and one more: false when the statement had more (the rows beyond
    // the limit are not kept).
    // A failure while the rows are read (a statement that fails on a later row) throws DbError.
    void loadFrom(QSqlQuery& query);
    bool loadFrom(QSqlQuery& query, qsizetype limit);
    // A large result's values stored by the thread that reads them rather than by helper
    // threads: for readers that already run side by side, one per processor.
    void setStoredByReader(bool on) { m_storedByReader = on; }

    // The records of results read in parts, one after another, become the records of one
    // result: of part i its first keep[i] records, in order, each as that part holds it. The
    // fields are those of the first part that has records to give (of the first part when none
    // has). The parts are left empty.
    void joinParts(std::vector<RecordSet>& parts, const std::vector<qsizetype>& keep);

protected:
    void setActive(bool active) { m_active = active; }

private:
    // Readers that take the values from the engine's own result (RecordSetLoad.cpp), each value
    // as the driver would have given it. They return whether the result was read to its end;
    // rows counts the records kept.
    bool loadRows(QSqlQuery& query, qsizetype limit, qsizetype& rows);
    bool loadSqlite(QSqlQuery& query, sqlite3_stmt* statement, qsizetype limit, qsizetype& rows);
    bool loadPostgres(QSqlQuery& query, qsizetype limit, qsizetype& rows);
    bool loadVariants(QSqlQuery& query, qsizetype limit, qsizetype& rows);

    int requireField(const QString& name) const;
    static bool sameName(const QString& a, const QString& b) {
        return a.size() == b.size() &&
               (a.constData() == b.constData() || std::memcmp(a.constData(), b.constData(), size_t(a.size()) * sizeof(QChar)) == 0);
    }

    // Values in blocks of a fixed number: a field grows without moving or copying what it
    // already holds, and a large result costs no reallocation.
    static constexpr int kBlockShift = 12;
    static constexpr qsizetype kBlock = qsizetype(1) << kBlockShift;

    // Blocks of kBlock values each, filled from the front.
    template <typename T>
    class Blocks {
    public:
        const T& operator[](qsizetype i) const { return m_blocks[size_t(i >> kBlockShift)][size_t(i & (kBlock - 1))]; }
        T& operator[](qsizetype i) { return m_blocks[size_t(i >> kBlockShift)][size_t(i & (kBlock - 1))]; }
        void append(T value) {
            const qsizetype at = m_size & (kBlock - 1);
            if (at == 0) addBlock();
            m_blocks.back()[size_t(at)] = value;
            ++m_size;
        }
        void remove(qsizetype i) {
            for (; i + 1 < m_size; ++i) (*this)[i] = (*this)[i + 1];
            if ((--m_size & (kBlock - 1)) == 0) m_blocks.pop_back();
        }

    private:
        Q_NEVER_INLINE void addBlock() { m_blocks.emplace_back(size_t(kBlock)); }
        std::vector<std::vector<T>> m_blocks;
        qsizetype m_size = 0;
    };

    // Texts of a block of records: their characters one after another, and where each ends.
    struct TextBlock {
        TextBlock() : ends(new qsizetype[kBlock]) {}
        TextBlock(const TextBlock& other);
        TextBlock(TextBlock&&) = default;
        TextBlock& operator=(const TextBlock& other) { return *this = TextBlock(other); }
        TextBlock& operator=(TextBlock&&) = default;
        void reserve(qsizetype room);
        // Room for characters that is not cleared first: every place is written before it is read.
        struct FreeRoom {
            void operator()(QChar* room) const { ::operator delete[](room); }
        };
        using Room = std::unique_ptr<QChar[], FreeRoom>;
        static Room room(qsizetype size) { return Room(static_cast<QChar*>(::operator new[](size_t(size) * sizeof(QChar)))); }
        Room chars;
        qsizetype size = 0;
        qsizetype capacity = 0;
        std::unique_ptr<qsizetype[]> ends;
    };

    // The values of one field, stored by kind: whole numbers and real numbers each in blocks of
    // their own, texts as runs of characters, and NULLs marked in a bitmap. A value then costs
    // little more than its own size and no allocation of its own. A field whose values come in
    // other or in mixed types keeps them as variants. Reading a value back gives the type it was
    // stored with.
    class Column {
    public:
        QVariant value(qsizetype row) const;
        QString text(qsizetype row) const;
        FieldValue field(qsizetype row) const;
        // `row` is the number of records already held: the value becomes the last one.
        void append(qsizetype row, const QVariant& value) {
            // The common case first: a value of the column's own type. A NULL text holds a null
            // string; a NULL number holds 0, so only a 0 needs the question whether it is NULL.
            if (value.metaType() == m_type) {
                switch (m_kind) {
                case Text: {
                    const QString& text = *static_cast<const QString*>(value.constData());
                    if (!text.isNull()) return appendText(text.constData(), text.size());
                    break;
                }
                case Int: {
                    if (m_signSplit) break;  // the type read back depends on the value
                    const qint64 n = m_typeId == QMetaType::Int ? qint64(*static_cast<const int*>(value.constData()))
                                                                : *static_cast<const qlonglong*>(value.constData());
                    if (n != 0 || !value.isNull()) return m_ints.append(n);
                    break;
                }
                case Real: {
                    const double d = *static_cast<const double*>(value.constData());
                    if (d != 0 || !value.isNull()) return m_reals.append(d);
                    break;
                }
                default: break;
                }
            }
            appendSlow(row, value);
        }
        // Values as a reader takes them from the engine, each the value the variant of the same
        // type and content would be: stored directly when the field already holds that kind.
        void appendInt(qsizetype row, qint64 n, int typeId) {
            if (m_kind == Int && m_typeId == typeId && !m_signSplit) return m_ints.append(n);
            append(row, typeId == QMetaType::Int ? QVariant(int(n)) : QVariant(qlonglong(n)));
        }
        // A whole number as the PostgreSQL driver gives a BIGINT: qulonglong, or qlonglong when
        // negative.
        void appendSignSplit(qsizetype row, qint64 n);
        void appendReal(qsizetype row, double d) {
            if (m_kind == Real) return m_reals.append(d);
            append(row, QVariant(d));
        }
        void appendNull(qsizetype row, QMetaType type);
        // Text given as UTF-8, stored when the field holds texts and the bytes are well-formed
        // UTF-8 without U+FFFE and U+FFFF (which the engines decode alike); false: nothing stored.
        bool appendUtf8(const char* bytes, qsizetype size);
        void set(qsizetype row, qsizetype rows, const QVariant& value);
        // The first `count` values of another field after the `rows` this one holds.
        void appendValuesOf(const Column& other, qsizetype rows, qsizetype count);
        void rewriteAsTexts(qsizetype rows, const std::function<QString(const FieldValue&)>& text);
        void remove(qsizetype row);

    private:
        enum Kind : quint8 { Nulls, Int, Real, Text, Any };
        static Kind kindOf(const QVariant& value);
        bool isNull(qsizetype row) const {
            const qsizetype word = row >> 6;
            return word < m_nulls.size() && (m_nulls[word] >> (row & 63)) & 1;
        }
        QString textAt(qsizetype row) const;
        void appendText(const QChar* chars, qsizetype size) {
            const qsizetype at = m_textCount & (kBlock - 1);
            if (at == 0) addTextBlock();
            TextBlock& block = m_texts.back();
            if (block.size + size > block.capacity) block.reserve(block.size + size);
            if (size) std::memcpy(block.chars.get() + block.size, chars, size_t(size) * sizeof(QChar));
            block.size += size;
            block.ends[at] = block.size;
            ++m_textCount;
        }
        Q_NEVER_INLINE void addTextBlock();
        void setText(qsizetype row, const QString& text);
        void removeText(qsizetype row);
        void markNull(qsizetype row, bool null);
        bool acceptsNull(const QVariant& value);
        void appendSlow(qsizetype row, const QVariant& value);
        void become(Kind kind, QMetaType type, qsizetype rows);
        void toVariants(qsizetype rows);

        QVariant intValue(qint64 n) const {
            if (m_typeId == QMetaType::Int) return QVariant(int(n));
            return m_signSplit && n >= 0 ? QVariant(qulonglong(n)) : QVariant(qlonglong(n));
        }
        QMetaType intType(qint64 n) const {
            return m_signSplit && n >= 0 ? QMetaType::fromType<qulonglong>() : m_type;
        }

        Kind m_kind = Nulls;
        bool m_hasNull = false;
        bool m_signSplit = false;  // Int: values >= 0 read as qulonglong, others as qlonglong
        int m_typeId = QMetaType::UnknownType;
        QMetaType m_type;      // Int, Real, Text: the type of every value
        QMetaType m_nullType;  // the type NULLs carry (SQLite reads them as text)
        Blocks<qint64> m_ints;
        Blocks<double> m_reals;
        std::vector<TextBlock> m_texts;
        qsizetype m_textCount = 0;
        QList<QVariant> m_variants;  // Any
        QList<quint64> m_nulls;      // a bit per record; no longer than the last NULL needs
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
    bool m_storedByReader = false;
};
