#pragma once

#include "Platform/ProviderSignInSheet.h"

#include <QObject>
#include <QTimer>

// Linux desktops have no such sheet: every request ends as cancelled, so a
// caller that asks anyway changes nothing on screen.
class UnavailableProviderSignInSheet final : public ProviderSignInSheet {
public:
    bool isAvailable() const override { return false; }
    void signIn(const QString&, Done done) override
    {
        QTimer::singleShot(0, &m_context, [done = std::move(done)] { done(Cancelled{}); });
    }

private:
    QObject m_context;
};
