#pragma once
#include "framework/data/Database.h"
#include "tests/support/TestDb.h"
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

// The day the tests' demo is laid around: fixed, so that no test changes with the calendar.
inline const QDate kDemoToday(2027, 1, 15);
// A day of the demo files (written around SchemaRunner::demoBaseDay()) as the tests' demo holds it.
QDate demoDay(const QDate& written);

// The terminals (outlet, POS) of the sales ledger (lines, payments, card approvals, cashier
// shifts) that lack their POS row or a multi-outlet map row selling under them (onto itself for
// a terminal that sells alone), as "outlet/POS" rows of one column TERMINAL, in order. Outlets
// without POS (ETC_FLAG 'Y'), whose manual sales stand under POS 01, are left out, and so are the
// payments and shifts of a multi-outlet bill under its physical outlet, which carry the selling
// POS number.
extern const QString kLedgerTerminalsWithoutTheirRows;

// The bills whose lines do not come to their payments, one row each in order: SALE_DATE,
// UPJANG_CODE, POS_NO, BILL_NO, LINES (the sum of SALE_AMT over every line of the bill, voided
// twins and returns included) and PAID (the same over its payment lines). A bill is the key
// every row carries, so a multi-outlet sale agrees per outlet: the selling outlet's lines with
// its "000" transfer, the physical outlet's payment with the opposite transfer. A bill with
// payments and no lines must come to nothing as well.
extern const QString kBillsWhoseLinesAndPaymentsDisagree;

// The card payments (PAY_CODE 120) without the approval of the same bill, SALE_YN, PAY_SEQ and
// amount, and the approvals without such a payment, as "date outlet/POS/bill seq amount" rows
// of one column ROW_TEXT, in order.
extern const QString kCardPaymentsAndApprovalsApart;

// The sales lines whose amount is not the sum of its parts (NET_AMT and the ten tax parts, none of
// them missing), and the full-price lines (amount = price x quantity) of a menu that keeps the parts
// of its price whose parts are not the menu's times the quantity, as "date outlet/POS/bill/seq/
// SALE_YN" rows of one column LINE_TEXT, in order.
extern const QString kLinesWithoutTheirTaxSplit;

// A fresh copy of the demo database for one test, on either engine. Loading the demo takes
// seconds (tens of seconds on PostgreSQL), so it is loaded once per engine and build: into a
// file of the build's test cache for SQLite, into a template database of the PostgreSQL test
// server otherwise; each test then works on a copy of its own (a copied file, or a database
// created from the template) and may change it at will. The copy becomes the shared connection.
// The demo is laid around kDemoToday.
class DemoDatabase {
public:
    explicit DemoDatabase(DbDriver driver);
    ~DemoDatabase();
    DemoDatabase(const DemoDatabase&) = delete;
    DemoDatabase& operator=(const DemoDatabase&) = delete;

    Database& db() { return *m_db; }
    DbDriver driver() const { return m_db->driver(); }
    void exec(const QString& sql);  // raw statement; fails the test on error

private:
    std::unique_ptr<Database> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;  // SQLite: the copy's folder
    QString m_pgDatabase;                  // PostgreSQL: the copy's database
    ConnectionSettings m_server;           // PostgreSQL: the test server's own database
};

// Base of parameterised tests on the demo: TEST_P(MyTest, ...) with KAVO_DB_TEST_SUITE(MyTest).
class DemoDbTest : public testing::TestWithParam<DbDriver> {
protected:
    void SetUp() final {
        if (!engineAvailable(GetParam())) GTEST_SKIP() << "KAVO_TEST_PG is not set";
        m_demo = std::make_unique<DemoDatabase>(GetParam());
        SetUpDemo();
    }
    virtual void SetUpDemo() {}
    void TearDown() override { m_demo.reset(); }
    Database& db() { return m_demo->db(); }
    void exec(const QString& sql) { m_demo->exec(sql); }
    std::unique_ptr<DemoDatabase> m_demo;
};
