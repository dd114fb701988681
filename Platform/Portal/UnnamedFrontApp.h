#pragma once

#include "Platform/FrontApp.h"

#include <QCoreApplication>
#include <QGuiApplication>

// GNOME tells no program which window is in front. There is one all the same
// (the one with the keyboard, which gets the typed keys), so it is reported
// without a name: text goes into it, and it gets the default board. While one
// of our own windows has the keyboard (the ring's, for its keys), we are in
// front: keys sent then would land there.
class UnnamedFrontApp final : public FrontApp {
public:
    explicit UnnamedFrontApp(const FrontApp& own) : m_own(own) {}

    std::optional<RunningApp> current() override
    {
        if (QGuiApplication::focusWindow())
            return RunningApp{ownAppID(), {}, qint32(QCoreApplication::applicationPid())};
        return RunningApp{};
    }
    std::optional<QString> ownAppID() const override { return m_own.ownAppID(); }

private:
    const FrontApp& m_own;
};
