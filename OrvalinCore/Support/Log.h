#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <optional>

// The developer's diagnostic lines on standard error, written only when
// ORVALIN_DEBUG is exactly "1" at the first use; otherwise every call is free.
class Log {
public:
    using Values = std::map<QString, double>;

    static bool isEnabled();
    static void event(const QString& name, const Values& values = {});
    // A sentence the user should find whatever the setting: the program
    // chose differently from what it was told, and why. Always written.
    static void warning(const QString& sentence);

    // The decision and the line, apart from the process state, for tests.
    static bool enabledBy(const std::optional<QByteArray>& debugSetting);
    static QByteArray line(const QString& name, const Values& values);

    // While set, every line also goes to the tap, whether the log is on or
    // not: tests cannot set ORVALIN_DEBUG before its first use. Main thread.
    using Tap = std::function<void(const QByteArray& line)>;
    static void setTap(Tap tap);
};
