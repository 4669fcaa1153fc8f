#pragma once
#include "framework/data/Database.h"
#include "tests/support/QtPrinters.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The engines database tests run on: SQLite always, PostgreSQL when KAVO_TEST_PG holds a
// connection address ("postgresql://user@host:port/db"). Both are always listed, so that the
// list of tests does not depend on the environment; a PostgreSQL case skips without a server.
std::vector<DbDriver> testEngines();
bool engineAvailable(DbDriver driver);
std::string engineName(const testing::TestParamInfo<DbDriver>& info);

// A fresh, empty database for one test: SQLite in memory (or in the file given), or a schema of
// its own on the PostgreSQL test server (dropped at the end, with the test's own foreign
// schemas). It becomes the shared connection. With withSchema the program's tables are created.
class TestDatabase {
public:
    explicit TestDatabase(DbDriver driver, bool withSchema = true, const QString& sqliteFile = {});
    ~TestDatabase();
    Database& db() { return *m_db; }
    void exec(const QString& sql);  // raw statement; fails the test on error
    DbDriver driver() const { return m_db->driver(); }
    // The connection settings for a second connection to the same database (PostgreSQL only).
    ConnectionSettings settings() const { return m_db->settings(); }

private:
    std::unique_ptr<Database> m_db;
    QString m_schema;
};

// Base of parameterised database tests: TEST_P(MyTest, ...) with INSTANTIATE_TEST_SUITE_P(
// Engines, MyTest, testing::ValuesIn(testEngines()), engineName).
class DbTest : public testing::TestWithParam<DbDriver> {
protected:
    // Subclasses put their fixture rows into SetUpDb(), which runs only when the engine is there.
    void SetUp() final {
        if (!engineAvailable(GetParam())) GTEST_SKIP() << "KAVO_TEST_PG is not set";
        QString file;
        if (onFile() && GetParam() == DbDriver::SQLite) {
            m_dir = std::make_unique<QTemporaryDir>();
            file = m_dir->filePath(QStringLiteral("test.db"));
        }
        m_testDb = std::make_unique<TestDatabase>(GetParam(), true, file);
        SetUpDb();
    }
    virtual void SetUpDb() {}
    // SQLite's database in a file of the test's own rather than in memory: other connections
    // then see it too.
    virtual bool onFile() const { return false; }
    void TearDown() override {
        m_testDb.reset();
        m_dir.reset();
    }
    Database& db() { return m_testDb->db(); }
    void exec(const QString& sql) { m_testDb->exec(sql); }
    std::unique_ptr<TestDatabase> m_testDb;
    std::unique_ptr<QTemporaryDir> m_dir;
};

#define KAVO_DB_TEST_SUITE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, testing::ValuesIn(testEngines()), engineName)
