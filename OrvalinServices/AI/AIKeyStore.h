#pragma once

#include "OrvalinCore/AI/AIProvider.h"

#include <QString>

#include <functional>
#include <optional>

class Keychain;

// The user's own API key per provider, one keyring item each. Answers come
// later on the caller's thread (the keyring may ask the user to unlock it).
class AIKeyStore {
public:
    static const QString service;

    using Saved = std::function<void(std::optional<QString> error)>;
    using Loaded = std::function<void(std::optional<QString> key)>;
    using Removed = std::function<void()>;

    explicit AIKeyStore(Keychain& keychain) : m_keychain(keychain) {}

    // Writes over the stored key, exactly as given; a failed save keeps the old one.
    void save(const QString& key, AIProvider provider, Saved done);
    // Nothing when there is no key, or it is empty or not UTF-8.
    void load(AIProvider provider, Loaded done);
    void remove(AIProvider provider, Removed done = {});

private:
    Keychain& m_keychain;
};
