// make_demo_db <file.db | postgresql://user@host:port/dbname> [--lines N] [--today YYYYMMDD]
// Creates the program's tables and the demo data: in a new SQLite file, with the databases of the
// foreign schemas beside it ("demo_RFGATE.db"), or in an empty PostgreSQL database. An existing
// file is left alone; a failed run leaves no file behind. The demo season is laid around today
// (the computer's date, or the day --today names), so that a screen opened on today's date finds
// sales. With --lines the demo's sales ledger is replaced by a generated one of about N lines
// (see SeasonLedger.h), for measuring at scale. Anything else on the command line is refused with
// the usage (status 2) before anything is written.
#include "app/tools/SeasonLedger.h"
#include "database/SchemaRunner.h"
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <cstdio>

namespace {

qint64 g_lines = 0;  // 0: the demo's own ledger
QDate g_today;

void fill(Database& db, bool newFile = false) {
    db.open();
    if (newFile) {
        // A new file goes when anything fails: no rollback journal to keep, no waiting for the disk.
        db.execRaw(QStringLiteral("PRAGMA journal_mode = OFF"));
        db.execRaw(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    SchemaRunner::createSchema(db);
    SchemaRunner::loadDemoData(db, g_today);
    if (g_lines > 0) {
        QElapsedTimer timer;
        timer.start();
        const qint64 written = GenerateSeasonLedger(db, g_lines, g_today);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("%lld sales lines in %.1f s (%.0f a second)\n", static_cast<long long>(written), seconds,
                    double(written) / seconds);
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
    fill(db, true);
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

const char kUsage[] =
    "usage: make_demo_db <file.db | postgresql://user@host:port/dbname> [--lines N] [--today YYYYMMDD]\n"
    "  --lines N         replace the demo's sales ledger by a generated one of about N lines\n"
    "  --today YYYYMMDD  lay the demo around that day (default: the computer's date)\n";

// Reads the target and the options; what is amiss (an option it does not know, a missing or bad
// value, no target or a second one), or empty text when all is well.
QString parseArguments(const QStringList& args, QString* target) {
    g_today = QDate::currentDate();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--lines") || a == QLatin1String("--today")) {
            if (i + 1 >= args.size()) return a + QStringLiteral(" needs a value");
            const QString& value = args[++i];
            bool ok = true;
            if (a == QLatin1String("--lines")) {
                g_lines = value.toLongLong(&ok);
                ok = ok && g_lines > 0;
            } else {
                g_today = QDate::fromString(value, QStringLiteral("yyyyMMdd"));
                ok = g_today.isValid();
            }
            if (!ok) return QStringLiteral("%1 %2: not a valid value").arg(a, value);
        } else if (a.startsWith(u'-')) {
            return QStringLiteral("unknown option ") + a;
        } else if (!target->isEmpty()) {
            return QStringLiteral("one database only: ") + a;
        } else {
            *target = a;
        }
    }
    return target->isEmpty() ? QStringLiteral("no database given") : QString();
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
    QString target;
    const QString wrong = parseArguments(QCoreApplication::arguments(), &target);
    if (!wrong.isEmpty()) {
        std::fprintf(stderr, "make_demo_db: %s\n%s", qPrintable(wrong), kUsage);
        return 2;
    }
    ConnectionSettings server;
    if (parsePostgresAddress(target, server)) {
        try {
            Database db;
            db.setSettings(server);
            fill(db);
        } catch (const DbError& e) {
            return fail(withServerWords(e));
        }
        std::printf("%s\n", qPrintable(target));
        return 0;
    }
    target = QFileInfo(target).absoluteFilePath();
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
