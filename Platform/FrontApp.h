#pragma once

#include <QString>

#include <optional>

// An application as the desktop shows it: the process behind a window.
struct RunningApp {
    std::optional<QString> appID;
    std::optional<QString> name;
    qint32 pid = 0; // 0 when the window does not say
    quint64 window = 0;
};

// Which application has the window in front, and which one we are.
class FrontApp {
public:
    virtual ~FrontApp() = default;
    virtual std::optional<RunningApp> current() = 0;
    virtual std::optional<QString> ownAppID() const = 0;
};
