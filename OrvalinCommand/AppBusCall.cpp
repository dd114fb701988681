/*
 * Sends the message asynchronously and holds the caller in a nested event loop until the reply is
 * in, so the thread's other events run meanwhile.
 */
#include "OrvalinCommand/AppBusCall.h"

#include <QDBusPendingCallWatcher>
#include <QEventLoop>

QDBusMessage AppBusCall::call(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMilliseconds)
{
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, timeoutMilliseconds));
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec();
    return watcher.reply();
}
