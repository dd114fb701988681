#pragma once

#include "Platform/LoginItem.h"

#include <QStringList>

// Keeps every change it was asked for ("enable", "disable"); `refuses` makes
// each change fail and leaves the state as it was.
class FakeLoginItem final : public LoginItem {
public:
    bool enabled = false;
    bool refuses = false;
    QStringList asked;

    bool isEnabled() const override { return enabled; }
    bool enable() override { return change(QStringLiteral("enable"), true); }
    bool disable() override { return change(QStringLiteral("disable"), false); }

private:
    bool change(const QString& name, bool to)
    {
        asked.append(name);
        if (refuses)
            return false;
        enabled = to;
        return true;
    }
};
