#pragma once

#include "Platform/Keychain.h"

#include <QObject>

// The desktop's keyring through the Secret Service (or KWallet). Where no
// keyring runs, writes fail with a message and nothing is stored anywhere else.
class SecretServiceKeychain final : public Keychain {
public:
    void write(const QString& service, const QString& account, const QByteArray& value,
               Written done) override;
    void read(const QString& service, const QString& account, Found done) override;
    void remove(const QString& service, const QString& account, Removed done) override;

    static QString noKeyringMessage();
    static QString refusedMessage(const QString& detail);

private:
    // Parents the jobs, so that none reports back after the keychain is gone.
    QObject m_jobs;
};
