#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A small store of byte values by key that the user's devices share.
class SharedKeyValueStore {
public:
    virtual ~SharedKeyValueStore() = default;

    // Absent when the key holds nothing readable.
    virtual std::optional<QByteArray> data(const QString& key) const = 0;
    // Nothing removes the key.
    virtual void set(const std::optional<QByteArray>& value, const QString& key) = 0;
    // Every key, in no fixed order.
    virtual QStringList keys() const = 0;
    // Whether every change since the last flush reached the store.
    virtual bool flush() = 0;
};
