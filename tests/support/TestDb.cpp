/*
 * Gives each test its own database and makes it the shared connection. SQLite needs only an open;
 * for PostgreSQL the constructor creates a uniquely named schema over a first connection, then
 * reopens with that schema in the settings, and the destructor drops it again.
 */
#include "tests/support/TestDb.h"
#include "database/SchemaRunner.h"
#include "framework/data/DbError.h"
#include <QCoreApplication>
#include <QRandomGenerator>

std::vector<DbDriver> testEngines() { return {DbDriver::SQLite, DbDriver::PostgreSQL}; }

bool engineAvailable(DbDriver driver) {
    return driver == DbDriver::SQLite || !qEnvironmentVariableIsEmpty("KAVO_TEST_PG");
}

std::string engineName(const testing::TestParamInfo<DbDriver>& info) {
    return info.param == DbDriver::SQLite ? "SQLite" : "PostgreSQL";
}

TestDatabase::TestDatabase(DbDriver driver, bool withSchema, const QString& sqliteFile) : m_db(std::make_unique<Database>()) {
    ConnectionSettings settings;
    if (driver == DbDriver::SQLite) {
        settings.driver = DbDriver::SQLite;
        settings.database = sqliteFile.isEmpty() ? QStringLiteral(":memory:") : sqliteFile;
    } else {
        if (!parsePostgresAddress(qEnvironmentVariable("KAVO_TEST_PG"), settings))
            throw DbError(QStringLiteral("KAVO_TEST_PG is not a PostgreSQL address"));
        // Process id plus a random number from 0 to 16777215 keeps parallel runs on one server
        // from sharing a schema.
        m_schema = QStringLiteral("t_%1_%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QRandomGenerator::global()->generate() & 0xffffff);
        m_db->setSettings(settings);
        m_db->open();
        m_db->execRaw(QStringLiteral("CREATE SCHEMA ") + m_schema);
        m_db->close();
        settings.schema = m_schema;
        settings.foreignSchemaPrefix = m_schema + u'_';
    }
    m_db->setSettings(settings);
    m_db->open();
    Database::setShared(m_db.get());
    if (withSchema) SchemaRunner::createSchema(*m_db);
}

TestDatabase::~TestDatabase() {
    // Cleared only if still ours, so a connection shared later by someone else stays in place.
    if (Database::shared() == m_db.get()) Database::setShared(nullptr);
    if (!m_schema.isEmpty()) {
        try {
            // PostgreSQL refuses further statements in a failed transaction until it is rolled
            // back, which would block the drop.
            m_db->rollback();
            // The drop would list every dropped object as a notice on the test's output.
            m_db->execRaw(QStringLiteral("SET client_min_messages TO WARNING"));
            QStringList schemas{m_schema};
            // The test's foreign schemas carry its own prefix, so the drop leaves those of other
            // runs alone.
            for (const QString& foreign : Database::foreignSchemas()) schemas.append(m_db->foreignSchemaName(foreign));
            m_db->execRaw(QStringLiteral("DROP SCHEMA IF EXISTS ") + schemas.join(u", ") + QStringLiteral(" CASCADE"));
        } catch (const DbError&) {
        }
    }
}

void TestDatabase::exec(const QString& sql) {
    try {
        m_db->execRaw(sql);
    } catch (const DbError& e) {
        ADD_FAILURE() << "statement failed: " << e.message().toStdString() << "\n" << sql.toStdString();
    }
}
