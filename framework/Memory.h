#pragma once

// Report searches load and release results of tens of megabytes one after another. The C
// library hands freed memory back to the system as soon as a little of it lies free, and the
// next search then faults the same pages in again, which costs more than reading the rows.
// Called once at start: the process keeps up to 256 MB of freed memory for reuse and takes
// blocks below 32 MB from its heap instead of mapping each one afresh.
void keepFreedMemoryForReuse();

// Hands the memory that lies free back to the system now, in every thread's heap: for a
// process that just finished an unusually large piece of work and should not keep its peak.
// A call while another one runs returns at once.
void returnFreedMemory();
