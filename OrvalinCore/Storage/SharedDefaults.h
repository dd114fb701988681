#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A small set of values that the programs of the app group share, each under a
// key. The widget keeps its copy flash here.
class SharedDefaults {
public:
    virtual ~SharedDefaults() = default;

    // The bytes stored under the key; nothing when the key is absent or holds
    // something other than bytes.
    virtual std::optional<QByteArray> data(const QString& key) const = 0;
    // Stores bytes under the key, replacing whatever was there; false when
    // they could not be kept.
    virtual bool setData(const QString& key, const QByteArray& value) = 0;
};
