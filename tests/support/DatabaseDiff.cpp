/*
 * Computes what changed in a database, row by row and column by column, in one of two ways. Both
 * begin with the catalog: if it lists the change log, a snapshot stores the log's position and
 * changes() replays later entries; otherwise a snapshot reads whole tables and changes() takes a
 * second one to compare. Either way values become canonical text, from driver values in valueOf or
 * from JSON images in parseImage, and rows are keyed by keyText, so compareRows serves both. The
 * log has to be installed before a snapshot that is to use it. A snapshot keeps a pointer to its
 * Database, which must outlive it.
 */
#include "tests/support/DatabaseDiff.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <cmath>
#include <algorithm>
#include <array>

namespace {

// The shortest exact decimal text of a number: "38721.75", "38722", "-0.5"; no exponent.
QString decimalText(QString text) {
    // Works on the text and never passes through a double, so long decimals keep all their digits.
    // "-007.50" splits into whole "007" and fraction "50", which shrink to "7" and "5" and give
    // "-7.5".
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
    // ".5" has nothing before the point; it becomes "0.5" and so equals a value written with the
    // zero.
    if (whole.isEmpty()) whole = QStringLiteral("0");
    while (fraction.endsWith(u'0')) fraction.chop(1);
    QString out = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // "-0.00" has shrunk to "0" by now and loses its sign, so negative zero equals zero.
    if (negative && out != QLatin1String("0")) out.prepend(u'-');
    return out;
}

// A double as the shortest decimal that reads back the same, without exponent where it can.
QString doubleText(double d) {
    // Whole values print as integers, 38722.0 as "38722". The bound keeps the cast within qint64
    // and also turns infinity away, which equals its own floor.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3", not
    // "0.30000000000000004".
    QString t = QString::number(d, 'g', 15);
    // decimalText splits at the point and knows no exponent, so such a number is first written in
    // fixed notation.
    if (t.contains(u'e')) t = QString::number(d, 'f', 6);
    return decimalText(t);
}

bool looksDecimal(const QString& text) {
    // Accepts "12", "-0.5" and ".5", but not "12." or "1e5"; callers leave text that fails here as
    // it is.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?\d*\.?\d+\s*$)"));
    return number.match(text).hasMatch();
}

// The numericColumn flag matters just for values that arrive as text: "38721.750" becomes
// "38721.75" in a numeric column, while a code such as "007" in a text column keeps its zeros.
DiffValue valueOf(const QVariant& v, bool numericColumn) {
    DiffValue out;
    // The default DiffValue is NULL with empty text, so two NULLs compare equal and a NULL differs
    // from an empty string, which has null = false.
    if (v.isNull() || !v.isValid()) return out;
    out.null = false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        out.text = doubleText(v.toDouble());
        return out;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out.text = QString::number(v.toLongLong());
        return out;
    case QMetaType::QByteArray:
        // Binary data is compared and printed as hex: the bytes 01 and FF give x'01ff'.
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

// Matches by substring, so "BIGINT", "numeric(10,2)" and "double precision" all count. A hit
// merely permits normalising: text that does not look like a decimal stays untouched even in such
// a column.
bool numericType(QString type) {
    type = type.toUpper();
    for (const char* t : {"INT", "NUM", "DEC", "REAL", "FLOA", "DOUB"})
        if (type.contains(QLatin1String(t))) return true;
    return false;
}

// This text is both the identity of a row in the before and after maps and the key printed in the
// report. Two rows match when their texts are equal, so both sides must be built with the same
// columns and the same key order.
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

// An added or removed row lists no NULL columns, so asking for one gives nullopt and not a NULL
// value.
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
    // The inner array is indexed by RowDiff::Kind and starts at zeros when a table is first met;
    // the map puts the tables in name order.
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
    // The mask hides a value but not whether there is one: a masked NULL still prints as NULL. The
    // lookup is case-sensitive and works because the snapshot turns both masks and column names
    // into upper case.
    if (m_masked.contains(column)) return v.null ? QStringLiteral("NULL") : QStringLiteral("*");
    return v.null ? QStringLiteral("NULL") : u'\'' + v.text + u'\'';
}

QString DatabaseDiff::report() const {
    QStringList lines;
    for (const RowDiff& r : m_rows) {
        // Indexed by RowDiff::Kind, so the order must follow the enum: Added, Removed, Changed.
        static const char* const marks[] = {"+", "-", "~"};
        QStringList cols;
        for (const ColumnChange& c : r.columns) {
            if (r.kind == RowDiff::Changed)
                cols << c.column + QStringLiteral(": ") + text(c.column, c.before) + QStringLiteral(" -> ") +
                            text(c.column, c.after);
            else
                cols << c.column + u'=' + text(c.column, r.kind == RowDiff::Added ? c.after : c.before);
        }
        // All four arguments go into one arg() call, which replaces the placeholders in a single
        // pass. With chained calls a "%2" inside a database value would be taken for a
        // placeholder.
        lines << QStringLiteral("%1 %2 [%3] %4")
                     .arg(QLatin1String(marks[r.kind]), r.table, r.key,
                          cols.join(r.kind == RowDiff::Changed ? QStringLiteral("; ") : QStringLiteral(", ")));
    }
    return lines.join(u'\n');
}

DatabaseDiff DatabaseDiff::without(const QStringList& tables) const {
    DatabaseDiff out;
    // Without the masks the reduced copy would print the real audit times in its report.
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

namespace {

// Spelled like the shown names in m_tables. PostgreSQL stores the table in lower case, but
// readCatalog turns its name into upper case, so one constant fits both engines.
const QString kLog = QStringLiteral("KAVO_CAPTURE");

// One flat JSON object of a row image: column (upper case) -> value. Numbers keep their text.
QHash<QString, DiffValue> parseImage(const QString& json, const QList<bool>& numeric, const QStringList& columns) {
    // A single index walks the text once, and the lambdas below advance it. Empty text gives an
    // empty hash, which the caller reads as NULL in each column.
    QHash<QString, DiffValue> out;
    qsizetype i = 0;
    const qsizetype n = json.size();
    auto skip = [&] {
        while (i < n && json[i].isSpace()) ++i;
    };
    auto readString = [&]() {
        QString s;
        ++i;  // opening quote
        while (i < n && json[i] != u'"') {
            if (json[i] == u'\\' && i + 1 < n) {
                const QChar e = json[++i];
                switch (e.unicode()) {
                case 'n': s += u'\n'; break;
                case 't': s += u'\t'; break;
                case 'r': s += u'\r'; break;
                case 'b': s += u'\b'; break;
                case 'f': s += u'\f'; break;
                case 'u':
                    // Four hex digits make one UTF-16 unit. A character outside the basic plane
                    // arrives as two such escapes, and appending both units in turn forms its
                    // surrogate pair.
                    s += QChar(char16_t(json.mid(i + 1, 4).toUShort(nullptr, 16)));
                    // Stops on the last hex digit; the shared step after the switch moves past it.
                    i += 4;
                    break;
                // Covers the quote, the backslash and the slash, which stand for themselves after
                // a backslash.
                default: s += e;
                }
                ++i;
            } else {
                s += json[i++];
            }
        }
        ++i;  // closing quote
        return s;
    };
    skip();
    if (i < n && json[i] == u'{') ++i;
    // Each round reads one pair or skips one comma. Reading a key moves the index by at least one,
    // so the loop ends even on text that is cut off.
    for (;;) {
        skip();
        if (i >= n || json[i] == u'}') break;
        if (json[i] == u',') {
            ++i;
            continue;
        }
        // PostgreSQL writes the names as its catalog has them, usually in lower case, while the
        // column lists are upper case.
        const QString key = readString().toUpper();
        skip();
        if (i < n && json[i] == u':') ++i;
        skip();
        DiffValue v;
        if (i < n && json[i] == u'"') {
            // Set before the text is read, so that an empty string stays distinct from NULL.
            v.null = false;
            v.text = readString();
            // PostgreSQL writes timestamps with a "T"; the tables read them with a blank.
            static const QRegularExpression isoMoment(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d)"));
            // Position 10 is the "T" after the ten characters of the date: "2024-03-01T09:30:00"
            // becomes "2024-03-01 09:30:00".
            if (isoMoment.match(v.text).hasMatch()) v.text[10] = u' ';
        } else {
            const qsizetype from = i;
            while (i < n && json[i] != u',' && json[i] != u'}' && !json[i].isSpace()) ++i;
            const QString raw = json.mid(from, i - from);
            if (raw != QLatin1String("null")) {
                v.null = false;
                // Plain digits are trimmed as text and keep their full precision; just the
                // exponent form goes through a double, so "1.5e3" becomes "1500".
                v.text = raw.contains(u'e', Qt::CaseInsensitive) ? doubleText(raw.toDouble()) : decimalText(raw);
            }
        }
        const qsizetype c = columns.indexOf(key);
        // A number can also arrive as a quoted string; in a numeric column it gets the same short
        // form as a bare one, so "5.0" and 5 compare equal.
        if (c >= 0 && !v.null && numeric.value(c) && looksDecimal(v.text)) v.text = decimalText(v.text);
        out.insert(key, v);
    }
    return out;
}

}  // namespace

bool DatabaseCapture::installed(Database& db) {
    if (db.driver() == DbDriver::SQLite) {
        QSqlQuery q = db.run(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE name = 'KAVO_CAPTURE'"), {});
        return q.next();
    }
    // The name is lower case here because install() creates the table unquoted, and PostgreSQL
    // folds unquoted names.
    QSqlQuery q = db.run(QStringLiteral("SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                        "WHERE c.relname = 'kavo_capture' AND n.nspname = current_schema()"),
                         {});
    return q.next();
}

// Uses plain CREATE statements with no check for existing objects, so ask installed() first.
// Reading the catalog before the logs are created keeps triggers off the logs themselves.
void DatabaseCapture::install(Database& db) {
    // The tables as they are now, before the logs exist.
    const DatabaseSnapshot catalog = DatabaseSnapshot::catalogOf(db);
    if (db.driver() == DbDriver::SQLite) {
        // Each attached SQLite database gets a log of its own, because a trigger stored in one
        // database cannot write to a table in another.
        QStringList schemas{QStringLiteral("main")};
        schemas << Database::foreignSchemas();
        for (const QString& schema : schemas)
            db.execRaw(QStringLiteral("CREATE TABLE %1.KAVO_CAPTURE (SEQ INTEGER PRIMARY KEY, TBL TEXT, "
                                      "OLD_IMAGE TEXT, NEW_IMAGE TEXT)")
                           .arg(schema));
        for (const QString& shown : catalog.tables()) {
            const DatabaseSnapshot::Table t = catalog.table(shown);
            // Builds the SQL for a row image: for columns A and B and row NEW it gives
            // json_object('A', NEW."A", 'B', NEW."B").
            auto image = [&](const char* row) {
                QStringList parts;
                for (const QString& c : t.columns) parts << QStringLiteral("'%1', %2.\"%1\"").arg(c, QLatin1String(row));
                return QStringLiteral("json_object(%1)").arg(parts.join(QStringLiteral(", ")));
            };
            // %6 stores the shown name in TBL, the same text changes() looks up in m_tables. The
            // INSERT names the log without a schema, as SQLite demands inside a trigger, and so
            // reaches the log beside the table.
            const QString trigger = QStringLiteral("CREATE TRIGGER %1.KAVO_CAPTURE_%2_%3 AFTER %4 ON \"%5\" BEGIN "
                                                   "INSERT INTO KAVO_CAPTURE (TBL, OLD_IMAGE, NEW_IMAGE) "
                                                   "VALUES ('%6', %7, %8); END");
            // A dot in a trigger name would be read as a schema separator, so "RFGATE.GATELOG"
            // becomes "RFGATE_GATELOG".
            const QString id = QString(shown).replace(u'.', u'_');
            db.execRaw(trigger.arg(t.schema, id, QStringLiteral("I"), QStringLiteral("INSERT"), t.name, shown,
                                   QStringLiteral("NULL"), image("NEW")));
            db.execRaw(trigger.arg(t.schema, id, QStringLiteral("U"), QStringLiteral("UPDATE"), t.name, shown,
                                   image("OLD"), image("NEW")));
            db.execRaw(trigger.arg(t.schema, id, QStringLiteral("D"), QStringLiteral("DELETE"), t.name, shown,
                                   image("OLD"), QStringLiteral("NULL")));
        }
        return;
    }
    db.execRaw(QStringLiteral("CREATE TABLE kavo_capture (seq BIGSERIAL PRIMARY KEY, tbl TEXT, old_image TEXT, "
                              "new_image TEXT)"));
    // The schema is resolved now and written into the function, so the trigger finds the log even
    // when a later session has another search path.
    QSqlQuery current = db.run(QStringLiteral("SELECT current_schema()"), {});
    const QString schema = current.next() ? current.value(0).toString() : QStringLiteral("public");
    // One function serves all tables and gets the shown name as its argument. A CASE without ELSE
    // leaves the old image NULL for an insert and the new one NULL for a delete. Returning NULL is
    // fine because PostgreSQL ignores the result of an AFTER row trigger.
    db.execRaw(QStringLiteral(
                   "CREATE FUNCTION kavo_capture_row() RETURNS trigger LANGUAGE plpgsql AS $body$ BEGIN "
                   "INSERT INTO \"%1\".kavo_capture (tbl, old_image, new_image) VALUES (TG_ARGV[0], "
                   "CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD)::text END, "
                   "CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW)::text END); RETURN NULL; END $body$")
                   .arg(schema));
    for (const QString& shown : catalog.tables()) {
        const DatabaseSnapshot::Table t = catalog.table(shown);
        // The same trigger name can repeat because PostgreSQL keeps trigger names per table.
        db.execRaw(QStringLiteral("CREATE TRIGGER kavo_capture AFTER INSERT OR UPDATE OR DELETE ON %1 "
                                  "FOR EACH ROW EXECUTE FUNCTION kavo_capture_row('%2')")
                       .arg(t.sql, shown));
    }
}

DatabaseSnapshot::DatabaseSnapshot(Database& db, const QStringList& masked) : m_db(&db), m_masked(masked) {
    // Column names from the catalog are upper case and masks are matched exactly.
    for (QString& m : m_masked) m = m.toUpper();
    readCatalog(db);
    m_capture = m_tables.contains(kLog);
    if (!m_capture) {
        readRows(db);
        return;
    }
    // The log tables stay out of every comparison; the snapshot is where each log stands.
    for (auto it = m_tables.begin(); it != m_tables.end();) {
        // Takes out the main log and those of foreign schemas, such as "RFGATE.KAVO_CAPTURE". The
        // mark is the highest SEQ so far, 0 for an empty log: with mark 41, changes() reads from
        // entry 42 on.
        if (it.key() == kLog || it.key().endsWith(u'.' + kLog)) {
            QSqlQuery q = db.run(QStringLiteral("SELECT COALESCE(MAX(SEQ), 0) FROM %1").arg(it->sql), {});
            m_marks.insert(it->sql, q.next() ? q.value(0).toLongLong() : 0);
            it = m_tables.erase(it);
        } else {
            ++it;
        }
    }
}

// Leaves rows, masks and marks empty, so the result serves to look up names, columns and keys, not
// to compare.
DatabaseSnapshot DatabaseSnapshot::catalogOf(Database& db) { return DatabaseSnapshot(db, CatalogOnly{}); }

// Needs the exact shown name, unlike rowCount, which turns its argument into upper case; an
// unknown name gives an empty Table.
DatabaseSnapshot::Table DatabaseSnapshot::table(const QString& shown) const { return m_tables.value(shown); }

// Returns -1 for an unknown table, to tell it from an empty one.
qsizetype DatabaseSnapshot::rowCount(const QString& table) const {
    const auto it = m_tables.constFind(table.toUpper());
    return it == m_tables.cend() ? -1 : it->rows.size();
}

void DatabaseSnapshot::readCatalog(Database& db) {
    const bool sqlite = db.driver() == DbDriver::SQLite;
    if (sqlite) {
        QStringList schemas{QStringLiteral("main")};
        schemas << Database::foreignSchemas();
        for (const QString& schema : schemas) {
            QSqlQuery q = db.run(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND "
                                                "name NOT LIKE 'sqlite_%'")
                                     .arg(schema),
                                 {});
            QStringList names;
            while (q.next()) names << q.value(0).toString();
            for (const QString& name : names) {
                Table t;
                t.sql = schema + u'.' + name;
                t.schema = schema;
                t.name = name;
                // Column 5 of table_info is the 1-based place in the primary key, or 0 outside it.
                // Sorting by it gives key order, not table order: for columns A, B and PRIMARY KEY
                // (B, A) the map holds 1->1 and 2->0, so keyColumns is [1, 0].
                QMap<int, int> keyOrder;
                QSqlQuery info = db.run(QStringLiteral("PRAGMA %1.table_info(\"%2\")").arg(schema, name), {});
                while (info.next()) {
                    const int index = int(t.columns.size());
                    t.columns << info.value(1).toString().toUpper();
                    t.numeric << numericType(info.value(2).toString());
                    if (info.value(5).toInt() > 0) keyOrder.insert(info.value(5).toInt(), index);
                }
                t.keyColumns = keyOrder.values();
                // Tables in main go by their bare name, others by schema and name, so equal names
                // in two schemas stay apart.
                m_tables.insert(schema == QLatin1String("main") ? name.toUpper() : schema.toUpper() + u'.' + name.toUpper(), t);
            }
        }
        return;
    }
    QHash<QString, QString> foreignByReal;  // real schema name (lower case) -> shown name
    for (const QString& f : Database::foreignSchemas()) foreignByReal.insert(db.foreignSchemaName(f).toLower(), f);
    // Yields one row per column of ordinary and partitioned tables. Positive attnum leaves out
    // system columns, and dropped columns keep a catalog entry that must be filtered. The order by
    // attnum is what puts t.columns in table order.
    QSqlQuery c = db.run(QStringLiteral(
                             "SELECT n.nspname, r.relname, a.attname, format_type(a.atttypid, a.atttypmod), "
                             "CASE WHEN n.nspname = current_schema() THEN 1 ELSE 0 END "
                             "FROM pg_attribute a JOIN pg_class r ON r.oid = a.attrelid "
                             "JOIN pg_namespace n ON n.oid = r.relnamespace "
                             "WHERE r.relkind IN ('r', 'p') AND a.attnum > 0 AND NOT a.attisdropped "
                             "AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
                             "ORDER BY n.nspname, r.relname, a.attnum"),
                         {});
    QHash<QString, QString> shownOf;  // "schema.table" -> shown name
    while (c.next()) {
        const QString schema = c.value(0).toString(), name = c.value(1).toString();
        const QString id = schema + u'.' + name;
        QString shown = shownOf.value(id);
        // The first column of a table registers it, and later ones find it in shownOf. A table in
        // neither the current schema nor a known foreign one is never registered and so is passed
        // over at each of its columns.
        if (shown.isEmpty()) {
            if (c.value(4).toInt() == 1)
                shown = name.toUpper();
            else if (foreignByReal.contains(schema.toLower()))
                shown = foreignByReal.value(schema.toLower()) + u'.' + name.toUpper();
            else
                continue;
            shownOf.insert(id, shown);
            Table& t = m_tables[shown];
            t.sql = u'"' + schema + QStringLiteral("\".\"") + name + u'"';
            t.schema = schema;
            t.name = name;
        }
        Table& t = m_tables[shown];
        t.columns << c.value(2).toString().toUpper();
        t.numeric << numericType(c.value(3).toString());
    }
    // Must run after the column query, since it turns key names into indexes into t.columns.
    // Ordering by the position within indkey keeps the columns in key order.
    QSqlQuery k = db.run(QStringLiteral(
                             "SELECT n.nspname, r.relname, a.attname, array_position(i.indkey::int2[], a.attnum) "
                             "FROM pg_index i JOIN pg_class r ON r.oid = i.indrelid "
                             "JOIN pg_namespace n ON n.oid = r.relnamespace "
                             "JOIN pg_attribute a ON a.attrelid = r.oid AND a.attnum = ANY(i.indkey) "
                             "WHERE i.indisprimary AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
                             "ORDER BY 1, 2, 4"),
                         {});
    while (k.next()) {
        const QString shown = shownOf.value(k.value(0).toString() + u'.' + k.value(1).toString());
        if (shown.isEmpty()) continue;
        Table& t = m_tables[shown];
        t.keyColumns << int(t.columns.indexOf(k.value(2).toString().toUpper()));
    }
}

void DatabaseSnapshot::readRows(Database& db) {
    for (Table& t : m_tables) {
        // Columns are found in the result by name, whatever case the engine gives them.
        QSqlQuery rows = db.run(QStringLiteral("SELECT * FROM %1").arg(t.sql), {});
        const QSqlRecord record = rows.record();
        QList<int> position;
        for (const QString& c : t.columns) {
            // A catalog column that the result lacks keeps -1 and is read as NULL below.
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
                row << (position[i] < 0 ? DiffValue{} : valueOf(rows.value(position[i]), t.numeric[i]));
            QString key = keyText(t.columns, t.keyColumns, row);
            if (t.keyColumns.isEmpty()) {
                // The map would otherwise overwrite identical rows. Three equal rows get the plain
                // key, "(#2)" and "(#3)"; if there were two before and three after, the one with
                // "(#3)" shows as added.
                const int n = ++seen[key];
                if (n > 1) key += QStringLiteral(" (#%1)").arg(n);
            }
            t.rows.insert(key, row);
        }
    }
}

namespace {

// The side that does not exist stays a default DiffValue, that is, NULL. NULL columns of the row
// are left out, which keeps the report short.
QList<ColumnChange> listed(const QStringList& columns, const QList<DiffValue>& row, bool added) {
    QList<ColumnChange> out;
    for (int i = 0; i < columns.size() && i < row.size(); ++i)
        if (!row[i].null) out << (added ? ColumnChange{columns[i], {}, row[i]} : ColumnChange{columns[i], row[i], {}});
    return out;
}

// The difference of one table, from its rows before and after keyed alike: changed, then added,
// then removed rows, each in key order.
void compareRows(DatabaseDiff& diff, const QString& name, const QStringList& columns,
                 const QMap<QString, QList<DiffValue>>& before, const QMap<QString, QList<DiffValue>>& after) {
    // Removed rows turn up in the same pass as changed ones, so they wait here to be appended
    // last.
    QList<RowDiff> removed;
    // A row whose primary key was altered has no partner under its old key, so it shows as one
    // removed and one added row. The same holds for any altered row of a table without a key,
    // since there the whole row is the key.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const auto other = after.constFind(it.key());
        if (other == after.cend()) {
            removed << RowDiff{RowDiff::Removed, name, it.key(), listed(columns, it.value(), false)};
            continue;
        }
        QList<ColumnChange> changed;
        // value(i) gives NULL past the end of a row, so rows of different lengths can still be
        // compared.
        for (int i = 0; i < columns.size(); ++i)
            if (it.value().value(i) != other.value().value(i))
                changed << ColumnChange{columns[i], it.value().value(i), other.value().value(i)};
        if (!changed.isEmpty()) diff.append(RowDiff{RowDiff::Changed, name, it.key(), changed});
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            diff.append(RowDiff{RowDiff::Added, name, it.key(), listed(columns, it.value(), true)});
    for (const RowDiff& r : removed) diff.append(r);
}

}  // namespace

DatabaseDiff DatabaseSnapshot::changes() const {
    // Without a log the present state has to be read in full, through the same connection and with
    // the same masks.
    if (!m_capture) return to(DatabaseSnapshot(*m_db, m_masked));
    DatabaseDiff diff;
    diff.setMasked(QSet<QString>(m_masked.cbegin(), m_masked.cend()));
    // Per table and key: the image before the first change and after the last one.
    struct Images {
        QMap<QString, QList<DiffValue>> before, after;
    };
    QMap<QString, Images> touched;
    // A foreign schema on SQLite has its own log, hence one query for each mark. The SEQ order
    // matters because the replay below keeps the first old image and the last new one.
    for (auto mark = m_marks.cbegin(); mark != m_marks.cend(); ++mark) {
        QSqlQuery q = m_db->run(QStringLiteral("SELECT TBL, OLD_IMAGE, NEW_IMAGE FROM %1 WHERE SEQ > :MARK ORDER BY SEQ")
                                    .arg(mark.key()),
                                {{QStringLiteral("MARK"), mark.value()}});
        // Can start afresh for each log because a given table's entries all go to a single log.
        QHash<QString, QSet<QString>> seenKeys;  // keys whose first image is taken
        while (q.next()) {
            const QString name = q.value(0).toString();
            const auto t = m_tables.constFind(name);
            // Passes over entries for tables the snapshot did not know.
            if (t == m_tables.cend()) continue;
            Images& images = touched[name];
            auto rowOf = [&](const QVariant& json) {
                const QHash<QString, DiffValue> image = parseImage(json.toString(), t->numeric, t->columns);
                QList<DiffValue> row;
                for (const QString& c : t->columns) row << image.value(c);
                return row;
            };
            const bool hasOld = !q.value(1).isNull(), hasNew = !q.value(2).isNull();
            if (t->keyColumns.isEmpty()) {
                // Rows without a key: every image removed and added counts once; equal pairs cancel.
                auto bump = [](QMap<QString, QList<DiffValue>>& side, const QString& key, const QList<DiffValue>& row) {
                    // Repeated equal rows get the same kind of suffix as in readRows, so none
                    // overwrites another.
                    QString k = key;
                    for (int n = 2; side.contains(k); ++n) k = key + QStringLiteral(" (#%1)").arg(n);
                    side.insert(k, row);
                };
                if (hasOld) bump(images.before, keyText(t->columns, {}, rowOf(q.value(1))), rowOf(q.value(1)));
                if (hasNew) bump(images.after, keyText(t->columns, {}, rowOf(q.value(2))), rowOf(q.value(2)));
                continue;
            }
            if (hasOld) {
                const QList<DiffValue> row = rowOf(q.value(1));
                const QString key = keyText(t->columns, t->keyColumns, row);
                // Just the first old image is the state at the snapshot. Updates 5 -> 6 and 6 -> 7
                // leave 5 in before and 7 in after.
                if (!seenKeys[name].contains(key)) {
                    seenKeys[name].insert(key);
                    images.before.insert(key, row);
                }
                // The old state is gone until a new image puts it back. A row inserted and then
                // deleted therefore ends in neither map, and one whose key changes from 1 to 2
                // leaves key 1 in before and key 2 in after.
                images.after.remove(key);
            }
            if (hasNew) {
                const QList<DiffValue> row = rowOf(q.value(2));
                const QString key = keyText(t->columns, t->keyColumns, row);
                seenKeys[name].insert(key);  // a row first inserted had no image before
                // Overwrites any earlier image. A row deleted and inserted again with equal values
                // matches its before image and yields no difference.
                images.after.insert(key, row);
            }
        }
    }
    for (auto it = touched.begin(); it != touched.end(); ++it) {
        const Table& t = m_tables[it.key()];
        if (t.keyColumns.isEmpty()) {
            // Cancel equal images removed and added: they are rows left as they were.
            QMultiHash<QString, QString> addedByRow;
            for (auto a = it->after.cbegin(); a != it->after.cend(); ++a)
                addedByRow.insert(keyText(t.columns, {}, a.value()), a.key());
            // Cancels one pair at a time, so the number of equal rows still counts. Updating X to
            // Y and back to X logs X and Y as removed and Y and X as added; both pairs cancel and
            // nothing is reported.
            for (auto b = it->before.begin(); b != it->before.end();) {
                // Built from the values and not taken from the map key, which may carry a "(#2)"
                // that its partner lacks.
                const QString rowKey = keyText(t.columns, {}, b.value());
                const QString match = addedByRow.value(rowKey);
                if (!match.isEmpty()) {
                    addedByRow.remove(rowKey, match);
                    it->after.remove(match);
                    b = it->before.erase(b);
                } else {
                    ++b;
                }
            }
        }
        compareRows(diff, it.key(), t.columns, it->before, it->after);
    }
    return diff;
}

// Compares the stored rows of both sides, so both snapshots must have read them; a snapshot that
// uses the log holds none. The masks are taken from this one, not from the later one.
DatabaseDiff DatabaseSnapshot::to(const DatabaseSnapshot& after) const {
    DatabaseDiff diff;
    diff.setMasked(QSet<QString>(m_masked.cbegin(), m_masked.cend()));
    QStringList names = m_tables.keys();
    for (const QString& n : after.m_tables.keys())
        if (!m_tables.contains(n)) names << n;
    // Tables found just in the later snapshot were appended at the end, and the report is to be in
    // name order.
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        // Stands in for a table missing on one side, so that all its rows count as added or
        // removed.
        const Table empty;
        const Table& b = m_tables.contains(name) ? *m_tables.constFind(name) : empty;
        const Table& a = after.m_tables.contains(name) ? *after.m_tables.constFind(name) : empty;
        compareRows(diff, name, a.columns.isEmpty() ? b.columns : a.columns, b.rows, a.rows);
    }
    return diff;
}
