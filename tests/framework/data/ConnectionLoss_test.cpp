// The server ends the session in the middle of a save: the save writes nothing, reports the lost
// connection in Korean with the server's words as the detail (never a follow-up error of the
// rollback), the data layer does not reconnect inside the transaction, and the next save
// connects anew and succeeds. A session ended while idle (a server restart) is replaced by the
// next search without a word.
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "tests/support/RawText.h"
#include "tests/support/TestDb.h"
#include <QSqlQuery>
#include <QThread>
#include <functional>

namespace {

// Called between the two rows a save writes; the test kills the session there.
std::function<void()> g_betweenRows;

void registerProcedure() {
    ProcedureRegistry::add({QStringLiteral("PR_TEST_LOSS"),
                            {{QStringLiteral("pCODE")}},
                            [](ProcContext& p) {
                                const NamedValues code{{QStringLiteral("C"), p.value(QStringLiteral("pCODE"))}};
                                p.exec(QStringLiteral("INSERT INTO T_LOSS (CODE) VALUES (:C)"), code);
                                if (g_betweenRows) {
                                    const std::function<void()> once = std::move(g_betweenRows);
                                    g_betweenRows = {};
                                    once();
                                }
                                p.exec(QStringLiteral("INSERT INTO T_LOSS (CODE) VALUES (:C || '-2')"), code);
                            }});
}

}  // namespace

class ConnectionLoss : public DbTest {
protected:
    void SetUpDb() override {
        if (GetParam() != DbDriver::PostgreSQL) GTEST_SKIP() << "only a server connection can be lost";
        exec(QStringLiteral("CREATE TABLE T_LOSS (CODE VARCHAR(20))"));
        registerProcedure();
        other.setSettings(m_testDb->settings());
        other.open();
    }
    void TearDown() override {
        g_betweenRows = {};
        other.close();
        DbTest::TearDown();
    }

    // The rows the other workstation sees.
    int committedRows() {
        QSqlQuery q = other.run(QStringLiteral("SELECT COUNT(*) FROM T_LOSS"), {});
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Ends the session of the program's connection from the other one.
    void killSession() {
        QSqlQuery q = other.run(QStringLiteral("SELECT pg_terminate_backend(CAST(:P AS INTEGER))"), {{QStringLiteral("P"), backend}});
        ASSERT_TRUE(q.next());
        ASSERT_TRUE(q.value(0).toBool());
        // The server ends the session on its own time: wait until it is gone.
        for (int i = 0; i < 500; ++i) {
            QSqlQuery alive = other.run(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = CAST(:P AS INTEGER)"),
                                        {{QStringLiteral("P"), backend}});
            if (alive.next() && alive.value(0).toInt() == 0) return;
            QThread::msleep(10);
        }
        FAIL() << "the session did not end";
    }
    // The session is ended between the two rows of the next save.
    void killDuringNextSave() {
        QSqlQuery pid = db().run(QStringLiteral("SELECT pg_backend_pid()"), {});
        ASSERT_TRUE(pid.next());
        backend = pid.value(0);
        g_betweenRows = [this] { killSession(); };
    }
    void killNow() {
        QSqlQuery pid = db().run(QStringLiteral("SELECT pg_backend_pid()"), {});
        ASSERT_TRUE(pid.next());
        backend = pid.value(0);
        killSession();
    }

    // A save of several rows in one transaction, as the list screens save: one procedure call
    // per row, each under its own savepoint.
    void save(const QStringList& codes) {
        StoredProc proc;
        proc.setProcName(QStringLiteral("PR_TEST_LOSS"));
        db().startTransaction();
        try {
            for (const QString& code : codes) {
                proc.setParam(QStringLiteral("pCODE"), code);
                proc.execProc();
            }
            db().commit();
        } catch (...) {
            db().rollback();
            throw;
        }
    }

    Database other;
    QVariant backend;
};

TEST_P(ConnectionLoss, SaveDuringWhichTheSessionEndsWritesNothingAndTheNextSaveSucceeds) {
    killDuringNextSave();
    try {
        save({QStringLiteral("A"), QStringLiteral("B")});
        FAIL() << "the save went through";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().startsWith(Database::connectionLostText())) << e.message().toStdString();
        EXPECT_EQ(rawWords(e.message()), QStringList()) << e.message().toStdString();
        EXPECT_TRUE(e.detail().contains(QStringLiteral("terminating connection"))) << e.detail().toStdString();
        EXPECT_FALSE(e.detail().contains(QStringLiteral("SAVEPOINT"))) << e.detail().toStdString();
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(committedRows(), 0);

    save({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(committedRows(), 4);
}

TEST_P(ConnectionLoss, NoReconnectInsideTheTransaction) {
    db().startTransaction();
    db().run(QStringLiteral("INSERT INTO T_LOSS (CODE) VALUES ('X')"), {});
    killNow();
    // Every statement of the dead transaction is refused; none runs on a fresh session.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(db().run(QStringLiteral("INSERT INTO T_LOSS (CODE) VALUES ('Y')"), {}), DbError);
    EXPECT_THROW(db().commit(), DbError);
    db().rollback();
    EXPECT_EQ(committedRows(), 0);
    // Outside a transaction the next action connects anew.
    db().run(QStringLiteral("INSERT INTO T_LOSS (CODE) VALUES ('Z')"), {});
    EXPECT_EQ(committedRows(), 1);
}

TEST_P(ConnectionLoss, SessionEndedWhileIdleIsReopenedByTheNextSave) {
    killNow();
    save({QStringLiteral("A")});
    EXPECT_EQ(committedRows(), 2);
}

TEST_P(ConnectionLoss, SessionEndedWhileIdleIsReplacedByTheNextSearch) {
    exec(QStringLiteral("INSERT INTO T_LOSS (CODE) VALUES ('A')"));
    for (const QString& sql : {QStringLiteral("SELECT COUNT(*) AS N FROM T_LOSS"),
                               QStringLiteral("SELECT COUNT(*) AS N FROM T_LOSS WHERE CODE = :CODE"),
                               QStringLiteral("WITH RECURSIVE K (N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM K WHERE N < 2) "
                                              "SELECT COUNT(*) AS N FROM T_LOSS WHERE CODE = :CODE")}) {
        killNow();
        SqlQuery search;
        search.setSql(sql);
        if (sql.contains(u':')) search.setParam(QStringLiteral("CODE"), QStringLiteral("A"));
        EXPECT_NO_THROW(search.open()) << sql.toStdString();
        EXPECT_EQ(search.cellText(0, 0), QStringLiteral("1"));
    }
    // A write without parameters had gone to the server before the loss showed: it is not sent
    // again on the new session, and the user is told in Korean.
    killNow();
    try {
        db().run(QStringLiteral("INSERT INTO T_LOSS (CODE) VALUES ('B')"), {});
        FAIL() << "the write was sent again";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().startsWith(Database::connectionLostText())) << e.message().toStdString();
        EXPECT_EQ(rawWords(e.message()), QStringList()) << e.message().toStdString();
    }
    EXPECT_EQ(committedRows(), 1);
    killNow();
    EXPECT_THROW(db().run(QStringLiteral("WITH K (C) AS (SELECT 'C') INSERT INTO T_LOSS (CODE) SELECT C FROM K"), {}), DbError);
    EXPECT_EQ(committedRows(), 1);
}

KAVO_DB_TEST_SUITE(ConnectionLoss);
