#pragma once

#include "Platform/KeySender.h"

#include <functional>
#include <vector>

// Records every press in order; `afterPress` runs after each, so a test can
// change the world half-way through typing.
class FakeKeySender final : public KeySender {
public:
    struct Press {
        quint32 keysym = 0; // 0 for a typed character
        Modifier modifier = Modifier::none;
        QString character;
        bool operator==(const Press&) const = default;
    };
    std::vector<Press> presses;
    std::function<void()> afterPress;

    void pressKey(quint32 keysym, Modifier modifier) override
    {
        presses.push_back({keysym, modifier, {}});
        if (afterPress)
            afterPress();
    }
    void typeCharacter(const QString& character) override
    {
        presses.push_back({0, Modifier::none, character});
        if (afterPress)
            afterPress();
    }
};
