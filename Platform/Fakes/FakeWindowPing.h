#pragma once

#include "OrvalinCore/Support/Clock.h"
#include "Platform/WindowPing.h"

#include <chrono>
#include <map>
#include <optional>
#include <vector>

// A window whose program answers a set time after it is asked, or never; the
// windows asked are recorded.
class FakeWindowPing final : public WindowPing {
public:
    explicit FakeWindowPing(const Clock& clock) : m_clock(clock) {}

    // Whether the program takes questions at all.
    bool takesQuestions = true;
    // How long it takes to answer; absent: it never does.
    std::optional<std::chrono::milliseconds> answersAfter = std::chrono::milliseconds(0);
    // False: the desktop answers in the program's stead, as on Wayland.
    bool answeredByTheProgram = true;
    std::vector<quint64> asked;

    bool ask(quint64 window) override
    {
        asked.push_back(window);
        if (!takesQuestions)
            return false;
        m_askedAt[window] = m_clock.now();
        return true;
    }

    bool hasAnswered(quint64 window) override
    {
        const auto found = m_askedAt.find(window);
        return found != m_askedAt.end() && answersAfter
               && found->second.msecsTo(m_clock.now()) >= answersAfter->count();
    }

    bool programAnswers() const override { return answeredByTheProgram; }

private:
    const Clock& m_clock;
    std::map<quint64, QDateTime> m_askedAt;
};
