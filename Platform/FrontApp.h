#pragma once

#include <QString>

#include <optional>

// An application as the desktop shows it: the process behind a window.
struct RunningApp {
    // The id of the application's desktop entry without ".desktop", as the
    // list of applications names it; the window class when no entry claims
    // the window.
    std::optional<QString> appID;
    std::optional<QString> name;
    qint32 pid = 0; // 0 when the window does not say
    quint64 window = 0;
    // The window's WM_CLASS class, which tells terminals apart.
    std::optional<QString> windowClass;
    // The window this one is a dialog of (WM_TRANSIENT_FOR), 0 for none.
    quint64 dialogOf = 0;
};

// Which application has the window in front, and which one we are.
class FrontApp {
public:
    virtual ~FrontApp() = default;
    virtual std::optional<RunningApp> current() = 0;
    virtual std::optional<QString> ownAppID() const = 0;
};
