#pragma once

#include "OrvalinCore/Models/Account/RecoveryCode.h"

#include <QString>

#include <functional>
#include <optional>

class Keychain;

// The sync recovery code of each account on this computer, in the user's
// keyring, so that sync unlocks by itself after a restart. Answers come later
// on the caller's thread.
class RecoveryCodeStore {
public:
    static const QString service;
    using Loaded = std::function<void(std::optional<RecoveryCode>)>;

    explicit RecoveryCodeStore(Keychain& keychain) : m_keychain(keychain) {}

    // Nothing is reported: a code that was not saved is simply missing at the next start.
    void save(const RecoveryCode& code, const QString& accountID);
    // Nothing when there is no item, it cannot be read, or it is no recovery code.
    void load(const QString& accountID, Loaded done) const;
    void delete_(const QString& accountID);

private:
    Keychain& m_keychain;
};
