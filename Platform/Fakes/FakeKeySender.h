#pragma once

#include "Platform/KeySender.h"

#include <functional>
#include <utility>
#include <vector>

// Records every press in order; `afterPress` runs after each, so a test can
// change the world half-way through typing. While `holdDelivery` is set, a
// wait for delivery lasts until deliver() says how it went, as with a desktop
// that takes keys over the bus.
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
    bool holdDelivery = false;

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
    void whenDelivered(std::function<void(bool)> then) override
    {
        if (holdDelivery)
            m_waiters.push_back(std::move(then));
        else
            then(true);
    }
    // Whether anything waits for delivery.
    bool awaited() const { return !m_waiters.empty(); }
    void deliver(bool delivered)
    {
        for (auto& waiter : std::exchange(m_waiters, {}))
            waiter(delivered);
    }

private:
    std::vector<std::function<void(bool)>> m_waiters;
};
