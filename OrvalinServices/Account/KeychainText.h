#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A keyring item's bytes read as text: nothing when there is no item or the
// bytes are not valid UTF-8, so a damaged item is never taken for a secret.
class KeychainText {
public:
    static std::optional<QString> decode(const std::optional<QByteArray>& value);
};
