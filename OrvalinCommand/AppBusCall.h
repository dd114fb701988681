#pragma once

#include <QDBusConnection>
#include <QDBusMessage>

// A method call to the running app, answered or timed out. It waits in an
// event loop of its own, so that an app served by this very thread can still
// answer.
class AppBusCall {
public:
    static QDBusMessage call(const QDBusConnection& bus, const QDBusMessage& message, int timeoutMilliseconds);
};
