#include "framework/data/Database.h"
#include "framework/data/DbError.h"
#include "framework/data/StoredProc.h"
#include "tests/support/OtherWorkstation.h"
#include "tests/support/QueryRows.h"
#include "tests/support/TestDb.h"
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

qint64 rowsOfT(Database& db) {
    QSqlQuery q = db.run(u"SELECT COUNT(*) FROM T"_s, {});
    return q.next() ? q.value(0).toLongLong() : -1;
}

}  // namespace

// How transactions of two connections to one SQLite file meet: one that may write waits for
// another writer from its start, one that only reads never waits for a writer.
class SqliteTransactions : public DbTest {
protected:
    bool onFile() const override { return true; }
    void SetUpDb() override {
        exec(u"CREATE TABLE T (CODE VARCHAR(10))"_s);
        ProcedureRegistry::add({u"PR_TEST_COUNT"_s,
                                {{u"pCOUNT"_s, ::ParamType::Integer, ParamDir::Out}},
                                [](ProcContext& p) { p.setOut(u"pCOUNT"_s, p.scalar(u"SELECT COUNT(*) FROM T"_s)); },
                                /*readsOnly=*/true});
    }
};

// A save that reads before it writes, while another connection is writing, waits for that
// writer to end and then goes through.
TEST_P(SqliteTransactions, ASaveThatReadsFirstWaitsForTheOtherWriter) {
    if (GetParam() != DbDriver::SQLite) GTEST_SKIP() << "SQLite's write lock";
    db().startTransaction();
    db().execRaw(u"INSERT INTO T (CODE) VALUES ('A')"_s);
    qint64 seen = -1;
    OtherWorkstation other(m_testDb->settings(), [&](Database& workstation) {
        workstation.startTransaction();
        seen = rowsOfT(workstation);
        workstation.execRaw(u"INSERT INTO T (CODE) VALUES ('B')"_s);
        workstation.commit();
    });
    EXPECT_TRUE(other.stillRunningAfter(300)) << "the second save did not wait";
    db().commit();
    EXPECT_EQ(other.finish(), QString());
    EXPECT_EQ(seen, 1) << "it read after the first save had committed";
    EXPECT_EQ(queryRows(u"SELECT CODE FROM T ORDER BY CODE"_s), (QStringList{u"A"_s, u"B"_s}));
}

// A transaction that only reads, and a procedure that only reads called on its own, read at once
// beside a writer, and see what it has committed.
TEST_P(SqliteTransactions, ReadersDoNotWaitForAWriter) {
    if (GetParam() != DbDriver::SQLite) GTEST_SKIP() << "SQLite's write lock";
    db().startTransaction();
    db().execRaw(u"INSERT INTO T (CODE) VALUES ('A')"_s);
    qint64 inTransaction = -1, byProcedure = -1;
    OtherWorkstation other(m_testDb->settings(), [&](Database& workstation) {
        workstation.startTransaction(Database::WriteLock::AtFirstWrite);
        inTransaction = rowsOfT(workstation);
        workstation.rollback();
        StoredProc proc(&workstation);
        proc.setProcName(u"PR_TEST_COUNT"_s);
        proc.execProc();
        byProcedure = proc.param(u"pCOUNT"_s).toLongLong();
    });
    EXPECT_FALSE(other.stillRunningAfter(Database::kSqliteBusyTimeoutMs / 2)) << "a reader waited for the writer";
    db().commit();
    EXPECT_EQ(other.finish(), QString());
    EXPECT_EQ(inTransaction, 0);
    EXPECT_EQ(byProcedure, 0);
}

KAVO_DB_TEST_SUITE(SqliteTransactions);
