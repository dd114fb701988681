/*
 * Keeps one AISession per AI service in the keyring as JSON; the shared service name and the
 * AIService raw value together pick the item that save, load and remove act on.
 */
#include "OrvalinServices/AI/AISessionStore.h"

#include "Platform/Keychain.h"

#include "OrvalinCore/Support/JsonCodec.h"

// Part of each item's key: with another string, sessions saved earlier would no longer be found.
const QString AISessionStore::service = QStringLiteral("com.orvalin.ai-session");

void AISessionStore::save(const AISession& session, AIService aiService, Saved done)
{
    m_keychain.write(service, rawValue(aiService), Json::encode(session), std::move(done));
}

void AISessionStore::load(AIService aiService, Loaded done)
{
    m_keychain.read(service, rawValue(aiService), [done = std::move(done)](std::optional<QByteArray> value) {
        done(value ? Json::decode<AISession>(*value) : std::nullopt);
    });
}

void AISessionStore::remove(AIService aiService, Removed done)
{
    m_keychain.remove(service, rawValue(aiService), std::move(done));
}
