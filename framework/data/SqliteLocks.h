#pragma once

struct sqlite3;

// Whether statements on an SQLite connection wait for a lock another connection holds, up to
// Database::kSqliteBusyTimeoutMs, or fail at once. Database::open() makes every connection wait.
//
// SQLite's own wait tries again ever more rarely (every 100 ms after the first quarter second),
// so under the steady saves of several workstations one that has waited long keeps losing the
// lock to those that have only begun to wait, and may wait out the whole timeout. This one tries
// again every 3 ms, every waiter alike, for as long as the timeout.
void waitForSqliteLocks(sqlite3* connection, bool wait);
