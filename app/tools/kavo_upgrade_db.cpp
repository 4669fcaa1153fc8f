// kavo_upgrade_db: brings an existing suite database up to what the program needs beyond the
// tables it shares with the suite (usage() below says how it is run).
#include "database/SchemaUpgrade.h"
#include "framework/data/DbError.h"
#include "framework/session/DatabaseTarget.h"
#include <QCoreApplication>
#include <cstdio>

namespace {

// Exit statuses, which scripts can test. main returns Usage before any database is looked up, and
// Failed whenever a DbError reaches it. usageError and fail print to stderr and hand the status
// back, so main can report and leave in one return.
enum Exit { Done = 0, Failed = 1, Usage = 2 };

const char kUsage[] =
    "usage: kavo_upgrade_db <database> [--user NAME]\n"
    "\n"
    "Adds to a suite database what this program needs beyond the tables it shares with the\n"
    "suite, and only what the database lacks: the season-pass desk's receipt claims (JH010TA),\n"
    "the card holders' validity (BB010MS.USE_DATE_FROM, USE_DATE_TO), on PostgreSQL the suite's\n"
    "personal-data function FN_ZA010MS_04 when the suite has none, one wristband per locker\n"
    "(the unique index JJ010MS_UID), and the indexes the searches and reports read through (one\n"
    "of their names whose columns differ is made anew). It writes no row and can be run again at\n"
    "any time; each object it makes is printed. A unique index that stored rows already break\n"
    "(two lockers holding one band) is not made: the rows are named, the rest is still made, and\n"
    "the exit status is 1 until the rows are put right and the tool is run again.\n"
    "\n"
    "<database>  as the program takes it: an SQLite file ending in .db (relative to this\n"
    "            program's folder), a postgresql://host:port/dbname address, or an alias of\n"
    "            Databases.ini in this program's folder; the password is PASS of VKUpdate.ini\n"
    "            there (empty: the database user). On PostgreSQL, the owner of the tables.\n"
    "\n"
    "options:\n"
    "  --user NAME   database user\n"
    "  -h, --help    print this text and exit\n"
    "\n"
    "exit status: 0 the database has everything, 1 the database cannot be used or an object\n"
    "could not be made (those made before it stay; a unique index its rows break leaves the\n"
    "others made), 2 wrong usage.\n";

int usageError(const QString& why) {
    std::fprintf(stderr, "kavo_upgrade_db: %s\n(kavo_upgrade_db --help prints the usage)\n", qPrintable(why));
    return Usage;
}

// Takes its text by value because replace() edits it in place. Carriage returns become newlines,
// since on a terminal a bare one would let the next part overwrite the line.
int fail(QString text) {
    std::fprintf(stderr, "kavo_upgrade_db: %s\n", qPrintable(text.replace(u'\r', u'\n')));
    return Failed;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QString database, user;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Arguments are judged left to right, so help is printed only if nothing wrong stands
        // before it.
        if (a == u"-h" || a == u"--help") {
            std::fputs(kUsage, stdout);
            return Done;
        }
        if (a == u"--user") {
            // With the arguments "a.db --user", i is 1 and the size 2, so 1 + 1 >= 2 ends here
            // instead of reading past the list.
            if (i + 1 >= args.size()) return usageError(QStringLiteral("--user 다음에 값이 있어야 합니다."));
            // The increment consumes the value, whatever it looks like: after --user even "--help"
            // is taken as a name.
            user = args[++i];
        } else if (!a.startsWith(u'-') && database.isEmpty()) {
            database = a;
        } else {
            return usageError(a.startsWith(u'-') ? QStringLiteral("알 수 없는 옵션입니다: %1").arg(a)
                                                 : QStringLiteral("데이터베이스는 하나만 줄 수 있습니다: %1").arg(a));
        }
    }
    // An empty argument also ends here, as it leaves database empty.
    if (database.isEmpty()) return usageError(QStringLiteral("데이터베이스를 주어야 합니다."));

    ConnectionSettings settings;
    try {
        // Needs app to exist already, because applicationDirPath() relies on the application
        // object.
        settings = toolDatabase(database, user, QCoreApplication::applicationDirPath() + u'/');
    } catch (const DbError& e) {
        return fail(e.message());
    }
    // A database without the suite's tables is no suite database: nothing is made in it.
    settings.requiredTables = {QStringLiteral("ZX010MS"), QStringLiteral("JA010MS"), QStringLiteral("IA010MS"),
                               QStringLiteral("BB010MS")};
    try {
        Database db;
        // The required tables must be in settings by now, and the settings in db before open().
        db.setSettings(settings);
        db.open();
        const int made = SchemaUpgrade::upgrade(db, [](const QString& done) {
            std::printf("%s\n", qPrintable(done));
            // Flushed per object, so that a pipe or log shows the progress at once and the lines
            // precede a later error on stderr.
            std::fflush(stdout);
        });
        if (made == 0) std::printf("데이터베이스에 필요한 것이 모두 있습니다.\n");
    } catch (const DbError& e) {
        // The detail is added only when it says something new: a message "X: Y" with detail "Y" is
        // printed alone.
        const bool serverWords = !e.detail().isEmpty() && !e.message().contains(e.detail());
        return fail(serverWords ? e.message() + QStringLiteral("\n") + e.detail() : e.message());
    }
    return Done;
}
