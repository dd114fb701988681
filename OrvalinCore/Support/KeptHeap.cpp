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
#endif
}

void KeptHeap::giveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
