#pragma once

// Whether the app starts by itself when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Each answers whether the change was made.
    virtual bool enable() = 0;
    virtual bool disable() = 0;
};
