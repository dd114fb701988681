#pragma once

#include <QString>

#include <optional>

// Whether the app starts when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Nothing when done; otherwise the sentence for the user.
    virtual std::optional<QString> setEnabled(bool enabled) = 0;
};
