#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The user's own store of secrets on this computer: one value per (service,
// account), never written in the clear and never carried to another device.
// Every answer comes later on the caller's thread, never before the call
// returns, since the store may first ask the user to unlock it; no answer
// comes once the keychain is destroyed.
class Keychain {
public:
    // Nothing on success; otherwise the sentence for the user.
    using Written = std::function<void(std::optional<QString> error)>;
    // The value, or nothing when there is none or it cannot be read.
    using Found = std::function<void(std::optional<QByteArray> value)>;
    using Removed = std::function<void()>;

    virtual ~Keychain() = default;

    // Writes over an existing item in one step, so a failed write keeps it.
    virtual void write(const QString& service, const QString& account, const QByteArray& value,
                       Written done) = 0;
    virtual void read(const QString& service, const QString& account, Found done) = 0;
    virtual void remove(const QString& service, const QString& account, Removed done) = 0;
};
