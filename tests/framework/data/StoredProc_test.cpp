/*
 * Runs a procedure written in C++ through StoredProc against a test database. The fixture creates
 * table T and registers the procedure; the tests then name it, set parameters and execute it, and
 * judge the result by its output parameter, the rows left in T and the state of the transaction.
 * They cover the matching of names, the conversion of values, and what a failing call undoes, both
 * alone and inside a transaction of the caller.
 */
#include "framework/data/DbError.h"
#include "framework/data/SqlQuery.h"
#include "framework/data/StoredProc.h"
#include "tests/support/TestDb.h"

namespace {

// Inserts two rows and refuses after the first when asked to.
void registerTestProcedures() {
    ProcedureRegistry::add({QStringLiteral("PR_TEST_01"),
                            {{QStringLiteral("pCODE")},
                             {QStringLiteral("pQTY"), ParamType::Integer},
                             {QStringLiteral("pFAIL")},
                             {QStringLiteral("pCOUNT"), ParamType::Integer, ParamDir::Out}},
                            [](ProcContext& p) {
                                p.exec(QStringLiteral("INSERT INTO T (CODE, QTY) VALUES (:C, :Q)"),
                                       {{QStringLiteral("C"), p.value(QStringLiteral("pCODE"))},
                                        {QStringLiteral("Q"), p.value(QStringLiteral("pQTY"))}});
                                // The first row is already inserted here, so a refusal leaves
                                // something to undo. The parameter is declared pFAIL and read as
                                // PFAIL, because names match in any case inside the procedure too.
                                if (p.text(QStringLiteral("PFAIL")) == QLatin1String("Y"))
                                    p.raise(QStringLiteral("중복된 자료입니다."));
                                p.exec(QStringLiteral("INSERT INTO T (CODE, QTY) VALUES (:C || '-2', :Q)"),
                                       {{QStringLiteral("C"), p.value(QStringLiteral("pCODE"))},
                                        {QStringLiteral("Q"), p.value(QStringLiteral("pQTY"))}});
                                // Counts the whole table, not just this call's rows: 2 after a
                                // first call into an empty T.
                                p.setOut(QStringLiteral("pCOUNT"), p.scalar(QStringLiteral("SELECT COUNT(*) FROM T")));
                            }});
}

int rowCount() {
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM T"));
    q.open();
    return q.field(QStringLiteral("N")).asInteger();
}

}  // namespace

class StoredProcedures : public DbTest {
protected:
    void SetUpDb() override {
        exec(QStringLiteral("CREATE TABLE T (CODE VARCHAR(10), QTY INTEGER)"));
        registerTestProcedures();
    }
};

TEST_P(StoredProcedures, DeclaredParametersAreReadableAndSetByNameInAnyCase) {
    StoredProc proc;
    proc.setProcName(QStringLiteral("pr_test_01"));
    // The parameters come from the registration as soon as the name is set, before any call, with
    // the output parameter among them.
    ASSERT_EQ(proc.params().size(), 4);
    EXPECT_EQ(proc.params()[1].name, QStringLiteral("pQTY"));
    EXPECT_TRUE(proc.hasParam(QStringLiteral("PCODE")));
    EXPECT_THROW(proc.setParam(QStringLiteral("pNOPE"), 1), DbError);
    // An unknown procedure is refused when it is named, and the object keeps the one it had: the
    // calls below still run PR_TEST_01.
    EXPECT_THROW(proc.setProcName(QStringLiteral("PR_MISSING")), DbError);

    proc.setParam(QStringLiteral("PCODE"), QStringLiteral("A"));
    proc.setParam(QStringLiteral("pqty"), QStringLiteral("12"));  // text, declared a number
    proc.execProc();
    EXPECT_EQ(proc.param(QStringLiteral("pCount")).toInt(), 2);
    SqlQuery q;
    q.setSql(QStringLiteral("SELECT SUM(QTY) AS S FROM T"));
    q.open();
    // Both inserts store the converted quantity, so the sum is 12 + 12.
    EXPECT_EQ(q.field(QStringLiteral("S")).asInteger(), 24);
}

TEST_P(StoredProcedures, CallAloneThatFailsHalfWayLeavesNothing) {
    StoredProc proc;
    proc.setProcName(QStringLiteral("PR_TEST_01"));
    proc.setParam(QStringLiteral("pCODE"), QStringLiteral("A"));
    proc.setParam(QStringLiteral("pFAIL"), QStringLiteral("Y"));
    try {
        proc.execProc();
        // Reached only when execProc returns normally. FAIL records the failure and leaves the
        // test without throwing, so the catch below cannot hide it.
        FAIL() << "no refusal";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("중복된 자료입니다."));
    }
    // With no transaction open beforehand, the call must end the one it worked in, even on
    // failure.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(rowCount(), 0);
}

TEST_P(StoredProcedures, FailureInsideCallerTransactionUndoesOnlyTheCallUntilRollback) {
    StoredProc proc;
    proc.setProcName(QStringLiteral("PR_TEST_01"));
    db().startTransaction();
    proc.setParam(QStringLiteral("pCODE"), QStringLiteral("A"));
    proc.execProc();
    // The same object is used again, and only the parameters that differ are set.
    proc.setParam(QStringLiteral("pCODE"), QStringLiteral("B"));
    proc.setParam(QStringLiteral("pFAIL"), QStringLiteral("Y"));
    EXPECT_THROW(proc.execProc(), DbError);
    EXPECT_TRUE(db().inTransaction());
    // The second call had inserted B before it was refused; that row is gone, while A and A-2
    // remain.
    EXPECT_EQ(rowCount(), 2);  // the transaction stays usable: the first call's rows
    db().rollback();
    // The first call's rows go as well, which shows that execProc did not commit inside the
    // caller's transaction.
    EXPECT_EQ(rowCount(), 0);
}

TEST_P(StoredProcedures, TextThatIsNotANumberIsRefusedForANumberParameter) {
    StoredProc proc;
    proc.setProcName(QStringLiteral("PR_TEST_01"));
    proc.setParam(QStringLiteral("pCODE"), QStringLiteral("A"));
    proc.setParam(QStringLiteral("pQTY"), QStringLiteral("12a"));
    // Setting the text is accepted; the refusal comes on execution, before a row is left behind.
    // "12a" is not read as 12.
    EXPECT_THROW(proc.execProc(), DbError);
    EXPECT_EQ(rowCount(), 0);
}

// TEST_P bodies run only when their suite is instantiated with parameters.
KAVO_DB_TEST_SUITE(StoredProcedures);
