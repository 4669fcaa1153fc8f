// Failures of the driver or the server reach the user as a Korean description of what went
// wrong; the server's own words (English, quoting the statement) are kept as the error's detail,
// which the error box offers on request.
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

class DriverErrorTexts : public DbTest {
protected:
    void SetUpDb() override { exec(u"CREATE TABLE T_KEYED (K VARCHAR(4) PRIMARY KEY)"_s); }
    ScriptedMessages messages;
};

// What the statements that fail most often leave the user to read: no word of the driver's, and
// the driver's words as the detail.
TEST_P(DriverErrorTexts, FailedStatementsAreDescribedInKorean) {
    exec(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s);
    const auto run = [this](const QString& sql) { return failureOf([&] { db().run(sql, {}); }); };
    const QList<std::pair<DbError, QString>> failures{
        {run(u"SELECT * FROM T_NOWHERE"_s), u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다."_s},
        {failureOf([&] {
             SqlQuery q;
             q.setSql(u"SELECT NOWHERE FROM T_KEYED WHERE K = :K"_s);
             q.setParam(u"K"_s, u"A"_s);
             q.open();
         }),
         u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다."_s},
        {run(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s), u"같은 키의 자료가 이미 있습니다."_s},
    };
    for (const auto& [error, expected] : failures) {
        EXPECT_TRUE(error.message().startsWith(expected)) << error.message().toStdString();
        EXPECT_EQ(rawWords(error.message()), QStringList()) << error.message().toStdString();
        EXPECT_FALSE(error.detail().isEmpty());
    }
    EXPECT_TRUE(failures[0].first.detail().contains(u"T_NOWHERE"_s, Qt::CaseInsensitive));

    if (GetParam() != DbDriver::SQLite) return;
    // A database that cannot be written: read-only, then full.
    exec(u"PRAGMA query_only = ON"_s);
    const DbError readOnly = run(u"INSERT INTO T_KEYED (K) VALUES ('B')"_s);
    exec(u"PRAGMA query_only = OFF"_s);
    EXPECT_TRUE(readOnly.message().startsWith(u"데이터베이스에 쓸 수 없습니다."_s)) << readOnly.message().toStdString();
    QSqlQuery count = db().run(u"PRAGMA page_count"_s, {});
    ASSERT_TRUE(count.next());
    exec(u"PRAGMA max_page_count = "_s + QString::number(count.value(0).toInt()));
    const DbError full = failureOf([&] {
        for (int i = 0; i < 10000; ++i) db().run(u"INSERT INTO T_KEYED (K) VALUES (:K)"_s, {{u"K"_s, QString::number(i)}});
    });
    EXPECT_TRUE(full.message().startsWith(u"저장 공간(디스크)이 부족하여"_s)) << full.message().toStdString();
    for (const DbError& e : {readOnly, full}) EXPECT_EQ(rawWords(e.message()), QStringList()) << e.message().toStdString();
}

// A failed save shows the screen's own wording with the description, then the error travels on
// to the standard box; both are Korean and offer the server's words as their details.
TEST_P(DriverErrorTexts, AFailedSaveIsToldInKoreanWithTheServersWordsAsDetail) {
    exec(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s);
    const bool done = guard([&] {
        runSave(true, [&] { db().run(u"INSERT INTO T_KEYED (K) VALUES ('A')"_s, {}); },
                [](const QString& text) { ShowError(u"자료를 저장하지 못했습니다.\r\r에러내용:\r"_s + text); });
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(messages.errors(), (QStringList{u"자료를 저장하지 못했습니다.\r\r에러내용:\r같은 키의 자료가 이미 있습니다."_s,
                                              u"같은 키의 자료가 이미 있습니다."_s}));
    ASSERT_EQ(messages.details().size(), 2);
    for (const QString& detail : messages.details()) EXPECT_FALSE(detail.isEmpty());
    for (const QString& text : messages.errors()) EXPECT_EQ(rawWords(text), QStringList()) << text.toStdString();
    EXPECT_FALSE(db().inTransaction());

    // A search's failure, shown by the handler's guard alone.
    messages.clear();
    EXPECT_FALSE(guard([&] { db().run(u"SELECT * FROM T_NOWHERE"_s, {}); }));
    EXPECT_EQ(messages.errors(), QStringList{u"데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다. 이 프로그램의 "
                                             "데이터베이스인지 확인하십시오."_s});
    EXPECT_EQ(messages.details().size(), 1);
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
