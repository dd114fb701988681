#include "OrvalinCommand/AppBusCall.h"

#include <QCoreApplication>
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

QString AppBusCall::notReached(const QDBusMessage& reply)
{
    return QCoreApplication::translate("AppBusCall", "Orvalin is not running, or did not answer (%1).",
                                       "Command line; %1 is the system's own error message")
        .arg(reply.errorMessage());
}
