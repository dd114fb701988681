#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

// The developer's diagnostic lines on standard error, written only when
// ORVALIN_DEBUG is exactly "1" at the first use; otherwise every call is free.
class Log {
public:
    using Values = std::map<QString, double>;

    static bool isEnabled();
    static void event(const QString& name, const Values& values = {});

    // The decision and the line, apart from the process state, for tests.
    static bool enabledBy(const std::optional<QByteArray>& debugSetting);
    static QByteArray line(const QString& name, const Values& values);
};
