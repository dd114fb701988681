/*
 * Keeps each provider's key as UTF-8 bytes in the keyring, under one shared service name and the
 * provider's raw value.
 */
#include "OrvalinServices/AI/AIKeyStore.h"

#include "Platform/Keychain.h"

#include <QStringDecoder>

// Part of every item's address: under a changed name, keys saved earlier are not found.
const QString AIKeyStore::service = QStringLiteral("com.orvalin.ai-key");

void AIKeyStore::save(const QString& key, AIProvider provider, Saved done)
{
    m_keychain.write(service, rawValue(provider), key.toUtf8(), std::move(done));
}

void AIKeyStore::load(AIProvider provider, Loaded done)
{
    m_keychain.read(service, rawValue(provider), [done = std::move(done)](std::optional<QByteArray> value) {
        if (!value || value->isEmpty()) {
            done(std::nullopt);
            return;
        }
        // Stateless, so a character cut off at the end counts as an error instead of waiting for
        // more bytes.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString key = utf8.decode(*value);
        done(utf8.hasError() ? std::nullopt : std::optional(key));
    });
}

void AIKeyStore::remove(AIProvider provider, Removed done)
{
    m_keychain.remove(service, rawValue(provider), std::move(done));
}
