#pragma once

#include "OrvalinCore/Models/Account/SessionTokenVault.h"
#include "OrvalinServices/Account/BlockingKeychain.h"

class Keychain;

// The session token of the signed-in account in the user's keyring, one item
// per account id, so that account.json holds no secret.
class KeychainTokenVault final : public SessionTokenVault {
public:
    static const QString service;

    explicit KeychainTokenVault(Keychain& keychain,
                                std::chrono::milliseconds bound = BlockingKeychain::defaultBound);

    // Nothing when there is no item, it cannot be read, or it is not UTF-8.
    std::optional<QString> token(const QString& accountID) const override;
    // A failed write keeps the item it had.
    void save(const QString& token, const QString& accountID, Saved done) override;
    void delete_(const QString& accountID) override;

private:
    Keychain& m_keychain;
    BlockingKeychain m_blocking;
};
