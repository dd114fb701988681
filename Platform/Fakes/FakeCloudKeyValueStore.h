/*
 * An in-memory store whose availability, entitlement and flush result are plain fields for a test
 * to set. They shape only the answers: values can still be read and written while the store says
 * it is unavailable.
 */
#pragma once

#include "Platform/CloudKeyValueStore.h"

#include <QStringList>

#include <map>

// Keeps values in memory and records each call that changes the store as
// "set key", "remove key" or "flush".
class FakeCloudKeyValueStore final : public CloudKeyValueStore {
public:
    std::map<QString, QByteArray> values;
    QStringList calls;
    bool available = true;
    bool entitled = true;
    bool flushSucceeds = true;

    std::optional<QByteArray> data(const QString& key) const override
    {
        const auto found = values.find(key);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    void set(const std::optional<QByteArray>& value, const QString& key) override
    {
        // Recorded whether or not the map changes, so removing an absent key still leaves a
        // "remove" call.
        calls.append((value ? QStringLiteral("set ") : QStringLiteral("remove ")) + key);
        if (value)
            values[key] = *value;
        else
            values.erase(key);
    }
    QStringList keys() const override
    {
        // The map is ordered, so keys come out sorted, not in the order they were set.
        QStringList all;
        for (const auto& entry : values)
            all.append(entry.first);
        return all;
    }
    bool flush() override
    {
        calls.append(QStringLiteral("flush"));
        return flushSucceeds;
    }
    bool isAvailable() const override { return available; }
    bool hasEntitlement() const override { return entitled; }
};
