/*
 * Writes, reads and removes recovery codes as UTF-8 text under one service name, keyed by account
 * id.
 */
#include "OrvalinServices/Account/RecoveryCodeStore.h"

#include "OrvalinServices/Account/KeychainText.h"
#include "Platform/Keychain.h"

// Items are found by this name; changing it would leave saved codes unread.
const QString RecoveryCodeStore::service = QStringLiteral("com.orvalin.recovery-code");

void RecoveryCodeStore::save(const RecoveryCode& code, const QString& accountID)
{
    m_keychain.write(service, accountID, code.value().toUtf8(), [](const std::optional<QString>&) {});
}

void RecoveryCodeStore::load(const QString& accountID, Loaded done) const
{
    m_keychain.read(service, accountID, [done = std::move(done)](std::optional<QByteArray> value) {
        const auto text = KeychainText::decode(value);
        // Undecodable bytes and text that fromText refuses both end as nothing.
        done(text ? RecoveryCode::fromText(*text) : std::nullopt);
    });
}

void RecoveryCodeStore::delete_(const QString& accountID)
{
    m_keychain.remove(service, accountID, {});
}
