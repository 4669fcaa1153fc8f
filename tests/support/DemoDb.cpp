/*
 * Builds the demo database once per engine and key, then hands each test its own copy. The key is
 * a hash of the compiled-in scripts, the library's time and size, and the demo's date; it names
 * the cached SQLite file or the PostgreSQL template, so a changed input leads to a new name. Both
 * builders take a lock, look for the finished name, and otherwise build under a "building" name
 * that is renamed at the end, so a finished name stands for a complete demo. DemoDatabase copies
 * that result, opens the copy and makes it the shared connection until its destructor runs. The
 * SQL constants are consistency checks over the ledger that return the offending rows.
 */
#include "tests/support/DemoDb.h"
#include "tests/support/DatabaseDiff.h"
#include "database/SchemaRunner.h"
#include "framework/data/DbError.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <dlfcn.h>

namespace {

// What the demo is made of: the schema and demo scripts compiled into the program, and the
// program's library (a demo built by code changes with it). A change of either makes a new demo,
// shared by every test program of the build.
QString demoKey() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& folder : {QStringLiteral(":/database/schema"), QStringLiteral(":/database/demo")}) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) files << it.next();
        // QDirIterator promises no order, and the hash depends on the order of its input:
        // unsorted, the same scripts could give two keys.
        files.sort();
        for (const QString& path : files) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                // The path is hashed with the content, so renaming a script makes a new key too.
                hash.addData(path.toUtf8());
                hash.addData(f.readAll());
            }
        }
    }
    Dl_info library{};
    // Finds the loaded binary that holds loadDemoData; its time and size stand for the code in the
    // key.
    dladdr(reinterpret_cast<void*>(&SchemaRunner::loadDemoData), &library);
    const QFileInfo program(QString::fromLocal8Bit(library.dli_fname));
    hash.addData(QByteArray::number(program.lastModified().toMSecsSinceEpoch()));
    hash.addData(QByteArray::number(program.size()));
    hash.addData(kDemoToday.toString(Qt::ISODate).toLatin1());
    return QString::fromLatin1(hash.result().toHex().left(12));
}

QString cacheDir() {
    const QString dir = QStringLiteral(KAVO_TEST_CACHE_DIR);
    QDir().mkpath(dir);
    return dir;
}

// The main file comes first and the attached files follow in the order of foreignSchemas(), so the
// lists of two main files pair up index by index when they are renamed or copied.
QStringList sqliteFiles(const QString& main) {
    QStringList files{main};
    for (const QString& schema : Database::foreignSchemas()) files << Database::attachedFile(main, schema);
    return files;
}

// The demo as an SQLite file of the cache, made by the first test that needs it.
QString sqliteDemo() {
    const QString main = cacheDir() + QStringLiteral("/demo-%1.db").arg(demoKey());
    QLockFile lock(main + QStringLiteral(".lock"));
    // By default a QLockFile older than 30 seconds may count as stale, and a waiting program could
    // break into a load still running. Zero turns that age rule off.
    lock.setStaleLockTime(0);
    lock.lock();
    // Checked under the lock: a program that waited here finds the file the first one made. The
    // main file is renamed last, so its presence means the attached files are in place.
    if (QFileInfo::exists(main)) return main;
    // Demos of earlier builds go: the cache keeps the current one only.
    for (const QString& old : QDir(cacheDir()).entryList({QStringLiteral("demo-*.db")}, QDir::Files))
        QFile::remove(cacheDir() + u'/' + old);
    // "demo-ab12.db" loses its last three characters and becomes "demo-ab12-building.db". That
    // still matches demo-*.db, so the removal above also clears one left by an interrupted build.
    const QString building = main.chopped(3) + QStringLiteral("-building.db");
    {
        ConnectionSettings settings;
        settings.driver = DbDriver::SQLite;
        settings.database = building;
        Database db;
        db.setSettings(settings);
        db.open();
        SchemaRunner::createSchema(db);
        SchemaRunner::loadDemoData(db, kDemoToday);
        DatabaseCapture::install(db);
        // The connection must be closed before the files are renamed below.
        db.close();
    }
    const QStringList from = sqliteFiles(building), to = sqliteFiles(main);
    // Runs from the last attached file down to index 0, the main file. If it is interrupted, no
    // main file exists and the next program builds again.
    for (qsizetype i = from.size() - 1; i >= 0; --i) QFile::rename(from[i], to[i]);  // the main file last
    return main;
}

ConnectionSettings serverSettings() {
    ConnectionSettings settings;
    if (!parsePostgresAddress(qEnvironmentVariable("KAVO_TEST_PG"), settings))
        throw DbError(QStringLiteral("KAVO_TEST_PG is not a PostgreSQL address"));
    return settings;
}

// The demo as a template database of the PostgreSQL test server, made by the first test that
// needs it while the others wait on a lock of the server.
QString postgresDemo(Database& server) {
    // The key is lower-case hex, so the name can stand unquoted in the statements below, where
    // PostgreSQL folds names to lower case.
    const QString name = QStringLiteral("kavo_demo_%1").arg(demoKey());
    // A session lock, not a transaction lock, because CREATE DATABASE cannot run inside a
    // transaction block. It belongs to this connection, so the unlock must go through the same
    // one, with the same number.
    server.execRaw(QStringLiteral("SELECT pg_advisory_lock(72410001)"));
    try {
        QSqlQuery q = server.run(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :N"), {{QStringLiteral("N"), name}});
        // The final name appears only through the rename at the end, so a row here means the
        // template is complete.
        if (!q.next()) {
            // Demos of earlier builds go (one still copied by a running test stays).
            QSqlQuery old = server.run(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE 'kavo_demo_%'"), {});
            QStringList olds;
            while (old.next()) olds << old.value(0).toString();
            for (const QString& o : olds) {
                // PostgreSQL refuses to drop a database in use; that error is swallowed so that it
                // does not stop the new build.
                try {
                    server.execRaw(QStringLiteral("DROP DATABASE IF EXISTS ") + o);
                } catch (const DbError&) {
                }
            }
            const QString building = name + QStringLiteral("_building");
            server.execRaw(QStringLiteral("DROP DATABASE IF EXISTS ") + building);
            // template0 is the template that allows another encoding and locale than the server's
            // own. The C collation compares by bytes, as SQLite does by default, so ORDER BY on
            // text agrees between the engines.
            server.execRaw(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                          "LC_COLLATE 'C' LC_CTYPE 'C'")
                               .arg(building));
            {
                ConnectionSettings settings = server.settings();
                settings.database = building;
                Database db;
                db.setSettings(settings);
                db.open();
                SchemaRunner::createSchema(db);
                SchemaRunner::loadDemoData(db, kDemoToday);
                DatabaseCapture::install(db);
                // PostgreSQL will not rename a database that still has sessions, so this
                // connection ends first.
                db.close();
            }
            server.execRaw(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, name));
        }
    } catch (...) {
        // The caller's connection may live on after the error, and the lock with it, which would
        // keep the other programs waiting.
        server.execRaw(QStringLiteral("SELECT pg_advisory_unlock(72410001)"));
        throw;
    }
    server.execRaw(QStringLiteral("SELECT pg_advisory_unlock(72410001)"));
    return name;
}

}  // namespace

// SIDE keeps lines ('L') apart from payments, approvals and shifts ('P'), since only the latter
// may stand under the physical outlet. With a map row from outlet A to outlet B, POS 02, a payment
// under A/02 is excused but a line under A/02 is not. DISTINCT folds a terminal that fails on both
// sides.
const QString kLedgerTerminalsWithoutTheirRows = QStringLiteral(
    "SELECT DISTINCT T.UPJANG_CODE || '/' || T.POS_NO AS TERMINAL FROM (SELECT UPJANG_CODE, POS_NO, 'L' AS SIDE "
    "FROM IA010MS UNION SELECT UPJANG_CODE, POS_NO, 'P' FROM IA020MS UNION SELECT UPJANG_CODE, POS_NO, 'P' FROM IA030MS "
    "UNION SELECT UPJANG_CODE, POS_NO, 'P' FROM IA040MS) T "
    "WHERE NOT EXISTS (SELECT 1 FROM JA010MS O WHERE O.UPJANG_CODE = T.UPJANG_CODE AND O.ETC_FLAG = 'Y') "
    "AND (NOT EXISTS (SELECT 1 FROM JA010DT P WHERE P.UPJANG_CODE = T.UPJANG_CODE AND P.POS_NO = T.POS_NO) "
    "OR NOT EXISTS (SELECT 1 FROM JA020MS M WHERE M.MULTI_UPJANG_CODE = T.UPJANG_CODE AND M.MULTI_POS_NO = T.POS_NO)) "
    "AND NOT (T.SIDE = 'P' AND EXISTS (SELECT 1 FROM JA020MS M WHERE M.UPJANG_CODE = T.UPJANG_CODE "
    "AND M.MULTI_POS_NO = T.POS_NO AND M.MULTI_UPJANG_CODE <> M.UPJANG_CODE)) "
    "ORDER BY 1");

const QString kBillsWhoseLinesAndPaymentsDisagree = QStringLiteral(
    "SELECT B.SALE_DATE, B.UPJANG_CODE, B.POS_NO, B.BILL_NO, SUM(B.LINES) AS LINES, SUM(B.PAID) AS PAID FROM ("
    "SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SUM(COALESCE(SALE_AMT, 0)) AS LINES, 0 AS PAID FROM IA010MS "
    "GROUP BY SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO "
    "UNION ALL SELECT SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, 0, SUM(COALESCE(SALE_AMT, 0)) FROM IA020MS "
    "GROUP BY SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO) B "
    "GROUP BY B.SALE_DATE, B.UPJANG_CODE, B.POS_NO, B.BILL_NO HAVING SUM(B.LINES) <> SUM(B.PAID) "
    "ORDER BY B.SALE_DATE, B.UPJANG_CODE, B.POS_NO, B.BILL_NO");

// The match runs in both directions, so a differing amount shows twice: a payment of 10000 against
// an approval of 9000 gives one "payment" row and one "approval" row.
const QString kCardPaymentsAndApprovalsApart = QStringLiteral(
    "SELECT T.SALE_DATE || ' ' || T.UPJANG_CODE || '/' || T.POS_NO || '/' || T.BILL_NO || ' ' || T.SIDE || ' ' || "
    "CAST(T.PAY_SEQ AS VARCHAR(10)) || ' ' || CAST(CAST(T.SALE_AMT AS BIGINT) AS VARCHAR(20)) AS ROW_TEXT FROM ("
    "SELECT P.SALE_DATE, P.UPJANG_CODE, P.POS_NO, P.BILL_NO, 'payment' AS SIDE, P.PAY_SEQ, P.SALE_AMT FROM IA020MS P "
    "WHERE P.PAY_CODE = '120' AND NOT EXISTS (SELECT 1 FROM IA030MS C WHERE C.SALE_DATE = P.SALE_DATE "
    "AND C.UPJANG_CODE = P.UPJANG_CODE AND C.POS_NO = P.POS_NO AND C.BILL_NO = P.BILL_NO AND C.SALE_YN = P.SALE_YN "
    "AND C.PAY_SEQ = P.PAY_SEQ AND C.SALE_AMT = P.SALE_AMT) "
    "UNION ALL SELECT C.SALE_DATE, C.UPJANG_CODE, C.POS_NO, C.BILL_NO, 'approval', C.PAY_SEQ, C.SALE_AMT FROM IA030MS C "
    "WHERE NOT EXISTS (SELECT 1 FROM IA020MS P WHERE P.PAY_CODE = '120' AND C.SALE_DATE = P.SALE_DATE "
    "AND C.UPJANG_CODE = P.UPJANG_CODE AND C.POS_NO = P.POS_NO AND C.BILL_NO = P.BILL_NO AND C.SALE_YN = P.SALE_YN "
    "AND C.PAY_SEQ = P.PAY_SEQ AND C.SALE_AMT = P.SALE_AMT)) T "
    "ORDER BY 1");

// The NULL tests are needed because a sum with a NULL part is NULL, and comparing it with <> would
// let the line through. For a menu of 11000 split 10000 + 1000 + 0, two sold at 22000 must carry
// 20000 and 2000; a split of 20001 and 1999 passes the sum but fails here. A line sold at another
// price is held to the sum alone.
const QString kLinesWithoutTheirTaxSplit = QStringLiteral(
    "SELECT A.SALE_DATE || ' ' || A.UPJANG_CODE || '/' || A.POS_NO || '/' || A.BILL_NO || '/' || "
    "CAST(A.BILL_SEQ AS VARCHAR(10)) || '/' || A.SALE_YN AS LINE_TEXT FROM IA010MS A "
    "WHERE A.NET_AMT IS NULL OR A.VAT_AMT IS NULL OR A.EXCISE_AMT IS NULL OR A.EDU_AMT IS NULL "
    "OR A.VILLAGE_AMT IS NULL OR A.SPORTS_AMT IS NULL OR A.TOUR_AMT IS NULL OR A.ASSOC_AMT IS NULL "
    "OR A.TIP_AMT IS NULL OR A.ETC1_AMT IS NULL OR A.ETC2_AMT IS NULL "
    "OR A.NET_AMT + A.VAT_AMT + A.EXCISE_AMT + A.EDU_AMT + A.VILLAGE_AMT + A.SPORTS_AMT + A.TOUR_AMT + A.ASSOC_AMT "
    "+ A.TIP_AMT + A.ETC1_AMT + A.ETC2_AMT <> A.SALE_AMT "
    "OR EXISTS (SELECT 1 FROM JB010MS M WHERE M.UPJANG_CODE = A.UPJANG_CODE AND M.MENU_CODE = A.MENU_CODE "
    "AND M.MENU_ITEM1 = A.MENU_ITEM1 AND M.MENU_ITEM2 = A.MENU_ITEM2 AND M.MENU_ITEM3 = A.MENU_ITEM3 "
    "AND M.MENU_ITEM4 = A.MENU_ITEM4 AND M.MENU_ITEM5 = A.MENU_ITEM5 AND M.UNIT_AMT <> 0 "
    "AND A.SALE_AMT = M.UNIT_AMT * A.SALE_QTY AND M.NET_AMT + M.VAT_AMT + M.TIP_AMT = M.UNIT_AMT "
    "AND (A.NET_AMT <> M.NET_AMT * A.SALE_QTY OR A.VAT_AMT <> M.VAT_AMT * A.SALE_QTY "
    "OR A.TIP_AMT <> M.TIP_AMT * A.SALE_QTY)) "
    "ORDER BY 1");

// Shifts by whole days: a date three days before the base day becomes 2027-01-12. Distances
// between dates survive, weekdays and month ends need not.
QDate demoDay(const QDate& written) { return written.addDays(SchemaRunner::demoBaseDay().daysTo(kDemoToday)); }

DemoDatabase::DemoDatabase(DbDriver driver) : m_db(std::make_unique<Database>()) {
    ConnectionSettings settings;
    if (driver == DbDriver::SQLite) {
        const QString demo = sqliteDemo();
        m_dir = std::make_unique<QTemporaryDir>();
        const QString copy = m_dir->filePath(QStringLiteral("demo.db"));
        const QStringList from = sqliteFiles(demo), to = sqliteFiles(copy);
        for (qsizetype i = 0; i < from.size(); ++i)
            if (!QFile::copy(from[i], to[i])) throw DbError(QStringLiteral("cannot copy ") + from[i]);
        settings.driver = DbDriver::SQLite;
        settings.database = copy;
    } else {
        m_server = serverSettings();
        Database server;
        server.setSettings(m_server);
        server.open();
        const QString demo = postgresDemo(server);
        // Process id and random number keep apart the copies of programs running at once and of
        // several tests in one program.
        m_pgDatabase = QStringLiteral("t_demo_%1_%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QRandomGenerator::global()->generate() & 0xffffff);
        // A file copy of the template is several times faster than the default for a database of this size.
        server.execRaw(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(m_pgDatabase, demo));
        server.close();
        settings = m_server;
        settings.database = m_pgDatabase;
    }
    m_db->setSettings(settings);
    m_db->open();
    if (driver == DbDriver::SQLite) {
        // The copy is thrown away after the test: it need not outlive a crash of the machine.
        QStringList schemas{QStringLiteral("main")};
        schemas << Database::foreignSchemas();
        for (const QString& schema : schemas) m_db->execRaw(QStringLiteral("PRAGMA %1.synchronous = OFF").arg(schema));
    }
    // Comes last: if anything above throws, the destructor does not run, and the shared pointer
    // would be left on a destroyed Database.
    Database::setShared(m_db.get());
}

DemoDatabase::~DemoDatabase() {
    // A test may have put another connection in place; that one is left alone.
    if (Database::shared() == m_db.get()) Database::setShared(nullptr);
    m_db->rollback();
    // Closed explicitly because m_dir, declared after m_db, is destroyed first and deletes the
    // folder with the files.
    m_db->close();
    if (!m_pgDatabase.isEmpty()) {
        try {
            // PostgreSQL cannot drop the database a session is connected to, so this goes through
            // the server's own database. FORCE ends sessions still open on the copy.
            Database server;
            server.setSettings(m_server);
            server.open();
            server.execRaw(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_pgDatabase));
        } catch (const DbError&) {
        }
    }
}

// ADD_FAILURE is not fatal: the test is marked failed but runs on after the statement.
void DemoDatabase::exec(const QString& sql) {
    try {
        m_db->execRaw(sql);
    } catch (const DbError& e) {
        ADD_FAILURE() << "statement failed: " << e.message().toStdString() << "\n" << sql.toStdString();
    }
}
