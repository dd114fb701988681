#pragma once

#include "OrvalinCore/Storage/SharedDefaults.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>
#include <variant>
#include <vector>

// Shared defaults in memory that keep every write in order. A value of another
// kind, as another program might leave there, goes in through `putText`.
class FakeSharedDefaults final : public SharedDefaults {
public:
    std::map<QString, std::variant<QByteArray, QString>> values;
    std::vector<std::pair<QString, QByteArray>> writes;

    std::optional<QByteArray> data(const QString& key) const override
    {
        const auto found = values.find(key);
        if (found == values.end() || !std::holds_alternative<QByteArray>(found->second))
            return std::nullopt;
        return std::get<QByteArray>(found->second);
    }
    bool setData(const QString& key, const QByteArray& value) override
    {
        values[key] = value;
        writes.emplace_back(key, value);
        return true;
    }
    void putText(const QString& key, const QString& text) { values[key] = text; }
};
