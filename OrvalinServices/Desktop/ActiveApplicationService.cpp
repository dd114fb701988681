/*
 * Tells the window in front apart from this app's own and compares it with a remembered target.
 * The front is read afresh for each test, so a target from frontmost can be checked again later.
 * An unknown front gives false or nothing.
 */
#include "OrvalinServices/Desktop/ActiveApplicationService.h"

#include "Platform/AppActivator.h"
#include "Platform/FrontApp.h"

#include <QCoreApplication>

ActiveApplicationService::ActiveApplicationService(FrontApp& frontApp, AppActivator& activator)
    : m_frontApp(frontApp), m_activator(activator)
{
}

std::optional<QString> ActiveApplicationService::ownBundleID() const
{
    return m_frontApp.ownAppID();
}

namespace {

bool isOwn(const RunningApp& front, const std::optional<QString>& own)
{
    // Both ids must be known: two missing ones are no match, and the process id decides.
    if (own && front.appID && *own == *front.appID)
        return true;
    // The flower's own windows carry this process's id whatever their class.
    return front.pid != 0 && front.pid == QCoreApplication::applicationPid();
}

} // namespace

std::optional<TargetApp> ActiveApplicationService::frontmost() const
{
    const auto front = m_frontApp.current();
    if (!front || isOwn(*front, ownBundleID()))
        return std::nullopt;
    return TargetApp{front->appID, front->name, front->pid, front->window, front->windowClass};
}

bool ActiveApplicationService::ownWindowInFront() const
{
    const auto front = m_frontApp.current();
    return front && isOwn(*front, ownBundleID());
}

bool ActiveApplicationService::isStillFrontmost(const TargetApp& target) const
{
    const auto front = m_frontApp.current();
    if (!front || front->pid != target.pid)
        return false;
    // Window 0 leaves only the process to compare: pid 40 with window 0 matches any window of
    // process 40, with window 7 only that one.
    return target.window == 0 || front->window == target.window;
}

bool ActiveApplicationService::showsDialogOver(const TargetApp& target) const
{
    // Without this, a front whose dialogOf is 0 would match.
    if (target.window == 0)
        return false;
    const auto front = m_frontApp.current();
    return front && front->dialogOf == target.window;
}

bool ActiveApplicationService::reactivate(const TargetApp& target) const
{
    return m_activator.activate(target.pid, target.window);
}
