#include "OrvalinCore/Support/KeptHeap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// The arenas the C library's allocator has made so far, as it lists them.
int arenaCount()
{
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (!out)
        return -1;
    malloc_info(0, out);
    std::fclose(out);
    const std::string info(text, size);
    std::free(text);
    int count = 0;
    for (std::size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++count;
    return count;
}

} // namespace

// Threads that allocate at the same time, as the ring's painters do, are
// served from the arenas already there: none of them leaves an arena of its
// own behind, holding what it freed.
TEST(KeptHeapTest, ThreadsAllocatingTogetherMakeNoArenaOfTheirOwn)
{
    KeptHeap::keepFreedMemory();
    const int before = arenaCount();
    ASSERT_GE(before, 1);
    constexpr int threads = 6;
    std::latch allAllocated(threads);
    std::vector<std::thread> painters;
    for (int i = 0; i < threads; ++i) {
        painters.emplace_back([&allAllocated] {
            constexpr std::size_t bytes = 256 * 1024;
            auto* block = static_cast<char*>(std::malloc(bytes));
            if (block)
                std::memset(block, 1, bytes);
            // Every thread holds its block until all have one: none can
            // take over an arena another has just let go.
            allAllocated.arrive_and_wait();
            std::free(block);
        });
    }
    for (std::thread& painter : painters)
        painter.join();
    EXPECT_EQ(arenaCount(), before);
}

#endif
