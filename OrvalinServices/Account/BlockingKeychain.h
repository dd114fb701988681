#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

class Keychain;

// Waits for the keyring's answer where the caller needs it before going on
// (the repository's token vault reads synchronously where asked to). The wait serves the event
// loop, without user input, and is bounded: a keyring that does not answer in
// time counts as one that failed, and its late answer is dropped.
class BlockingKeychain {
public:
    static constexpr std::chrono::milliseconds defaultBound{10000};

    explicit BlockingKeychain(Keychain& keychain, std::chrono::milliseconds bound = defaultBound)
        : m_keychain(keychain), m_bound(bound)
    {
    }

    // Nothing when there is no item, the read fails or the keyring is too slow.
    std::optional<QByteArray> read(const QString& service, const QString& account) const;

private:
    Keychain& m_keychain;
    std::chrono::milliseconds m_bound;
};
