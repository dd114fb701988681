#pragma once

#include <functional>

// Runs work on threads of Qt's global pool while the calling thread waits:
// Qt's raster engine fills on that pool's threads by themselves, where on any
// other thread it splits each large translucent fill among them.
namespace PoolThread {

// Runs work(0) … work(parts - 1) on as many of the pool's threads as are
// free at once, up to one a part, each taking the next part left. False,
// with nothing run, when none is free (a long task may hold them all): the
// caller then does the work itself.
bool runAndWait(int parts, const std::function<void(int part)>& work);

} // namespace PoolThread
