#pragma once

#include "OrvalinServices/AI/AISession.h"

#include "OrvalinCore/Models/Usage/AIService.h"

#include <functional>
#include <optional>

class Keychain;

// One web session per service, kept as JSON in a keyring item. Answers come
// later on the caller's thread.
class AISessionStore {
public:
    static const QString service;

    using Saved = std::function<void(std::optional<QString> error)>;
    using Loaded = std::function<void(std::optional<AISession> session)>;
    using Removed = std::function<void()>;

    explicit AISessionStore(Keychain& keychain) : m_keychain(keychain) {}

    // Writes over the stored session; a failed save keeps the old one.
    void save(const AISession& session, AIService aiService, Saved done);
    // Nothing when there is none or it cannot be read.
    void load(AIService aiService, Loaded done);
    void remove(AIService aiService, Removed done = {});

private:
    Keychain& m_keychain;
};
