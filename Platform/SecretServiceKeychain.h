#pragma once

#include "Platform/Keychain.h"

#include <QObject>

#include <chrono>

// The desktop's keyring through the Secret Service (or KWallet). Where no
// keyring runs, writes fail with a message and nothing is stored anywhere else.
// Every call is answered within its bound: a keyring that waits for a
// password no one gives, or never answers, counts as one that failed.
class SecretServiceKeychain final : public Keychain {
public:
    // Long enough to type the keyring's password when it asks for it.
    static constexpr std::chrono::milliseconds defaultBound{60000};

    explicit SecretServiceKeychain(std::chrono::milliseconds bound = defaultBound) : m_bound(bound) {}

    void write(const QString& service, const QString& account, const QByteArray& value,
               Written done) override;
    void read(const QString& service, const QString& account, Found done) override;
    void remove(const QString& service, const QString& account, Removed done) override;

    static QString noKeyringMessage();
    static QString lockedMessage();
    static QString notAnsweredMessage(std::chrono::milliseconds bound);
    static QString refusedMessage(const QString& detail);

private:
    std::chrono::milliseconds m_bound;
    // Receives the jobs' answers and parents their bounds, so that none
    // reports back after the keychain is gone.
    QObject m_answers;
};
