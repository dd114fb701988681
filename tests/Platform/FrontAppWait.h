#pragma once

#include "Platform/X11/X11FrontApp.h"
#include "tests/Platform/EventLoopWait.h"

// The front application once the given process has the active window; what
// is in front instead when it does not come forward within the wait.
inline std::optional<RunningApp> frontWhenItIs(qint32 pid,
                                               std::chrono::milliseconds bound = std::chrono::seconds(10))
{
    X11FrontApp frontApp;
    std::optional<RunningApp> front;
    waitUntil(
        [&] {
            front = frontApp.current();
            return front && front->pid == pid;
        },
        bound);
    return front;
}
