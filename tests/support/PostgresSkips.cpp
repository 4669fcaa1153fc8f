/*
 * Tallies skips for the missing server as results arrive and prints the total once at the end.
 */
#include "tests/support/PostgresSkips.h"
#include <cstdio>
#include <cstring>

void PostgresSkips::OnTestPartResult(const testing::TestPartResult& result) {
    // Matches by text, so a fixture's skip message must contain kNoPostgresReason to be counted.
    if (result.skipped() && std::strstr(result.message(), kNoPostgresReason)) ++m_count;
}

void PostgresSkips::OnTestProgramEnd(const testing::UnitTest&) {
    if (m_count == 0) return;
    std::printf("[ NOTE     ] PostgreSQL not tested: %d case%s skipped because %s; only SQLite ran "
                "(give KAVO_TEST_PG a server's address, or run scripts/test.sh, which starts one).\n",
                m_count, m_count == 1 ? " was" : "s were", kNoPostgresReason);
    std::fflush(stdout);
}
