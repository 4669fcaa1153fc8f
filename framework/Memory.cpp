/*
 * Adjusts how glibc's heap keeps freed memory or gives it back; with any other C library both
 * functions do nothing.
 */
#include "framework/Memory.h"
#include <atomic>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    static std::atomic<bool> running{false};
    if (running.exchange(true)) return;
    malloc_trim(0);
    running = false;
#endif
}
