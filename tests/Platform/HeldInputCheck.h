#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <vector>

typedef struct _XDisplay Display;

// The suites share one X server, run one after another. A key or button a
// test pressed and never let go (an assertion that ended it between xdotool's
// keydown and keyup) outlives the test: held on a window's frame, it keeps the
// window manager resizing, with the keyboard and pointer grabbed, and every
// suite after it fails. After each test this fails the test that left input
// held or grabbed, and lets go of what it held so the tests after it start
// clean.
class HeldInputCheck final : public ::testing::EmptyTestEventListener {
public:
    HeldInputCheck();
    ~HeldInputCheck() override;

    void OnTestEnd(const ::testing::TestInfo& test) override;

    // What is held or grabbed on the server now.
    struct Leftovers {
        std::vector<int> keycodes;
        std::vector<int> buttons;
        bool keyboardGrabbed = false;
        bool pointerGrabbed = false;

        bool none() const { return keycodes.empty() && buttons.empty() && !keyboardGrabbed && !pointerGrabbed; }
    };
    Leftovers leftovers() const;
    QString describe(const Leftovers& seen) const;
    // Releases the held keys and buttons, which ends a grab they started.
    void release(const Leftovers& seen) const;

private:
    Display* m_display = nullptr;
};
