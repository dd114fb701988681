#pragma once

#include <functional>

// Runs work on a thread of Qt's global pool while the calling thread waits:
// Qt's raster engine fills on that pool's threads by themselves, where on any
// other thread it splits each large translucent fill among them.
namespace PoolThread {

// How long a free thread is waited for.
constexpr int busyPatienceMilliseconds = 5;

// False, with nothing run, when no thread of the pool comes free within that
// time (a long task may hold them all); the caller then does the work itself.
bool runAndWait(const std::function<void()>& work);

// Runs work(0) to work(count - 1), each once, on as many threads of the pool
// as come free, and waits for all; false, with nothing run, as above. On a
// thread of the pool, runs them all there.
bool runEachAndWait(int count, const std::function<void(int)>& work);

} // namespace PoolThread
