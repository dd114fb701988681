/*
 * Keeps a stored answer to whether another app fills a screen and reports when it flips. Front
 * changes from the windows object lead to recompute, which compares the fresh answer with the
 * stored one. The watcher takes over the onFrontChange callback for its lifetime.
 */
#include "OrvalinServices/Desktop/FullScreenWatcher.h"

#include "OrvalinCore/Models/Settings/FullScreenPresence.h"

FullScreenWatcher::FullScreenWatcher(FrontApp& frontApp, ScreenWindows& windows)
    : m_frontApp(frontApp)
    , m_windows(windows)
{
    m_windows.onFrontChange = [this] { recompute(); };
    m_isFrontmostFullScreen = frontmostAppIsFullScreen();
}

FullScreenWatcher::~FullScreenWatcher()
{
    // The callback holds this, so it must not outlive the watcher.
    m_windows.onFrontChange = nullptr;
}

void FullScreenWatcher::recompute()
{
    const bool answer = frontmostAppIsFullScreen();
    if (answer == m_isFrontmostFullScreen)
        return;
    // Stored before the report, so a listener that asks back sees the new answer.
    m_isFrontmostFullScreen = answer;
    if (onChange)
        onChange(answer);
}

bool FullScreenWatcher::frontmostAppIsFullScreen()
{
    const std::optional<RunningApp> front = m_frontApp.current();
    if (!front || front->appID == m_frontApp.ownAppID())
        return false;
    const std::optional<ScreenWindows::Placement> placement = m_windows.placement(front->window);
    if (!placement)
        return false;
    // The window manager's word counts; so does a window that merely covers
    // a screen, as many games and players make themselves.
    return placement->fullScreenState
        || FullScreenPresence::windowFillsAScreen(placement->bounds, m_windows.screens(), tolerance);
}
