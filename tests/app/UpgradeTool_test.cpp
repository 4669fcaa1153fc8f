// kavo_upgrade_db run as an administrator runs it, on a suite database file.
#include "database/SchemaRunner.h"
#include "tests/support/TestDb.h"
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct UpgradeRun {
    int status = -1;
    QString out;
    QString err;
};

UpgradeRun runUpgradeTool(const QString& database) {
    QProcess tool;
    tool.start(QStringLiteral(KAVO_UPGRADE_DB), {database});
    UpgradeRun run;
    if (!tool.waitForFinished(120000)) return run;
    run.status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

}  // namespace

// A suite database whose lockers share a band: the tool makes everything else, names the band
// and its lockers and ends with status 1. Once the band is cleared from one of them, a second
// run makes the index alone and ends with status 0.
TEST(UpgradeTool, NamesTheLockersThatShareABandAndMakesTheRest) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"suite.db"_s);
    {
        TestDatabase suite(DbDriver::SQLite, false, file);
        SchemaRunner::createSuiteTables(suite.db());
        suite.exec(u"INSERT INTO JJ010MS (SEX_CODE, LOCKER_NO, LOCKER_UID, STATUS_CODE) VALUES ('1', '3', 'E004A1B2C3', '1'), "
                   "('2', '4', 'E004A1B2C3', '1'), ('1', '5', ' ', '1')"_s);
    }
    const UpgradeRun first = runUpgradeTool(file);
    EXPECT_EQ(first.status, 1) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(u"JH010TA 테이블을 만들었습니다.\n"_s)) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(u"IC010MS_LOCKER 인덱스를 만들었습니다.\n"_s)) << first.out.toStdString();
    EXPECT_FALSE(first.out.contains(u"JJ010MS_UID"_s));
    EXPECT_EQ(first.err, u"kavo_upgrade_db: JJ010MS_UID 인덱스를 만들지 못했습니다: JJ010MS 의 여러 행이 같은 LOCKER_UID 을(를) "
                         "가지고 있습니다.\n  LOCKER_UID 'E004A1B2C3': SEX_CODE 1, LOCKER_NO 3 / SEX_CODE 2, LOCKER_NO 4\n"
                         "같은 값이 한 행에만 남도록 고친 뒤 kavo_upgrade_db 를 다시 실행하십시오.\n"_s);

    {
        TestDatabase suite(DbDriver::SQLite, false, file);
        suite.exec(u"UPDATE JJ010MS SET LOCKER_UID = ' ' WHERE SEX_CODE = '2' AND LOCKER_NO = '4'"_s);
    }
    const UpgradeRun second = runUpgradeTool(file);
    EXPECT_EQ(second.status, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, u"JJ010MS_UID 인덱스를 만들었습니다.\n"_s);
    EXPECT_EQ(second.err, QString());
}
