/*
 * Checks what SqlQuery and the connection promise to the rest of the program, whichever database
 * the suite runs on. The tests count on a table T holding just the three rows the fixture inserts.
 * A query goes through setSql, then setParam by name, then open to read records or execSql to
 * change them, and it can be run again with new values. Failures are expected as DbError, whose
 * message is for the user and whose detail keeps the driver's text.
 */
#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/DriverErrors.h"
#include "framework/data/SqlQuery.h"
#include "tests/support/TestDb.h"
#include <QDateTime>

class DataLayer : public DbTest {
protected:
    void SetUpDb() override {
        exec(QStringLiteral("CREATE TABLE T (CODE VARCHAR(10), NAME VARCHAR(40), QTY INTEGER, RATE DOUBLE PRECISION)"));
        exec(QStringLiteral("INSERT INTO T VALUES ('A1', '가나다', 3, 1.5)"));
        exec(QStringLiteral("INSERT INTO T VALUES ('B2', NULL, NULL, NULL)"));
        // Differs from 'A1' only in case, so the ordering and LIKE tests can tell a case-sensitive
        // comparison from one that ignores case.
        exec(QStringLiteral("INSERT INTO T VALUES ('a1', 'lower', 7, 2)"));
    }
};

TEST_P(DataLayer, EmptyTextBindsAsNullAndNullReadsAsEmpty) {
    SqlQuery q;
    q.setSql(QStringLiteral("INSERT INTO T (CODE, NAME) VALUES (:CODE, :NAME)"));
    // The name is given in lower case on purpose: it must still fill :CODE.
    q.setParam(QStringLiteral("code"), QStringLiteral("C3"));
    q.setParam(QStringLiteral("NAME"), QString());
    EXPECT_EQ(q.execSql(), 1);

    // NAME IS NULL finds the row only if the empty QString was stored as NULL; a stored '' would
    // give no record.
    q.setSql(QStringLiteral("SELECT NAME, QTY FROM T WHERE CODE = :CODE AND NAME IS NULL"));
    q.setParam(QStringLiteral("CODE"), QStringLiteral("C3"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_TRUE(q.field(QStringLiteral("name")).isNull());
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QString());
    // The INSERT left QTY out, so it is NULL and reads as 0. Only isNull tells it from a stored
    // zero.
    EXPECT_EQ(q.field(QStringLiteral("QTY")).asInteger(), 0);
}

TEST_P(DataLayer, RepeatedParameterEmptyMeansAll) {
    SqlQuery q;
    // One setParam must fill both places of :CODE. Empty text binds as NULL, which makes the first
    // condition true for all 3 rows; with 'B2' only the second condition decides, leaving 1.
    q.setSql(QStringLiteral("SELECT CODE FROM T WHERE (:CODE IS NULL OR CODE = :CODE) ORDER BY CODE"));
    q.setParam(QStringLiteral("CODE"), QString());
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
    q.setParam(QStringLiteral("CODE"), QStringLiteral("B2"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(QStringLiteral("CODE")).asString(), QStringLiteral("B2"));
}

TEST_P(DataLayer, ColumnNamesAreUpperCaseAndOrderingIsBinary) {
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT code AS lower_alias, name FROM T ORDER BY CODE"));
    q.open();
    // Databases report unquoted names in different cases, so code that lists field names relies on
    // this one upper-case form.
    EXPECT_EQ(q.fieldNames(), (QStringList{QStringLiteral("LOWER_ALIAS"), QStringLiteral("NAME")}));
    QStringList codes;
    for (q.first(); !q.eof(); q.next()) codes.append(q.field(0).asString());
    // Sorting goes by character code: 'B' (0x42) comes before 'a' (0x61). A linguistic order would
    // put a1 next to A1.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("a1")}));
}

TEST_P(DataLayer, LikeIsCaseSensitive) {
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT CODE FROM T WHERE CODE LIKE :P"));
    // SQLite's LIKE ignores ASCII case by default, which would match A1 too and give 2 records.
    q.setParam(QStringLiteral("P"), QStringLiteral("a%"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("a1"));
}

TEST_P(DataLayer, NumbersReadAsText) {
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT QTY, RATE FROM T WHERE CODE = :C"));
    q.setParam(QStringLiteral("C"), QStringLiteral("A1"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("QTY")).asString(), QStringLiteral("3"));
    EXPECT_EQ(q.field(QStringLiteral("RATE")).asString(), QStringLiteral("1.5"));
    q.setParam(QStringLiteral("C"), QStringLiteral("a1"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("RATE")).asString(), QStringLiteral("2"));
}

// A bound time is stored like a written literal: both read back in one form, sort and compare.
TEST_P(DataLayer, BoundTimestampsMatchLiteralOnes) {
    exec(QStringLiteral("CREATE TABLE TS (ID INTEGER, AT TIMESTAMP)"));
    exec(QStringLiteral("INSERT INTO TS VALUES (1, '2026-11-03 09:30:00')"));
    SqlQuery q;
    q.setSql(QStringLiteral("INSERT INTO TS VALUES (:ID, :AT)"));
    q.setParam(QStringLiteral("ID"), 2);
    q.setParam(QStringLiteral("AT"), QDateTime(QDate(2026, 11, 3), QTime(10, 0)));
    q.execSql();
    q.setParam(QStringLiteral("ID"), 3);
    q.setParam(QStringLiteral("AT"), QDateTime(QDate(2026, 11, 3), QTime(9, 0)));
    q.execSql();

    q.setSql(QStringLiteral("SELECT ID, AT FROM TS WHERE AT > :FROM ORDER BY AT"));
    // 09:15 drops the bound 09:00 and keeps the literal 09:30 and the bound 10:00. SQLite compares
    // these as text, so the form matters: with a 'T' between date and time, the bound would sort
    // after the literal's space and row 1 would be lost.
    q.setParam(QStringLiteral("FROM"), QDateTime(QDate(2026, 11, 3), QTime(9, 15)));
    q.open();
    QStringList rows;
    for (q.first(); !q.eof(); q.next())
        rows.append(q.field(0).asString() + u' ' + q.field(QStringLiteral("AT")).asString());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 2026-11-03 09:30:00"), QStringLiteral("2 2026-11-03 10:00:00")}));
}

TEST_P(DataLayer, UnknownParameterAndBadStatementRaiseDbError) {
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT * FROM T WHERE CODE = :C"));
    // The name is refused when it is set, before the statement is run.
    EXPECT_THROW(q.setParam(QStringLiteral("D"), 1), DbError);
    q.setSql(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        // The user reads what went wrong and the database's message, which names the table.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("데이터베이스에 이 프로그램이 쓰는 테이블이나 열이 없습니다.")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("NO_SUCH_TABLE"), Qt::CaseInsensitive)) << e.message().toStdString();
        EXPECT_TRUE(e.detail().contains(QStringLiteral("NO_SUCH_TABLE"), Qt::CaseInsensitive)) << e.detail().toStdString();
    }
}

// A broken key or rule of a table is told by its kind in the program's words, then in the
// database's own.
TEST_P(DataLayer, BrokenTableRulesAreToldByTheirKindAndTheDatabasesMessage) {
    exec(QStringLiteral("CREATE TABLE K (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(10) NOT NULL)"));
    exec(QStringLiteral("INSERT INTO K VALUES (1, 'A')"));
    const struct {
        const char* sql;
        const char16_t* says;
    } cases[] = {
        {"INSERT INTO K VALUES (1, 'B')", u"같은 키의 자료가 이미 있습니다."},
        {"INSERT INTO K VALUES (2, NULL)", u"필수 항목이 비어 있습니다."},
    };
    for (const auto& c : cases) {
        SqlQuery q;
        q.setSql(QString::fromLatin1(c.sql));
        try {
            q.execSql();
            // Unlike FAIL, this does not leave the test, so the remaining case still runs.
            ADD_FAILURE() << c.sql << ": no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf16(c.says) + u'\r' + databaseMessage(e.detail())) << c.sql;
            // Without this, an empty database message would pass the comparison above, as both
            // sides would end in a bare '\r'.
            EXPECT_FALSE(databaseMessage(e.detail()).isEmpty()) << e.detail().toStdString();
        }
    }
}

TEST_P(DataLayer, TransactionStartsOnlyWhenNoneIsActive) {
    db().startTransaction();
    EXPECT_TRUE(db().inTransaction());
    // The refused start must leave the first transaction open, so that the rollback below still
    // undoes the DELETE and the count is 3 again.
    EXPECT_THROW(db().startTransaction(), DbError);
    exec(QStringLiteral("DELETE FROM T"));
    db().rollback();
    EXPECT_FALSE(db().inTransaction());
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM T"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("N")).asInteger(), 3);
}

TEST_P(DataLayer, RecordNavigation) {
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT CODE FROM T ORDER BY CODE"));
    q.open();
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.recNo(), 0);
    q.last();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("a1"));
    q.prior();
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("B2"));
    q.next();
    // From B2 (record 1) the first step reaches a1 (record 2) and the second passes the end: eof
    // turns true while recNo stays at 2.
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recNo(), 2);
    q.setSql(QStringLiteral("SELECT CODE FROM T WHERE 1 = 0"));
    q.open();
    EXPECT_TRUE(q.eof());
    // With no records there is no current one: recNo is -1 and reading a field throws instead of
    // giving an empty value.
    EXPECT_EQ(q.recNo(), -1);
    EXPECT_THROW(q.field(0), DbError);
}

KAVO_DB_TEST_SUITE(DataLayer);
