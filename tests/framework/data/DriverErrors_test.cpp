// A statement the database refuses reaches the user with the database's own message, under a
// Korean line on a known cause; a connection that cannot be made or kept is told in Korean only.
// The driver's whole text (which may quote the statement) is kept as the error's detail, which
// the error box offers on request when its text does not hold it all.
#include "framework/Guard.h"
#include "framework/InputSave.h"
#include "framework/data/DbError.h"
#include "framework/data/DriverErrors.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "tests/support/RawText.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDb.h"
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The error a statement on the test connection ends with.
DbError failureOf(const std::function<void()>& statement) {
    try {
        statement();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "the statement did not fail";
    return DbError(QString());
}

}  // namespace

TEST(DriverErrors, EachKindOfFailureHasItsOwnKoreanDescription) {
    const struct {
        DbDriver driver;
        const char* code;
        const char* text;
        QString startsWith;
    } cases[] = {
        {DbDriver::PostgreSQL, "57P01", "terminating connection due to administrator command", u"데이터베이스 연결이 끊어졌습니다."_s},
        {DbDriver::PostgreSQL, "", "connection to server at \"127.0.0.1\", port 1 failed: Connection refused",
         u"데이터베이스 서버에 연결할 수 없습니다."_s},
        {DbDriver::PostgreSQL, "", "FATAL:  password authentication failed for user \"kavo\"", u"데이터베이스 사용자 또는 암호"_s},
        {DbDriver::PostgreSQL, "", "FATAL:  database \"nowhere\" does not exist", u"데이터베이스 서버에 지정한 데이터베이스가 없습니다."_s},
        {DbDriver::PostgreSQL, "42P01", "relation \"zx010ms\" does not exist LINE 1: PREPARE qpsqlpstmt_1 AS SELECT",
         u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다."_s},
        {DbDriver::PostgreSQL, "53100", "could not extend file: No space left on device", u"저장 공간(디스크)이 부족하여"_s},
        {DbDriver::PostgreSQL, "40P01", "deadlock detected", u"다른 사용자가 같은 자료를 처리하고 있어"_s},
        {DbDriver::PostgreSQL, "23505", "duplicate key value violates unique constraint", u"같은 키의 자료가 이미 있습니다."_s},
        {DbDriver::PostgreSQL, "22001", "value too long for type character varying(4)", u"입력한 값이 너무 깁니다."_s},
        {DbDriver::PostgreSQL, "XX000", "internal error", u"데이터베이스 처리 중 오류가 발생했습니다."_s},
        {DbDriver::SQLite, "13", "database or disk is full", u"저장 공간(디스크)이 부족하여"_s},
        {DbDriver::SQLite, "8", "attempt to write a readonly database", u"데이터베이스에 쓸 수 없습니다."_s},
        {DbDriver::SQLite, "5", "database is locked", u"다른 사용자가 같은 자료를 처리하고 있어"_s},
        {DbDriver::SQLite, "26", "file is not a database", u"데이터베이스 파일이 아니거나 손상된 파일입니다."_s},
        {DbDriver::SQLite, "1", "no such table: ZX010MS", u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다."_s},
        {DbDriver::SQLite, "2067", "UNIQUE constraint failed: T.K", u"같은 키의 자료가 이미 있습니다."_s},
    };
    for (const auto& c : cases) {
        const QString described = describeDriverError(c.driver, QLatin1String(c.code), QLatin1String(c.text));
        EXPECT_TRUE(described.startsWith(c.startsWith)) << c.text << " -> " << described.toStdString();
        EXPECT_EQ(rawWords(described), QStringList()) << described.toStdString();
    }
}

// The database's message is the first line of the driver's text, without the SQLSTATE the driver
// appends and without the statement the further lines quote.
TEST(DriverErrors, ARefusedStatementShowsTheDatabasesMessageUnderItsKind) {
    const struct {
        DbDriver driver;
        const char* code;
        const char* text;
        QString shown;
    } cases[] = {
        {DbDriver::PostgreSQL, "23505",
         "duplicate key value violates unique constraint \"t_pkey\"\nDETAIL:  Key (k)=(A) already exists.\n(23505)",
         u"같은 키의 자료가 이미 있습니다.\rduplicate key value violates unique constraint \"t_pkey\""_s},
        {DbDriver::PostgreSQL, "42P01",
         "relation \"zx010ms\" does not exist\nLINE 1: PREPARE qpsqlpstmt_1 AS SELECT * FROM zx010ms\n(42P01)",
         u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다. 이 프로그램의 데이터베이스인지 확인하십시오.\r"
         "relation \"zx010ms\" does not exist"_s},
        {DbDriver::PostgreSQL, "22001", "value too long for type character varying(4)(22001)",
         u"입력한 값이 너무 깁니다.\rvalue too long for type character varying(4)"_s},
        {DbDriver::PostgreSQL, "XX000", "internal error\n(XX000)", u"internal error"_s},  // no known cause
        {DbDriver::SQLite, "2067", "UNIQUE constraint failed: T.K", u"같은 키의 자료가 이미 있습니다.\rUNIQUE constraint failed: T.K"_s},
        {DbDriver::SQLite, "1811", "재고가 부족합니다.", u"자료가 저장 조건에 맞지 않습니다.\r재고가 부족합니다."_s},
        {DbDriver::SQLite, "1", "", u"데이터베이스 처리 중 오류가 발생했습니다."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeStatementFailure(c.driver, QLatin1String(c.code), QString::fromUtf8(c.text)), c.shown) << c.text;
}

class DriverErrorTexts : public DbTest {
protected:
    void SetUpDb() override { exec(u"CREATE TABLE T_KEYED (K VARCHAR(4) PRIMARY KEY)"_s); }
    ScriptedMessages messages;
};

// What the statements that fail most often leave the user to read: the kind of failure and the
// database's message, with the driver's whole text as the detail.
TEST_P(DriverErrorTexts, FailedStatementsShowTheDatabasesMessage) {
    exec(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s);
    const auto run = [this](const QString& sql) { return failureOf([&] { db().run(sql, {}); }); };
    const QString missing = u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다. 이 프로그램의 데이터베이스인지 확인하십시오."_s;
    const QList<std::tuple<DbError, QString, QString>> failures{
        {run(u"SELECT * FROM T_NOWHERE"_s), missing, u"T_NOWHERE"_s},
        {failureOf([&] {
             SqlQuery q;
             q.setSql(u"SELECT NOWHERE FROM T_KEYED WHERE K = :K"_s);
             q.setParam(u"K"_s, u"A"_s);
             q.open();
         }),
         missing, u"NOWHERE"_s},
        {run(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s), u"같은 키의 자료가 이미 있습니다."_s, u"T_KEYED"_s},
    };
    for (const auto& [error, kind, named] : failures) {
        EXPECT_EQ(error.message(), kind + u'\r' + databaseMessage(error.detail()));
        EXPECT_TRUE(error.message().contains(named, Qt::CaseInsensitive)) << error.message().toStdString();
        EXPECT_FALSE(error.message().contains(u"SELECT"_s)) << "no statement: " << error.message().toStdString();
    }

    if (GetParam() != DbDriver::SQLite) return;
    // A database that cannot be written: read-only, then full.
    exec(u"PRAGMA query_only = ON"_s);
    const DbError readOnly = run(u"INSERT INTO T_KEYED (K) VALUES ('B')"_s);
    exec(u"PRAGMA query_only = OFF"_s);
    EXPECT_EQ(readOnly.message(), u"데이터베이스에 쓸 수 없습니다. 읽기 전용으로 열려 있거나 쓰기 권한이 없습니다.\r"
                                  "attempt to write a readonly database"_s);
    QSqlQuery count = db().run(u"PRAGMA page_count"_s, {});
    ASSERT_TRUE(count.next());
    exec(u"PRAGMA max_page_count = "_s + QString::number(count.value(0).toInt()));
    const DbError full = failureOf([&] {
        for (int i = 0; i < 10000; ++i) db().run(u"INSERT INTO T_KEYED (K) VALUES (:K)"_s, {{u"K"_s, QString::number(i)}});
    });
    EXPECT_EQ(full.message(), u"저장 공간(디스크)이 부족하여 데이터베이스에 쓸 수 없습니다.\rdatabase or disk is full"_s);
}

// A failed save shows the screen's wording, the kind of failure and the database's message in the
// box's own text; then the error travels on to the standard box. The details hold the driver's
// text only where the box does not show all of it.
TEST_P(DriverErrorTexts, AFailedSaveShowsTheDatabasesMessageInTheBox) {
    exec(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s);
    const bool done = guard([&] {
        runSave(true, [&] { db().run(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s, {}); },
                [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    });
    EXPECT_FALSE(done);
    const bool sqlite = GetParam() == DbDriver::SQLite;
    const QString refused = u"같은 키의 자료가 이미 있습니다.\r"_s +
                            (sqlite ? u"UNIQUE constraint failed: T_KEYED.K"_s
                                    : u"duplicate key value violates unique constraint \"t_keyed_pkey\""_s);
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + refused, refused}));
    // PostgreSQL adds the key's values on a line of their own: they stay in the details.
    ASSERT_EQ(messages.details().size(), sqlite ? 0 : 2);
    for (const QString& detail : messages.details()) EXPECT_TRUE(detail.contains(u"Key (k)=(A)"_s)) << detail.toStdString();
    EXPECT_FALSE(db().inTransaction());

    // A search's failure, shown by the handler's guard alone.
    messages.clear();
    EXPECT_FALSE(guard([&] { db().run(u"SELECT * FROM T_NOWHERE"_s, {}); }));
    EXPECT_EQ(messages.errors(),
              QStringList{u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다. 이 프로그램의 데이터베이스인지 확인하십시오.\r"_s +
                          (sqlite ? u"no such table: T_NOWHERE"_s : u"relation \"t_nowhere\" does not exist"_s)});
}

KAVO_DB_TEST_SUITE(DriverErrorTexts);

// A server that is not there is told in Korean; libpq's words stay the detail.
TEST(DriverErrorTexts, ServerThatDoesNotAnswerIsToldInKorean) {
    Database db;
    ConnectionSettings settings;
    settings.driver = DbDriver::PostgreSQL;
    settings.host = u"127.0.0.1"_s;
    settings.port = 1;  // nothing listens there
    settings.database = u"kavo"_s;
    settings.user = u"kavo"_s;
    db.setSettings(settings);
    const DbError error = failureOf([&] { db.open(); });
    EXPECT_TRUE(error.message().startsWith(u"데이터베이스 서버에 연결할 수 없습니다."_s)) << error.message().toStdString();
    EXPECT_EQ(rawWords(error.message()), QStringList());
    EXPECT_FALSE(error.detail().isEmpty());
    EXPECT_FALSE(db.isOpen());
}
