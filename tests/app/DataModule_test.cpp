#include "framework/session/Session.h"
#include "framework/session/ZZD000.h"
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "tests/app/Scrambler.h"
#include "tests/support/RawText.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kRefusal =
    QStringLiteral("이 프로그램은 단독으로 실행되지 않습니다.\r메인 프로그램(Kavo.exe)으로 실행하십시오.");
const QString kTooManyUsers =
    QStringLiteral("현재 너무 많은 사용자가 사용 중이므로 연결할 수 없습니다.\r잠시 후 다시 시도하십시오.");
const QString kCannotConnect = QStringLiteral("데이터베이스와 연결할 수 없습니다.\r\r에러내용:\r");

void resetSession() {
    programDir.clear();
    localIP.clear();
    userId.clear();
    userName.clear();
    databaseUser.clear();
}

void writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// The tables without which the program does not start, as the main window reads them.
const QStringList kProgramTables{
    QStringLiteral("CREATE TABLE ZX010MS (HEAD VARCHAR(5), DETAIL VARCHAR(20), DETAIL_NAME VARCHAR(100))"),
    QStringLiteral("CREATE TABLE ZA040MS (PROJECT_ID VARCHAR(10), MENU_ID VARCHAR(10), MENU_NAME VARCHAR(50), "
                   "DISPLAY_SEQ INTEGER)"),
    QStringLiteral("CREATE TABLE ZA050MS (PROJECT_ID VARCHAR(10), MENU_ID VARCHAR(10), PROGRAM_ID VARCHAR(10), "
                   "PROGRAM_NAME VARCHAR(50), DISPLAY_SEQ INTEGER)")};

// An SQLite file with the program's first tables and one table of its own, so that a
// connection can be told from a fresh empty file; without programTables another program's.
void makeSqliteFile(const QString& path, bool programTables = true) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    Database db;
    ConnectionSettings settings;
    settings.database = path;
    db.setSettings(settings);
    db.open();
    db.execRaw(QStringLiteral("CREATE TABLE MARK (V INTEGER)"));
    if (programTables)
        for (const QString& table : kProgramTables) db.execRaw(table);
}

// The test server's address without its user (the user is the launcher's parameter 2).
struct PgServer {
    QString address;  // postgresql://host:port/db
    QString host, database, user;
    int port = 0;
};

std::optional<PgServer> testServer() {
    ConnectionSettings settings;
    if (!parsePostgresAddress(qEnvironmentVariable("KAVO_TEST_PG"), settings)) return std::nullopt;
    PgServer s{QStringLiteral("postgresql://%1:%2/%3").arg(settings.host).arg(settings.port).arg(settings.database), settings.host,
               settings.database, settings.user.isEmpty() ? QStringLiteral("postgres") : settings.user, settings.port};
    return s;
}

// A connection to the test server as its administrator.
std::unique_ptr<Database> adminConnection() {
    ConnectionSettings settings;
    if (!parsePostgresAddress(qEnvironmentVariable("KAVO_TEST_PG"), settings)) return nullptr;
    auto admin = std::make_unique<Database>();
    admin->setSettings(settings);
    admin->open();
    return admin;
}

// A database user of the test server of its own, whose schema (named after it, so that it comes
// first on its search path) holds the program's first tables unless withTables is false; dropped
// at the end.
class LauncherUser {
public:
    explicit LauncherUser(bool withTables = true) : m_admin(adminConnection()) {
        static int counter = 0;
        name = QStringLiteral("kavo_dm_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        m_admin->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(name));
        m_admin->execRaw(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name));
        m_admin->execRaw(QStringLiteral("CREATE ROLE %1 LOGIN").arg(name));
        if (!withTables) return;
        m_admin->execRaw(QStringLiteral("CREATE SCHEMA %1 AUTHORIZATION %1").arg(name));
        m_admin->execRaw(QStringLiteral("SET ROLE %1").arg(name));
        for (const QString& table : kProgramTables) m_admin->execRaw(table);
        m_admin->execRaw(QStringLiteral("RESET ROLE"));
    }
    ~LauncherUser() {
        m_admin->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(name));
        m_admin->execRaw(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name));
    }
    QString name;

private:
    std::unique_ptr<Database> m_admin;
};

// A program folder in a temporary directory and the data module started from it.
class DataModuleTest : public testing::Test {
protected:
    void SetUp() override {
        resetSession();
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path() + u'/';
    }
    void TearDown() override {
        m_module.reset();
        resetSession();
    }
    TfrmZZD000& start(const QStringList& parameters) {
        m_module = std::make_unique<TfrmZZD000>();
        m_module->DataModuleCreate(m_folder + QStringLiteral("Kavo_J"), parameters);
        return *m_module;
    }
    QString path(const QString& name) const { return m_folder + name; }

    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<TfrmZZD000> m_module;
    ScriptedMessages m_messages;
};

}  // namespace

TEST_F(DataModuleTest, RefusesAnyOtherNumberOfParametersWithoutConnecting) {
    makeSqliteFile(path(QStringLiteral("kavo.db")));
    const struct {
        QStringList parameters;
        QString userId, userName;
    } cases[] = {
        {{}, {}, {}},
        {{QStringLiteral("kavo.db"), QStringLiteral("KVUSER"), QStringLiteral("A0001")}, QStringLiteral("A0001"), {}},
        {{QStringLiteral("kavo.db"), QStringLiteral("KVUSER"), QStringLiteral("A0001"), QStringLiteral("김관리"),
          QStringLiteral("extra")},
         QStringLiteral("A0001"), QStringLiteral("김관리")},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        resetSession();
        TfrmZZD000& module = start(c.parameters);
        EXPECT_EQ(m_messages.log(), QStringList{QStringLiteral("error: ") + kRefusal});
        EXPECT_TRUE(module.terminateRequested());
        EXPECT_EQ(userId, c.userId);
        EXPECT_EQ(userName, c.userName);
        EXPECT_EQ(programDir, m_folder);
        EXPECT_TRUE(databaseUser.isEmpty());
        EXPECT_FALSE(module.dbsDB.isOpen());
        EXPECT_TRUE(module.dbsDB.settings().database.isEmpty());
    }
}

TEST_F(DataModuleTest, SqliteFileAndAliasOpenTheSharedConnection) {
    makeSqliteFile(path(QStringLiteral("kavo.db")));
    makeSqliteFile(path(QStringLiteral("data/other.db")));
    writeFile(path(QStringLiteral("Databases.ini")),
              QStringLiteral("[DEMO]\nDriver=SQLite\nDatabase=data/other.db\n"));
    const struct {
        QString parameter;
        QString file;
    } cases[] = {
        {QStringLiteral("kavo.db"), path(QStringLiteral("kavo.db"))},
        {path(QStringLiteral("kavo.db")), path(QStringLiteral("kavo.db"))},
        {QStringLiteral("demo"), path(QStringLiteral("data/other.db"))},  // aliases ignore case, as INI sections do
    };
    for (const auto& c : cases) {
        TfrmZZD000& module =
            start({c.parameter, QStringLiteral("KVUSER"), QStringLiteral("A0001"), QStringLiteral("김관리")});
        EXPECT_TRUE(m_messages.log().isEmpty()) << m_messages.log().join(u'|').toStdString();
        EXPECT_FALSE(module.terminateRequested());
        EXPECT_TRUE(module.dbsDB.isOpen());
        EXPECT_EQ(module.dbsDB.settings().database, c.file);
        EXPECT_EQ(Database::shared(), &module.dbsDB);
        EXPECT_EQ(userId, QStringLiteral("A0001"));
        EXPECT_EQ(userName, QStringLiteral("김관리"));
        EXPECT_EQ(databaseUser, QStringLiteral("KVUSER"));
        module.qryQuery.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM MARK"));
        EXPECT_NO_THROW(module.qryQuery.open());
        module.qryQuery.close();
    }

    // Helpers that find the connection closed open it again with the same parameters.
    CloseDatabase();
    EXPECT_FALSE(m_module->dbsDB.isOpen());
    EXPECT_TRUE(ConnectDatabase());
    EXPECT_TRUE(m_module->dbsDB.isOpen());
    EXPECT_TRUE(m_messages.log().isEmpty());
}

TEST_F(DataModuleTest, PostgresAddressAndAliasConnectAsTheLauncherUser) {
    const auto server = testServer();
    if (!server) GTEST_SKIP() << "KAVO_TEST_PG is not set";
    writeFile(path(QStringLiteral("Databases.ini")),
              QStringLiteral("[RESORT]\nDriver=PostgreSQL\nHost=%1\nPort=%2\nDatabase=%3\n")
                  .arg(server->host)
                  .arg(server->port)
                  .arg(server->database));
    const LauncherUser user;
    for (const QString& parameter : {server->address, QStringLiteral("RESORT")}) {
        TfrmZZD000& module = start({parameter, user.name, QStringLiteral("A0001"), QStringLiteral("김관리")});
        EXPECT_TRUE(m_messages.log().isEmpty()) << m_messages.log().join(u'|').toStdString();
        ASSERT_TRUE(module.dbsDB.isOpen()) << parameter.toStdString();
        EXPECT_EQ(module.dbsDB.driver(), DbDriver::PostgreSQL);
        module.qryQuery.setSql(QStringLiteral("SELECT CURRENT_USER AS U"));
        module.qryQuery.open();
        EXPECT_EQ(module.qryQuery.field(QStringLiteral("U")).asString(), user.name);
        module.qryQuery.close();
    }
}

// A database the program cannot work on is refused before the main window: one box, in Korean,
// and the connection stays closed. No file is made beside an SQLite file that is refused.
TEST_F(DataModuleTest, DatabaseOfNoUseIsRefusedAtStartUp) {
    writeFile(path(QStringLiteral("garbage.db")), QStringLiteral("this is a text file, not a database\n").repeated(200));
    writeFile(path(QStringLiteral("empty.db")), QString());
    makeSqliteFile(path(QStringLiteral("other.db")), false);
    const QStringList before = QDir(m_folder).entryList(QDir::Files);
    const struct {
        QString parameter;
        QString reason;
    } cases[] = {
        {QStringLiteral("garbage.db"), QStringLiteral("데이터베이스 파일이 아니거나 손상된 파일입니다.")},
        {QStringLiteral("empty.db"), QStringLiteral("' 은(는) 영업장 관리 데이터베이스가 아닙니다.")},
        {QStringLiteral("other.db"), QStringLiteral("' 은(는) 영업장 관리 데이터베이스가 아닙니다.")},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        TfrmZZD000& module =
            start({c.parameter, QStringLiteral("KVUSER"), QStringLiteral("A0001"), QStringLiteral("김관리")});
        ASSERT_EQ(m_messages.errors().size(), 1) << c.parameter.toStdString();
        const QString message = m_messages.errors().first();
        EXPECT_TRUE(message.startsWith(kCannotConnect)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_EQ(rawWords(message), QStringList()) << message.toStdString();
        EXPECT_FALSE(module.dbsDB.isOpen());
        EXPECT_FALSE(ConnectDatabase()) << "a helper connecting again is refused too";
    }
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), before);
}

// On the server: an empty database, and one whose encoding cannot hold Korean text.
TEST_F(DataModuleTest, ServerDatabaseOfNoUseIsRefusedAtStartUp) {
    const auto server = testServer();
    if (!server) GTEST_SKIP() << "KAVO_TEST_PG is not set";
    auto admin = adminConnection();
    const QString latin1 = QStringLiteral("kavo_latin1_%1").arg(QCoreApplication::applicationPid());
    admin->execRaw(QStringLiteral("DROP DATABASE IF EXISTS ") + latin1);
    admin->execRaw(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C'")
                       .arg(latin1));
    {
        Database latin1Db;
        ConnectionSettings settings = admin->settings();
        settings.database = latin1;
        latin1Db.setSettings(settings);
        latin1Db.open();
        for (const QString& table : kProgramTables) latin1Db.execRaw(table);
    }
    const LauncherUser withoutTables(false);
    const struct {
        QString parameter, user, reason;
    } cases[] = {
        {server->address, withoutTables.name, QStringLiteral("' 은(는) 영업장 관리 데이터베이스가 아닙니다.")},
        {QStringLiteral("postgresql://%1:%2/%3").arg(server->host).arg(server->port).arg(latin1), server->user,
         QStringLiteral("의 문자 인코딩이 LATIN1 입니다.")},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        TfrmZZD000& module = start({c.parameter, c.user, QStringLiteral("A0001"), QStringLiteral("김관리")});
        ASSERT_EQ(m_messages.errors().size(), 1) << c.parameter.toStdString();
        const QString message = m_messages.errors().first();
        EXPECT_TRUE(message.startsWith(kCannotConnect)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_EQ(rawWords(message), QStringList()) << message.toStdString();
        EXPECT_FALSE(module.dbsDB.isOpen());
    }
    m_module.reset();
    admin->execRaw(QStringLiteral("DROP DATABASE ") + latin1);
}

// An address that carries a password never shows it.
TEST_F(DataModuleTest, PasswordOfAnAddressIsNeverShown) {
    for (const QString& address : {QStringLiteral("postgresql://kavo:S3cr3tPw@127.0.0.1:99999/kavo"),
                                   QStringLiteral("postgresql://kavo:S3cr3tPw@127.0.0.1:5432"),
                                   QStringLiteral("postgresql://kavo:S3cr3tPw@127.0.0.1:1/kavo")}) {
        m_messages.clear();
        start({address, QStringLiteral("KVUSER"), QStringLiteral("A0001"), QStringLiteral("김관리")});
        ASSERT_EQ(m_messages.errors().size(), 1) << address.toStdString();
        EXPECT_FALSE(m_messages.errors().first().contains(QStringLiteral("S3cr3tPw"))) << m_messages.errors().first().toStdString();
        for (const QString& detail : m_messages.details()) EXPECT_FALSE(detail.contains(QStringLiteral("S3cr3tPw")));
    }
    EXPECT_EQ(addressWithoutPassword(QStringLiteral("postgresql://kavo:S3cr3tPw@db.local:5432/kavo")),
              QStringLiteral("postgresql://kavo:***@db.local:5432/kavo"));
    EXPECT_EQ(addressWithoutPassword(QStringLiteral("postgresql://kavo@db.local/kavo")), QStringLiteral("postgresql://kavo@db.local/kavo"));
}

TEST_F(DataModuleTest, DatabaseThatCannotBeFoundGivesTheConnectionMessage) {
    writeFile(path(QStringLiteral("Databases.ini")),
              QStringLiteral("[ODD]\nDriver=Oracle\nDatabase=ORAKV\n[NOFILE]\nDriver=SQLite\n"));
    const struct {
        QString parameter;
        QString detail;  // part of the error text
    } cases[] = {
        {QStringLiteral("missing.db"), path(QStringLiteral("missing.db"))},
        {QStringLiteral("ORAKV"), QStringLiteral("'ORAKV'")},
        {QStringLiteral("ODD"), QStringLiteral("Oracle")},
        {QStringLiteral("NOFILE"), QStringLiteral("Database")},
        {QStringLiteral("postgresql://"), QStringLiteral("postgresql://")},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        TfrmZZD000& module =
            start({c.parameter, QStringLiteral("KVUSER"), QStringLiteral("A0001"), QStringLiteral("김관리")});
        ASSERT_EQ(m_messages.errors().size(), 1) << c.parameter.toStdString();
        const QString message = m_messages.errors().first();
        EXPECT_TRUE(message.startsWith(kCannotConnect)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.detail)) << message.toStdString();
        EXPECT_FALSE(module.dbsDB.isOpen());
        EXPECT_FALSE(module.terminateRequested());  // the main window ends the program
    }
    // SQLite would have made an empty file for the missing one.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing.db"))));
}

TEST_F(DataModuleTest, ServerRefusalGivesTheGenericMessageAndNothingTravelsOn) {
    // Nothing listens on port 1 of the loopback address.
    TfrmZZD000& module = start({QStringLiteral("postgresql://127.0.0.1:1/kavo"), QStringLiteral("KVUSER"),
                                QStringLiteral("A0001"), QStringLiteral("김관리")});
    ASSERT_EQ(m_messages.errors().size(), 1);
    EXPECT_TRUE(m_messages.errors().first().startsWith(kCannotConnect));
    EXPECT_GT(m_messages.errors().first().size(), kCannotConnect.size());
    EXPECT_FALSE(module.dbsDB.isOpen());

    bool connected = true;
    EXPECT_NO_THROW(connected = ConnectDatabase());
    EXPECT_FALSE(connected);
    EXPECT_EQ(m_messages.errors().size(), 2);
}

TEST_F(DataModuleTest, ServerWithoutFreeSessionsGivesTheTooManyUsersMessage) {
    const auto server = testServer();
    if (!server) GTEST_SKIP() << "KAVO_TEST_PG is not set";
    Database admin;
    ConnectionSettings settings;
    ASSERT_TRUE(parsePostgresAddress(qEnvironmentVariable("KAVO_TEST_PG"), settings));
    admin.setSettings(settings);
    admin.open();
    const QString role = QStringLiteral("kavo_nolimit_%1").arg(QCoreApplication::applicationPid());
    admin.execRaw(QStringLiteral("DROP ROLE IF EXISTS ") + role);
    admin.execRaw(QStringLiteral("CREATE ROLE ") + role + QStringLiteral(" LOGIN CONNECTION LIMIT 0"));

    TfrmZZD000& module = start({server->address, role, QStringLiteral("A0001"), QStringLiteral("김관리")});
    EXPECT_EQ(m_messages.log(), QStringList{QStringLiteral("error: ") + kTooManyUsers});
    EXPECT_FALSE(module.dbsDB.isOpen());
    admin.execRaw(QStringLiteral("DROP ROLE ") + role);
}

TEST(ConnectionMessage, SessionLimitErrorsAreToldApart) {
    const struct {
        QString text;
        QString sqlState;
        bool tooMany;
    } cases[] = {
        {QStringLiteral("ORA-00018: maximum number of sessions exceeded"), {}, true},
        {QStringLiteral("dbExpress: ORA-00019: maximum number of session licenses exceeded"), {}, true},
        {QStringLiteral("too many connections for role \"x\""), QStringLiteral("53300"), true},
        {QStringLiteral("ORA-00017: session requested to set trace event"), {}, false},
        {QStringLiteral("ORA-12541: TNS:no listener"), {}, false},
    };
    for (const auto& c : cases) {
        const QString message = connectionFailureMessage(DbError(c.text, c.sqlState));
        if (c.tooMany) EXPECT_EQ(message, kTooManyUsers) << c.text.toStdString();
        else EXPECT_EQ(message, kCannotConnect + c.text);
    }
}

TEST_F(DataModuleTest, PasswordComesFromVKUpdateOrIsTheDatabaseUser) {
    makeSqliteFile(path(QStringLiteral("kavo.db")));
    const QStringList parameters{QStringLiteral("kavo.db"), QStringLiteral("KvUser"), QStringLiteral("A0001"),
                                 QStringLiteral("김관리")};
    const struct {
        const char* ini;  // nullptr: no VKUpdate.ini at all
        QString password;
    } cases[] = {
        {nullptr, QStringLiteral("KvUser")},
        {"[PROGRAM]\nPASS=\n", QStringLiteral("KvUser")},
        {"[program]\npass = %1\n", QStringLiteral("Kv#2024pw")},
    };
    for (const auto& c : cases) {
        QFile::remove(path(QStringLiteral("VKUpdate.ini")));
        if (c.ini)
            writeFile(path(QStringLiteral("VKUpdate.ini")),
                      QString::fromUtf8(c.ini).arg(scrambleForTest(QStringLiteral("Kv#2024pw"))));
        TfrmZZD000& module = start(parameters);
        EXPECT_EQ(module.GetDbPassword(), c.password);
        EXPECT_EQ(module.dbsDB.settings().password, c.password);
        EXPECT_TRUE(module.dbsDB.isOpen());
    }
    EXPECT_TRUE(m_messages.log().isEmpty());
}

TEST_F(DataModuleTest, UnreadablePasswordIsReportedAndNoConnectionIsAttempted) {
    makeSqliteFile(path(QStringLiteral("kavo.db")));
    for (const QString& pass : {QStringLiteral("NOT-HEX"), scrambleForTest(QStringLiteral("x")).left(40)}) {
        m_messages.clear();
        writeFile(path(QStringLiteral("VKUpdate.ini")), QStringLiteral("[PROGRAM]\nPASS=") + pass + u'\n');
        TfrmZZD000& module =
            start({QStringLiteral("kavo.db"), QStringLiteral("KVUSER"), QStringLiteral("A0001"), QStringLiteral("김관리")});
        ASSERT_EQ(m_messages.errors().size(), 1);
        EXPECT_TRUE(m_messages.errors().first().contains(QStringLiteral("VKUpdate.ini")));
        EXPECT_TRUE(m_messages.errors().first().contains(QStringLiteral("PASS")));
        EXPECT_FALSE(module.dbsDB.isOpen());
        EXPECT_THROW(module.GetDbPassword(), DbError);
    }
}

TEST(Session, ProgramFolderEndsInOneSeparator) {
    EXPECT_EQ(programFolderOf(QStringLiteral("/opt/kavo/Kavo_J")), QStringLiteral("/opt/kavo/"));
    EXPECT_EQ(programFolderOf(QStringLiteral("/Kavo_J")), QStringLiteral("/"));
}

TEST(Session, LocalAddressIsTheFirstIPv4ThatIsNotLoopback) {
    const auto list = [](std::initializer_list<const char*> texts) {
        QList<QHostAddress> out;
        for (const char* t : texts) out.append(QHostAddress(QString::fromLatin1(t)));
        return out;
    };
    EXPECT_EQ(firstIPv4Address(list({"::1", "127.0.0.1", "fe80::1", "10.1.2.3", "192.168.0.5"})),
              QStringLiteral("10.1.2.3"));
    EXPECT_EQ(firstIPv4Address(list({"127.0.1.1", "::1", "2001:db8::7"})), QString());
    EXPECT_EQ(firstIPv4Address({}), QString());

    const QString here = GetLocalIPAddress();
    if (!here.isEmpty()) {
        const QHostAddress address(here);
        EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);
        EXPECT_FALSE(address.isLoopback());
    }
}
