#include "framework/data/SqliteLocks.h"
#include "framework/data/Database.h"
#include <QElapsedTimer>
#include <sqlite3.h>

namespace {

constexpr int kRetryMs = 3;

// A thread runs one statement at a time, so the wait it is in is its own.
int waitForLock(void*, int attempts) {
    thread_local QElapsedTimer waited;
    if (attempts == 0) waited.start();
    if (waited.elapsed() >= Database::kSqliteBusyTimeoutMs) return 0;
    sqlite3_sleep(kRetryMs);
    return 1;
}

}  // namespace

void waitForSqliteLocks(sqlite3* connection, bool wait) {
    if (!connection) return;
    if (wait) sqlite3_busy_handler(connection, waitForLock, nullptr);
    else sqlite3_busy_timeout(connection, 0);
}
