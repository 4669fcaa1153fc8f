// The service program as an administrator starts it: its usage, its refusals to start and the
// exit status of each, and a start with the access options.
#include "database/SchemaRunner.h"
#include "reports/ReportService.h"
#include "tests/reports/TakenPort.h"
#include "tests/support/TestDb.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct ServiceRun {
    int status = -1;
    QString out, err;
};

// Runs the service program to its end (at most 20 s) without a runtime folder, as a system
// service starts.
ServiceRun runService(const QStringList& args, const QString& tempDir = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"XDG_RUNTIME_DIR"_s);
    if (!tempDir.isEmpty()) env.insert(u"TMPDIR"_s, tempDir);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KAVO_REPORT_SERVER), args);
    ServiceRun run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString programDatabase(const QTemporaryDir& dir) {
    ConnectionSettings settings;
    settings.database = dir.filePath(u"kavo.db"_s);
    Database db;
    db.setSettings(settings);
    db.open();
    db.startTransaction();  // the file is written once, not once per table
    SchemaRunner::createSchema(db);
    db.commit();
    return settings.database;
}

}  // namespace

TEST(ReportServerProgram, HelpListsEveryOption) {
    for (const QString& option : {u"--help"_s, u"-h"_s}) {
        const ServiceRun run = runService({option});
        EXPECT_EQ(run.status, 0) << option.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        for (const char* listed : {"usage: kavo_report_server <database>", "--port N", "--listen-all", "--user NAME",
                                   "--allow LIST", "--token-file FILE", "--log FILE", "--workers N", "--max-rows N",
                                   "-h, --help", "exit status", "a quarter of", "at most 16"})
            EXPECT_TRUE(run.out.contains(QString::fromUtf8(listed))) << listed;
    }
}

TEST(ReportServerProgram, WrongUsageExitsWithStatus2) {
    const QList<QStringList> wrong = {{},
                                      {u"--bogus"_s},
                                      {u"a.db"_s, u"b.db"_s},
                                      {u"a.db"_s, u"--port"_s, u"0"_s},
                                      {u"a.db"_s, u"--port"_s},
                                      {u"a.db"_s, u"--allow"_s, u"10.1.2"_s},
                                      {u"a.db"_s, u"--workers"_s, u"many"_s}};
    for (const QStringList& args : wrong) {
        const ServiceRun run = runService(args);
        EXPECT_EQ(run.status, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(u"--help"_s)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A database without the program's tables is refused (status 4), and leaves no file beside it;
// nothing warns about the missing runtime folder of a system service.
TEST(ReportServerProgram, RefusesADatabaseWithoutTheProgramsTables) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(u"empty.db"_s);
    QFile(empty).open(QIODevice::WriteOnly);
    const ServiceRun run = runService({empty}, dir.path());
    EXPECT_EQ(run.status, 4) << run.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({u"empty*"_s}, QDir::Files), QStringList{u"empty.db"_s});
    EXPECT_TRUE(run.err.contains(u"프로그램의 테이블이 없습니다 (ZX010MS, JA010MS, JB010MS, IA010MS)"_s)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(u"QStandardPaths"_s)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(u"XDG_RUNTIME_DIR"_s)) << run.err.toStdString();
}

// A database server that cannot be reached is said in the program's words, a sentence a line
// (status 1).
TEST(ReportServerProgram, SaysWhyItCannotReachTheDatabaseServer) {
    QTemporaryDir dir;
    const int port = TakenPort().port();  // free again: nothing answers there
    const ServiceRun run = runService({u"postgresql://kavo@127.0.0.1:%1/kavo"_s.arg(port)}, dir.path());
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"데이터베이스 서버에 연결할 수 없습니다.\n서버가 실행 중인지"_s)) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(u'\r')) << run.err.toStdString();
}

// A port some program listens on, even one that lets it be shared, is refused (status 3).
TEST(ReportServerProgram, RefusesAPortInUse) {
    QTemporaryDir dir;
    const QString database = programDatabase(dir);
    std::optional<TakenPort> taken(std::in_place);
    ASSERT_GT(taken->port(), 0);
    const QString port = QString::number(taken->port());

    const ServiceRun run = runService({database, u"--port"_s, port}, dir.path());
    taken.reset();
    EXPECT_EQ(run.status, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"127.0.0.1:%1 에서 기다릴 수 없습니다"_s.arg(port))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

// Started with a token file and a log file: a request without the token is refused, one with it
// served, and both are in the log.
TEST(ReportServerProgram, ServesWithTheTokenOfItsFileAndLogsToItsFile) {
    QTemporaryDir dir;
    const QString database = programDatabase(dir);
    const QString tokenFile = dir.filePath(u"token"_s), logFile = dir.filePath(u"access.log"_s);
    {
        QFile token(tokenFile);
        ASSERT_TRUE(token.open(QIODevice::WriteOnly));
        token.write("c0ffee0123456789abcdef\n");
        token.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const int port = TakenPort().port();  // free again
    QProcess service;
    service.start(QStringLiteral(KAVO_REPORT_SERVER), {database, u"--port"_s, QString::number(port), u"--token-file"_s,
                                                       tokenFile, u"--log"_s, logFile, u"--workers"_s, u"2"_s});
    ASSERT_TRUE(service.waitForReadyRead(20000)) << service.readAllStandardError().toStdString();
    EXPECT_EQ(service.readLine().trimmed(), "kavo_report_server: http://127.0.0.1:%1/REPORT/영업장관리/"_ba.replace("%1", QByteArray::number(port)));

    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(20, 0);
    const std::string path = "/REPORT/%EC%98%81%EC%97%85%EC%9E%A5%EA%B4%80%EB%A6%AC/"
                             "%ED%99%98%EA%B8%89%EA%B8%B0%EC%9D%BC%EC%9D%BC%EB%A7%88%EA%B0%90.mrd?rp=%2Frp%20%5B20240610%5D";
    httplib::Result res = client.Get(path.c_str());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403);
    res = client.Get(path.c_str(), {{"Authorization", "Bearer c0ffee0123456789abcdef"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/pdf");

    // Each line is written once its answer is sent.
    QStringList lines;
    QElapsedTimer waited;
    waited.start();
    while (lines.size() < 2 && waited.elapsed() < 5000) {
        QFile log(logFile);
        if (log.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    service.terminate();
    service.waitForFinished(10000);
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(u" 127.0.0.1 GET \"환급기일일마감\" 403 "_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(u" 127.0.0.1 GET \"환급기일일마감\" 200 "_s)) << lines[1].toStdString();
}

// A log that cannot be written (here a full device) is said on standard error, once, and the
// requests are still served.
TEST(ReportServerProgram, SaysOnceThatItsLogCannotBeWritten) {
    if (!QFile::exists(u"/dev/full"_s)) GTEST_SKIP() << "no /dev/full";
    QTemporaryDir dir;
    const QString database = programDatabase(dir);
    const int port = TakenPort().port();  // free again
    QProcess service;
    service.start(QStringLiteral(KAVO_REPORT_SERVER),
                  {database, u"--port"_s, QString::number(port), u"--log"_s, u"/dev/full"_s, u"--workers"_s, u"2"_s});
    ASSERT_TRUE(service.waitForReadyRead(20000)) << service.readAllStandardError().toStdString();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(20, 0);
    for (int i = 0; i < 3; ++i) {
        const httplib::Result res = client.Get("/REPORT/x");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
    }
    service.terminate();
    ASSERT_TRUE(service.waitForFinished(10000));
    const QString err = QString::fromUtf8(service.readAllStandardError());
    EXPECT_EQ(err.count(u"접근 기록 파일 /dev/full 에 쓸 수 없습니다"_s), 1) << err.toStdString();
}

// The check behind status 4, on both engines.
class ProgramTables : public testing::TestWithParam<DbDriver> {};

TEST_P(ProgramTables, AreFoundInTheProgramsDatabaseOnly) {
    if (!engineAvailable(GetParam())) GTEST_SKIP() << "KAVO_TEST_PG is not set";
    TestDatabase empty(GetParam(), false);
    EXPECT_EQ(ReportService::missingTables(empty.db()),
              QStringList({u"ZX010MS"_s, u"JA010MS"_s, u"JB010MS"_s, u"IA010MS"_s}));
    TestDatabase program(GetParam());
    EXPECT_TRUE(ReportService::missingTables(program.db()).isEmpty());
}

KAVO_DB_TEST_SUITE(ProgramTables);
