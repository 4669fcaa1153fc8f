#pragma once
#include "framework/data/Database.h"
#include "tests/support/TestDb.h"
#include <QTemporaryDir>
#include <memory>

// A fresh copy of the demo database for one test, on either engine. Loading the demo takes
// seconds (tens of seconds on PostgreSQL), so it is loaded once per engine and build: into a
// file of the build's test cache for SQLite, into a template database of the PostgreSQL test
// server otherwise; each test then works on a copy of its own (a copied file, or a database
// created from the template) and may change it at will. The copy becomes the shared connection.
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
