#pragma once

#include "Platform/Accessibility.h"

#include "Platform/X11/AtspiBus.h"

#include <QElapsedTimer>

#include <chrono>
#include <memory>

class FrontApp;

// The focused element of the front application through AT-SPI, the
// accessibility bus of Linux desktops, asked over a connection of our own
// (AtspiBus): every call is a D-Bus round trip bounded by a timeout and answered
// afresh by the application, a search gives up at the first call that goes
// unanswered, and an application that left one unanswered is not asked again
// for a pause, so one that hangs costs the caller a few bounds and then
// nothing. A write is believed only when the field shows it afterwards.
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

    AtspiAccessibility(std::unique_ptr<AtspiBus> bus, FrontApp& frontApp, std::chrono::milliseconds callBound);
    // The front application and its focused element, either absent.
    Focus focus();
    std::optional<AtspiBus::Object> applicationOf(qint32 pid);
    struct Search;
    Search focusedDescendant(const AtspiBus::Object& root);
    Search walkToFocusedDescendant(const AtspiBus::Object& root);
    bool hasState(const AtspiBus::Object& element, AtspiBus::State state);
    bool mayBePasswordField(const AtspiBus::Object& element);
    std::optional<std::vector<AtspiBus::Range>> selectionsOf(const AtspiBus::Object& text);
    bool showsWritten(const AtspiBus::Object& element, int at, const QString& text, bool utf16Offsets,
                      const std::optional<QString>& before);

    std::unique_ptr<AtspiBus> m_bus;
    FrontApp& m_frontApp;
    std::chrono::milliseconds m_searchBound;
    qint32 m_unansweredPid = 0;
    QElapsedTimer m_sinceUnanswered;
};
