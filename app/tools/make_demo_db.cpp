// make_demo_db <file.db | postgresql://user@host:port/dbname> [--lines N] [--today YYYYMMDD]
// Creates the program's tables and the demo data: in a new SQLite file, with the databases of the
// foreign schemas beside it ("demo_RFGATE.db"), or in an empty PostgreSQL database. An existing
// file is left alone; a failed run leaves no file behind. The demo season is laid around today
// (the computer's date, or the day --today names), so that a screen opened on today's date finds
// sales. With --lines the demo's sales ledger is replaced by a generated one of about N lines
// (see SeasonLedger.h), for measuring at scale.
#include "app/tools/SeasonLedger.h"
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

qint64 g_lines = 0;  // 0: the demo's own ledger
QDate g_today;

void fill(Database& db) {
    db.open();
    SchemaRunner::createSchema(db);
    SchemaRunner::loadDemoData(db, g_today);
    if (g_lines > 0) {
        const qint64 written = GenerateSeasonLedger(db, g_lines, g_today);
        std::printf("%lld sales lines\n", static_cast<long long>(written));
        db.execRaw(QStringLiteral("ANALYZE"));  // the planner's statistics of the new ledger
    }
    db.close();
}

void build(const QString& path) {
    Database db;
    ConnectionSettings settings;
    settings.driver = DbDriver::SQLite;
    settings.database = path;
    db.setSettings(settings);
    fill(db);
}

// The main file and the files of its attached schemas.
QStringList databaseFiles(const QString& path) {
    QStringList files{path};
    for (const QString& schema : Database::foreignSchemas()) files.append(Database::attachedFile(path, schema));
    return files;
}

void removeAll(const QStringList& files) {
    for (const QString& file : files) QFile::remove(file);
}

int fail(const QString& text) {
    std::fprintf(stderr, "make_demo_db: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

// A failure as the tool reports it: what went wrong and the server's own words.
static QString withServerWords(const DbError& e) {
    if (e.detail().isEmpty() || e.message().contains(e.detail())) return e.message();
    return e.message() + QStringLiteral("\n") + e.detail();
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    bool usage = false;
    const qsizetype linesAt = args.indexOf(QStringLiteral("--lines"));
    if (linesAt > 0) {
        g_lines = linesAt + 1 < args.size() ? args[linesAt + 1].toLongLong() : 0;
        usage = g_lines <= 0;
        args.remove(linesAt, qMin<qsizetype>(2, args.size() - linesAt));
    }
    g_today = QDate::currentDate();
    const qsizetype todayAt = args.indexOf(QStringLiteral("--today"));
    if (todayAt > 0) {
        g_today = todayAt + 1 < args.size() ? QDate::fromString(args[todayAt + 1], QStringLiteral("yyyyMMdd")) : QDate();
        usage = usage || !g_today.isValid();
        args.remove(todayAt, qMin<qsizetype>(2, args.size() - todayAt));
    }
    if (args.size() != 2 || usage) {
        std::fprintf(stderr, "usage: make_demo_db <file.db | postgresql://user@host:port/dbname> [--lines N] [--today YYYYMMDD]\n");
        return 2;
    }
    ConnectionSettings server;
    if (parsePostgresAddress(args[1], server)) {
        try {
            Database db;
            db.setSettings(server);
            fill(db);
        } catch (const DbError& e) {
            return fail(withServerWords(e));
        }
        std::printf("%s\n", qPrintable(args[1]));
        return 0;
    }
    const QString target = QFileInfo(args[1]).absoluteFilePath();
    if (QFileInfo::exists(target)) return fail(target + QStringLiteral(" already exists"));

    const QString partial = target + QStringLiteral(".part");
    const QStringList partialFiles = databaseFiles(partial);
    const QStringList targetFiles = databaseFiles(target);
    removeAll(partialFiles);
    try {
        build(partial);
    } catch (const DbError& e) {
        removeAll(partialFiles);
        return fail(withServerWords(e));
    }
    // The attached schemas first: the main file appears last, when everything is in place.
    removeAll(targetFiles.mid(1));
    for (qsizetype i = partialFiles.size() - 1; i >= 0; --i) {
        if (!QFile::rename(partialFiles[i], targetFiles[i])) {
            removeAll(partialFiles);
            removeAll(targetFiles.mid(1));
            return fail(QStringLiteral("cannot create ") + targetFiles[i]);
        }
    }
    std::printf("%s\n", qPrintable(target));
    return 0;
}
