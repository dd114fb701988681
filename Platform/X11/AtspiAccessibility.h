#pragma once

#include "Platform/Accessibility.h"

#include <QElapsedTimer>

#include <chrono>
#include <memory>

class FrontApp;

// The focused element of the front application through AT-SPI, the
// accessibility bus of Linux desktops. Every call is a D-Bus round trip bounded
// by a timeout (one for the whole process: the AT-SPI library keeps one), a
// search gives up at the first call that goes unanswered, and an application
// that left one unanswered is not asked again for a pause, so one that hangs
// costs the caller a few bounds and then nothing. Main thread only: the AT-SPI
// library is not thread-safe.
class AtspiAccessibility final : public Accessibility {
public:
    static constexpr std::chrono::milliseconds defaultCallBound{250};
    // An application that left a call unanswered is not asked again for this
    // long, so that the questions of one insertion do not each wait.
    static constexpr std::chrono::milliseconds unansweredPause{2000};

    // Nothing when the desktop runs no accessibility bus, or its registry does
    // not answer within the bound.
    static std::unique_ptr<AtspiAccessibility> connect(FrontApp& frontApp,
                                                       std::chrono::milliseconds callBound = defaultCallBound);
    ~AtspiAccessibility() override;

    bool hasFocusedElement() override;
    bool focusedElementIsSecure() override;
    bool setFocusedSelectedText(const QString& text) override;
    std::optional<QString> focusedSelectedText() override;

private:
    struct Focus;

    AtspiAccessibility(FrontApp& frontApp, std::chrono::milliseconds callBound);
    // The front application and its focused element, either absent.
    Focus focus();

    FrontApp& m_frontApp;
    std::chrono::milliseconds m_searchBound;
    qint32 m_unansweredPid = 0;
    QElapsedTimer m_sinceUnanswered;
};
