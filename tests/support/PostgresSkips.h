#pragma once
#include <gtest/gtest.h>

// The reason every PostgreSQL case gives when it skips because no server was given.
inline constexpr char kNoPostgresReason[] = "KAVO_TEST_PG is not set";

// Counts the cases of the process that skipped for want of a PostgreSQL server, and says so in
// one line at the end of the program, so that a run on SQLite alone does not pass for a run on
// both engines. Nothing is written when no case skipped for that reason.
class PostgresSkips : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& result) override;
    void OnTestProgramEnd(const testing::UnitTest& unitTest) override;
    int count() const { return m_count; }

private:
    int m_count = 0;
};
