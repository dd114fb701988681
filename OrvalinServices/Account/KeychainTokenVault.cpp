/*
 * Stores each token as UTF-8 bytes under one service name, keyed by account id; reading blocks
 * within the bound, while a save answers through its callback.
 */
#include "OrvalinServices/Account/KeychainTokenVault.h"

#include "OrvalinServices/Account/KeychainText.h"
#include "Platform/Keychain.h"

const QString KeychainTokenVault::service = QStringLiteral("com.orvalin.session");

KeychainTokenVault::KeychainTokenVault(Keychain& keychain, std::chrono::milliseconds bound)
    : m_keychain(keychain), m_blocking(keychain, bound)
{
}

std::optional<QString> KeychainTokenVault::token(const QString& accountID) const
{
    return KeychainText::decode(m_blocking.read(service, accountID));
}

void KeychainTokenVault::save(const QString& token, const QString& accountID, Saved done)
{
    m_keychain.write(service, accountID, token.toUtf8(), std::move(done));
}

void KeychainTokenVault::delete_(const QString& accountID)
{
    // No callback goes along, so the caller never learns whether the removal worked.
    m_keychain.remove(service, accountID, {});
}
