#include "OrvalinCore/Support/KeptHeap.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeptHeap::keepFreedMemory()
{
#if defined(__GLIBC__)
    // A 4K screen's ring at twice the scale is about ten megabytes of pixels.
    constexpr int keptBytes = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, keptBytes);
    mallopt(M_TRIM_THRESHOLD, keptBytes);
    // Threads that paint a ring once would each keep an arena of their own,
    // megabytes that no other thread reuses and that stay idle for the
    // app's life; in one arena, what any thread frees serves them all.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void KeptHeap::giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
