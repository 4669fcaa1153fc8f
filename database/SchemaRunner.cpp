#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The schemas of other systems whose tables this module reads: the gate system's logs and
// blacklist, its two linked pass logs and the online-sale partner's tables.
const bool kForeignSchemasKnown =
    (Database::setForeignSchemas({QStringLiteral("RFGATE"), QStringLiteral("MSSQLKAVO"), QStringLiteral("LMS"),
                                  QStringLiteral("TIXMAR")}),
     true);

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

void runFiles(Database& db, const QString& folder) {
    for (const QString& file : resourceFiles(folder)) {
        try {
            SchemaRunner::runScript(db, readText(file));
        } catch (const DbError& e) {
            throw DbError(file + QStringLiteral(": ") + e.message(), e.sqlState(), e.detail());
        }
    }
}

}  // namespace

QStringList SchemaRunner::splitStatements(const QString& text) {
    QStringList out;
    QString current;
    bool inQuote = false;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (!inQuote && (line.isEmpty() || line.startsWith(QLatin1String("--")))) continue;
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
    if (!current.trimmed().isEmpty()) out.append(current.trimmed());
    return out;
}

void SchemaRunner::runScript(Database& db, const QString& text) {
    for (const QString& statement : splitStatements(text)) {
        try {
            db.execRaw(statement);
        } catch (const DbError& e) {
            // A script is run by the tools: the server's own words name what went wrong.
            const QString detail = e.detail().isEmpty() ? QString() : e.detail() + QStringLiteral("\n");
            throw DbError(e.message() + QStringLiteral("\n") + detail + statement.left(200), e.sqlState(), e.detail());
        }
    }
}

// SQLite names an attached database's index, not its table: "CREATE INDEX X ON RFGATE.T (...)"
// is written there as "CREATE INDEX RFGATE.X ON T (...)".
static QString sqliteForeignIndex(const QString& statement) {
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
                db.execRaw(db.driver() == DbDriver::SQLite ? sqliteForeignIndex(statement) : statement);
        } catch (const DbError& e) {
            throw DbError(file + QStringLiteral(": ") + e.message(), e.sqlState(), e.detail());
        }
    }
}

void SchemaRunner::createSchema(Database& db) {
    runFiles(db, QStringLiteral(":/database/schema"));
    createForeignSchemas(db);
}

void SchemaRunner::loadDemoData(Database& db) {
    db.startTransaction();
    try {
        runFiles(db, QStringLiteral(":/database/demo"));
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
}
