/*
 * Builds the database from SQL scripts held as resources and fills it with demo rows whose dates
 * are moved to a chosen day. Each script is read, split into statements and executed in order, and
 * an error gains the file name and the start of the failing statement on its way up. The suite's
 * own tables come first, then those of the foreign schemas, then what SchemaUpgrade adds. Creating
 * the schema opens no transaction, so the caller starts and commits one; loading demo data runs in
 * its own.
 */
#include "database/SchemaRunner.h"
#include "database/SchemaUpgrade.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

namespace {

// The schemas of other systems whose tables this module reads: the gate system's logs and
// blacklist, its two linked pass logs and the online-sale partner's tables.
const bool kForeignSchemasKnown =
    (Database::setForeignSchemas({QStringLiteral("RFGATE"), QStringLiteral("MSSQLKAVO"), QStringLiteral("LMS"),
                                  QStringLiteral("TIXMAR")}),
     true);

// Sorted by name, so the file names decide the order in which scripts run. Subfolders are not
// entered, which keeps schema/foreign out of the run over schema.
QStringList resourceFiles(const QString& folder) {
    QStringList out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out.append(dir.filePath(name));
    return out;
}

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("스크립트를 읽을 수 없습니다: ") + path);
    return QString::fromUtf8(f.readAll());
}

// The day a demo file is written around: the one its "-- Demo day: yyyymmdd" line names, or the
// base day.
QDate demoFileDay(const QString& text) {
    static const QRegularExpression line(QStringLiteral("^--\\s*Demo day:\\s*(\\d{8})\\s*$"),
                                         QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = line.match(text);
    // Eight digits that are no real date, such as 20261340, also fall back to the base day.
    const QDate day = m.hasMatch() ? QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd")) : QDate();
    return day.isValid() ? day : SchemaRunner::demoBaseDay();
}

// Without a valid day the text runs as it stands, as for the schema; with one, each file is
// shifted from its own anchor day.
void runFiles(Database& db, const QString& folder, const QDate& today = QDate()) {
    for (const QString& file : resourceFiles(folder)) {
        try {
            QString text = readText(file);
            if (today.isValid()) text = SchemaRunner::shiftDemoDates(text, demoFileDay(text), today);
            SchemaRunner::runScript(db, text);
        } catch (const DbError& e) {
            throw DbError(file + QStringLiteral(": ") + e.message(), e.sqlState(), e.detail());
        }
    }
}

}  // namespace

// Works by line: a statement ends where a line ends in a semicolon outside quotes, so two
// statements on one line stay together. A quoted text may span lines and hold semicolons.
QStringList SchemaRunner::splitStatements(const QString& text) {
    QStringList out;
    QString current;
    bool inQuote = false;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        // Inside an open quote, blank lines and lines starting with two dashes are part of the
        // value and must be kept.
        if (!inQuote && (line.isEmpty() || line.startsWith(QLatin1String("--")))) continue;
        // A doubled quote within a text flips the state twice and so leaves it unchanged.
        for (const QChar c : rawLine)
            if (c == u'\'') inQuote = !inQuote;
        current += rawLine;
        current += u'\n';
        if (!inQuote && line.endsWith(u';')) {
            current = current.trimmed();
            current.chop(1);
            out.append(current);
            current.clear();
        }
    }
    // The last statement may lack its semicolon.
    if (!current.trimmed().isEmpty()) out.append(current.trimmed());
    return out;
}

// A database function of the suite: an SQLite connection has it of its own (Database).
static bool isFunction(const QString& statement) {
    static const QRegularExpression function(QStringLiteral("^\\s*CREATE\\s+(OR\\s+REPLACE\\s+)?FUNCTION\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    return function.match(statement).hasMatch();
}

// Stops at the first failure; statements already executed are left to the caller's transaction.
void SchemaRunner::runScript(Database& db, const QString& text) {
    for (const QString& statement : splitStatements(text)) {
        if (db.driver() == DbDriver::SQLite && isFunction(statement)) continue;
        try {
            db.execRaw(statement);
        } catch (const DbError& e) {
            // A script is run by the tools: the server's own words name what went wrong.
            const QString detail = e.detail().isEmpty() ? QString() : e.detail() + QStringLiteral("\n");
            throw DbError(e.message() + QStringLiteral("\n") + detail + statement.left(200), e.sqlState(), e.detail());
        }
    }
}

// SQLite wants the schema before the index name, not the table: "CREATE INDEX IX1 ON LMS.T1 (A)"
// becomes "CREATE INDEX LMS.IX1 ON T1 (A)". Other statements come back unchanged.
QString SchemaRunner::sqliteForeignIndex(const QString& statement) {
    static const QRegularExpression index(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+(\\w+)\\s+ON\\s+(\\w+)\\.(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = statement;
    return out.replace(index, QStringLiteral("CREATE \\1INDEX \\3.\\2 ON \\4"));
}

static void createForeignSchemas(Database& db) {
    (void)kForeignSchemasKnown;
    for (const QString& schema : Database::foreignSchemas()) {
        const QString file = QStringLiteral(":/database/schema/foreign/") + schema + QStringLiteral(".sql");
        try {
            if (db.driver() == DbDriver::PostgreSQL)
                db.execRaw(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + db.foreignSchemaName(schema));
            for (const QString& statement : SchemaRunner::splitStatements(readText(file)))
                db.execRaw(db.driver() == DbDriver::SQLite ? SchemaRunner::sqliteForeignIndex(statement) : statement);
        } catch (const DbError& e) {
            throw DbError(file + QStringLiteral(": ") + e.message(), e.sqlState(), e.detail());
        }
    }
}

void SchemaRunner::createSuiteTables(Database& db) {
    runFiles(db, QStringLiteral(":/database/schema"));
    createForeignSchemas(db);
}

void SchemaRunner::createSchema(Database& db) {
    createSuiteTables(db);
    SchemaUpgrade::createAll(db);
}

QDate SchemaRunner::demoBaseDay() { return QDate(2026, 12, 12); }

// Plain dates move by exact days, markers by whole months or years rounded from the same distance.
// From 2026-12-12 to 2027-02-10 is 60 days, so 2026-12-10 becomes 2027-02-08, {MONTH:20261201}
// becomes 20270201 and {YEAR:2026} stays 2026.
QString SchemaRunner::shiftDemoDates(const QString& text, const QDate& anchor, const QDate& today) {
    const qint64 days = anchor.daysTo(today);
    if (days == 0) {
        // Only the markers need writing out.
        static const QRegularExpression marker(QStringLiteral("\\{(?:MONTH|YEAR):(\\d+)\\}"));
        QString out = text;
        return out.replace(marker, QStringLiteral("\\1"));
    }
    const int months = int(std::lround(double(days) / 30.436875));
    const int years = int(std::lround(double(days) / 365.2425));
    // The back-reference demands the same separator twice, so 20261212 and 2026-12-12 match but
    // 2026-1212 does not. The digit guards keep longer numbers from being taken for dates.
    static const QRegularExpression token(QStringLiteral(
        "\\{MONTH:(\\d{8})\\}|\\{YEAR:(\\d{4})\\}|(?<![0-9])(20[23][0-9])(-?)([01][0-9])\\4([0-3][0-9])(?![0-9])"));
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString replacement = m.captured(0);
        if (m.hasCaptured(1)) {
            const QDate month = QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd"));
            // addMonths falls back to the month's last day where needed: 31 January plus one month
            // gives 28 or 29 February.
            replacement = month.isValid() ? month.addMonths(months).toString(QStringLiteral("yyyyMMdd")) : m.captured(1);
        } else if (m.hasCaptured(2)) {
            replacement = QString::number(m.captured(2).toInt() + years);
        } else {
            const int year = m.captured(3).toInt();
            const QDate day(year, m.captured(5).toInt(), m.captured(6).toInt());
            // The pattern admits 2020 to 2039 and impossible days; those outside these years or
            // not in the calendar keep their text.
            if (day.isValid() && year >= 2024 && year <= 2030) {
                const QString dash = m.captured(4);
                replacement = day.addDays(days).toString(QStringLiteral("yyyy") + dash + QStringLiteral("MM") + dash +
                                                         QStringLiteral("dd"));
            }
        }
        // Matches come from the original text, so a date already moved is never moved again.
        out += QStringView(text).mid(done, m.capturedStart(0) - done);
        out += replacement;
        done = m.capturedEnd(0);
    }
    out += QStringView(text).mid(done);
    return out;
}

void SchemaRunner::loadDemoData(Database& db, const QDate& today) {
    db.startTransaction();
    try {
        // A day is passed even when none was given, because an invalid one would skip the shift
        // and send the markers to the database unresolved.
        runFiles(db, QStringLiteral(":/database/demo"), today.isValid() ? today : demoBaseDay());
        db.commit();
    } catch (...) {
        // One failing file undoes all the demo rows of this load, and the caller still gets the
        // first error.
        db.rollback();
        throw;
    }
}
