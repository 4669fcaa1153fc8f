#include "tests/support/DatabaseDiff.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

// The shortest exact decimal text of a number: "38721.75", "38722", "-0.5"; no exponent.
QString decimalText(QString text) {
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(u'-')) {
        negative = true;
        text.remove(0, 1);
    } else if (text.startsWith(u'+')) {
        text.remove(0, 1);
    }
    QString whole = text.section(u'.', 0, 0);
    QString fraction = text.contains(u'.') ? text.section(u'.', 1) : QString();
    while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    while (fraction.endsWith(u'0')) fraction.chop(1);
    QString out = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    if (negative && out != QLatin1String("0")) out.prepend(u'-');
    return out;
}

bool looksDecimal(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?\d*\.?\d+\s*$)"));
    return number.match(text).hasMatch();
}

DiffValue valueOf(const QVariant& v, bool numericColumn) {
    DiffValue out;
    if (v.isNull() || !v.isValid()) return out;
    out.null = false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        out.text = decimalText(QString::number(v.toDouble(), 'f', 9));
        return out;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out.text = QString::number(v.toLongLong());
        return out;
    case QMetaType::QByteArray:
        out.text = QStringLiteral("x'%1'").arg(QString::fromLatin1(v.toByteArray().toHex()));
        return out;
    case QMetaType::QDateTime:
        out.text = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
        return out;
    default:
        out.text = v.toString();
        if (numericColumn && looksDecimal(out.text)) out.text = decimalText(out.text);
        return out;
    }
}

bool numericType(QString type) {
    type = type.toUpper();
    for (const char* t : {"INT", "NUM", "DEC", "REAL", "FLOA", "DOUB"})
        if (type.contains(QLatin1String(t))) return true;
    return false;
}

QString keyText(const QStringList& columns, const QList<int>& keyColumns, const QList<DiffValue>& row) {
    QStringList parts;
    auto part = [&](int i) {
        parts << columns[i] + u'=' + (row[i].null ? QStringLiteral("NULL") : row[i].text);
    };
    if (keyColumns.isEmpty())
        for (int i = 0; i < columns.size(); ++i) part(i);
    else
        for (int i : keyColumns) part(i);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

std::optional<DiffValue> RowDiff::value(const QString& column) const {
    for (const ColumnChange& c : columns)
        if (c.column.compare(column, Qt::CaseInsensitive) == 0) return kind == Removed ? c.before : c.after;
    return std::nullopt;
}

QStringList RowDiff::columnNames() const {
    QStringList names;
    for (const ColumnChange& c : columns) names << c.column;
    return names;
}

QList<RowDiff> DatabaseDiff::rows(const QString& table) const {
    QList<RowDiff> out;
    for (const RowDiff& r : m_rows)
        if (r.table.compare(table, Qt::CaseInsensitive) == 0) out << r;
    return out;
}

QString DatabaseDiff::summary() const {
    QMap<QString, std::array<int, 3>> counts;
    for (const RowDiff& r : m_rows) ++counts[r.table][r.kind];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        QString p = it.key();
        if (it.value()[RowDiff::Added]) p += QStringLiteral(" +%1").arg(it.value()[RowDiff::Added]);
        if (it.value()[RowDiff::Changed]) p += QStringLiteral(" ~%1").arg(it.value()[RowDiff::Changed]);
        if (it.value()[RowDiff::Removed]) p += QStringLiteral(" -%1").arg(it.value()[RowDiff::Removed]);
        parts << p;
    }
    return parts.join(QStringLiteral("; "));
}

QString DatabaseDiff::text(const QString& column, const DiffValue& v) const {
    if (m_masked.contains(column)) return v.null ? QStringLiteral("NULL") : QStringLiteral("*");
    return v.null ? QStringLiteral("NULL") : u'\'' + v.text + u'\'';
}

QString DatabaseDiff::report() const {
    QStringList lines;
    for (const RowDiff& r : m_rows) {
        static const char* const marks[] = {"+", "-", "~"};
        QStringList cols;
        for (const ColumnChange& c : r.columns) {
            if (r.kind == RowDiff::Changed)
                cols << c.column + QStringLiteral(": ") + text(c.column, c.before) + QStringLiteral(" -> ") +
                            text(c.column, c.after);
            else
                cols << c.column + u'=' + text(c.column, r.kind == RowDiff::Added ? c.after : c.before);
        }
        lines << QStringLiteral("%1 %2 [%3] %4")
                     .arg(QLatin1String(marks[r.kind]), r.table, r.key,
                          cols.join(r.kind == RowDiff::Changed ? QStringLiteral("; ") : QStringLiteral(", ")));
    }
    return lines.join(u'\n');
}

DatabaseDiff DatabaseDiff::without(const QStringList& tables) const {
    DatabaseDiff out;
    out.m_masked = m_masked;
    for (const RowDiff& r : m_rows) {
        bool skip = false;
        for (const QString& t : tables) skip = skip || r.table.compare(t, Qt::CaseInsensitive) == 0;
        if (!skip) out.m_rows << r;
    }
    return out;
}

QStringList DatabaseSnapshot::defaultMasked() {
    return {QStringLiteral("I_DATE"), QStringLiteral("U_DATE"), QStringLiteral("I_TIME"),
            QStringLiteral("U_TIME"), QStringLiteral("I_DATETIME"), QStringLiteral("U_DATETIME")};
}

DatabaseSnapshot::DatabaseSnapshot(Database& db, const QStringList& masked) : m_db(&db), m_masked(masked) {
    for (QString& m : m_masked) m = m.toUpper();
    read(db);
}

qsizetype DatabaseSnapshot::rowCount(const QString& table) const {
    const auto it = m_tables.constFind(table.toUpper());
    return it == m_tables.cend() ? -1 : it->rows.size();
}

void DatabaseSnapshot::read(Database& db) {
    struct Source {
        QString shown;  // "GATELOG", "RFGATE.GATELOG"
        QString sql;    // how a statement names it on this connection
        QString schema; // PostgreSQL: the schema's real name; SQLite: the attached name or "main"
        QString table;
    };
    QList<Source> sources;
    const bool sqlite = db.driver() == DbDriver::SQLite;
    if (sqlite) {
        QStringList schemas{QStringLiteral("main")};
        schemas << Database::foreignSchemas();
        for (const QString& schema : schemas) {
            QSqlQuery q = db.run(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND "
                                                "name NOT LIKE 'sqlite_%'")
                                     .arg(schema),
                                 {});
            while (q.next()) {
                const QString name = q.value(0).toString();
                const QString shown = schema == QLatin1String("main") ? name.toUpper()
                                                                       : schema.toUpper() + u'.' + name.toUpper();
                sources << Source{shown, schema + u'.' + name, schema, name};
            }
        }
    } else {
        QHash<QString, QString> foreignByReal;  // real schema name (lower case) -> shown name
        for (const QString& f : Database::foreignSchemas()) foreignByReal.insert(db.foreignSchemaName(f).toLower(), f);
        QSqlQuery q = db.run(QStringLiteral("SELECT table_schema, table_name, "
                                            "CASE WHEN table_schema = current_schema() THEN 1 ELSE 0 END "
                                            "FROM information_schema.tables WHERE table_type = 'BASE TABLE'"),
                             {});
        while (q.next()) {
            const QString schema = q.value(0).toString();
            const QString name = q.value(1).toString();
            if (q.value(2).toInt() == 1)
                sources << Source{name.toUpper(), u'"' + schema + QStringLiteral("\".\"") + name + u'"', schema, name};
            else if (foreignByReal.contains(schema.toLower()))
                sources << Source{foreignByReal.value(schema.toLower()) + u'.' + name.toUpper(),
                                  u'"' + schema + QStringLiteral("\".\"") + name + u'"', schema, name};
        }
    }

    // PostgreSQL: the columns and primary keys of every table in two reads of the catalog.
    QHash<QString, QList<std::pair<QString, QString>>> pgColumns;  // "schema.table" -> (column, type)
    QHash<QString, QList<std::pair<int, QString>>> pgKeys;          // "schema.table" -> (position, column)
    if (!sqlite) {
        QSqlQuery c = db.run(QStringLiteral(
                                 "SELECT n.nspname, r.relname, a.attname, format_type(a.atttypid, a.atttypmod) "
                                 "FROM pg_attribute a JOIN pg_class r ON r.oid = a.attrelid "
                                 "JOIN pg_namespace n ON n.oid = r.relnamespace "
                                 "WHERE r.relkind IN ('r', 'p') AND a.attnum > 0 AND NOT a.attisdropped "
                                 "AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
                                 "ORDER BY n.nspname, r.relname, a.attnum"),
                             {});
        while (c.next())
            pgColumns[c.value(0).toString() + u'.' + c.value(1).toString()] << std::pair{c.value(2).toString(),
                                                                                      c.value(3).toString()};
        QSqlQuery k = db.run(QStringLiteral(
                                 "SELECT n.nspname, r.relname, a.attname, array_position(i.indkey::int2[], a.attnum) "
                                 "FROM pg_index i JOIN pg_class r ON r.oid = i.indrelid "
                                 "JOIN pg_namespace n ON n.oid = r.relnamespace "
                                 "JOIN pg_attribute a ON a.attrelid = r.oid AND a.attnum = ANY(i.indkey) "
                                 "WHERE i.indisprimary AND n.nspname NOT IN ('pg_catalog', 'information_schema')"),
                             {});
        while (k.next())
            pgKeys[k.value(0).toString() + u'.' + k.value(1).toString()] << std::pair{k.value(3).toInt(),
                                                                                   k.value(2).toString()};
    }

    for (const Source& s : sources) {
        Table t;
        QList<bool> numeric;
        QMap<int, int> keyOrder;  // position in the key -> column index
        if (sqlite) {
            QSqlQuery info = db.run(QStringLiteral("PRAGMA %1.table_info(\"%2\")").arg(s.schema, s.table), {});
            while (info.next()) {
                const int index = int(t.columns.size());
                t.columns << info.value(1).toString().toUpper();
                numeric << numericType(info.value(2).toString());
                if (info.value(5).toInt() > 0) keyOrder.insert(info.value(5).toInt(), index);
            }
        } else {
            for (const auto& [column, type] : pgColumns.value(s.schema + u'.' + s.table)) {
                t.columns << column.toUpper();
                numeric << numericType(type);
            }
            for (const auto& [position, column] : pgKeys.value(s.schema + u'.' + s.table))
                keyOrder.insert(position, int(t.columns.indexOf(column.toUpper())));
        }
        t.keyColumns = keyOrder.values();
        // Columns are found in the result by name, whatever case the engine gives them.
        QSqlQuery rows = db.run(QStringLiteral("SELECT * FROM %1").arg(s.sql), {});
        const QSqlRecord record = rows.record();
        QList<int> position;
        for (const QString& c : t.columns) {
            int p = -1;
            for (int i = 0; i < record.count(); ++i)
                if (record.fieldName(i).compare(c, Qt::CaseInsensitive) == 0) p = i;
            position << p;
        }
        QHash<QString, int> seen;  // rows without a key that repeat get a count
        while (rows.next()) {
            QList<DiffValue> row;
            row.reserve(t.columns.size());
            for (int i = 0; i < t.columns.size(); ++i)
                row << (position[i] < 0 ? DiffValue{} : valueOf(rows.value(position[i]), numeric[i]));
            QString key = keyText(t.columns, t.keyColumns, row);
            if (t.keyColumns.isEmpty()) {
                const int n = ++seen[key];
                if (n > 1) key += QStringLiteral(" (#%1)").arg(n);
            }
            t.rows.insert(key, row);
        }
        m_tables.insert(s.shown, t);
    }
}

DatabaseDiff DatabaseSnapshot::changes() const { return to(DatabaseSnapshot(*m_db, m_masked)); }

DatabaseDiff DatabaseSnapshot::to(const DatabaseSnapshot& after) const {
    DatabaseDiff diff;
    diff.setMasked(QSet<QString>(m_masked.cbegin(), m_masked.cend()));
    QStringList names = m_tables.keys();
    for (const QString& n : after.m_tables.keys())
        if (!m_tables.contains(n)) names << n;
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const Table empty;
        const Table& b = m_tables.contains(name) ? *m_tables.constFind(name) : empty;
        const Table& a = after.m_tables.contains(name) ? *after.m_tables.constFind(name) : empty;
        const QStringList& columns = a.columns.isEmpty() ? b.columns : a.columns;
        auto listed = [&](const QList<DiffValue>& row, bool added) {
            QList<ColumnChange> out;
            for (int i = 0; i < columns.size() && i < row.size(); ++i)
                if (!row[i].null) out << (added ? ColumnChange{columns[i], {}, row[i]} : ColumnChange{columns[i], row[i], {}});
            return out;
        };
        // Within a table: changed, then added, then removed rows, each in key order.
        QList<RowDiff> removed;
        for (auto it = b.rows.cbegin(); it != b.rows.cend(); ++it) {
            const auto other = a.rows.constFind(it.key());
            if (other == a.rows.cend()) {
                removed << RowDiff{RowDiff::Removed, name, it.key(), listed(it.value(), false)};
                continue;
            }
            QList<ColumnChange> changed;
            for (int i = 0; i < columns.size(); ++i)
                if (it.value().value(i) != other.value().value(i))
                    changed << ColumnChange{columns[i], it.value().value(i), other.value().value(i)};
            if (!changed.isEmpty()) diff.append(RowDiff{RowDiff::Changed, name, it.key(), changed});
        }
        for (auto it = a.rows.cbegin(); it != a.rows.cend(); ++it)
            if (!b.rows.contains(it.key())) diff.append(RowDiff{RowDiff::Added, name, it.key(), listed(it.value(), true)});
        for (const RowDiff& r : removed) diff.append(r);
    }
    return diff;
}
