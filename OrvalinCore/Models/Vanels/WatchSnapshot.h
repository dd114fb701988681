#pragma once

#include "OrvalinCore/Models/Usage/UsageLook.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/JsonRecord.h"
#include "OrvalinCore/Sync/SharedUsage.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// A small read-only picture of one board's vanels and the latest shared usage,
// for a glance surface such as a watch. Besides its JSON form it has a
// dictionary form of plain values (texts, numbers, lists, maps and bytes) for
// surfaces that exchange property lists.
struct WatchSnapshot {
    struct Item {
        // The vanel's id as upper-case UUID text.
        QString id;
        // The name to show, translated where the system wrote it.
        QString name;
        QString iconSystemName;

        bool operator==(const Item&) const = default;

        static const JsonRecord<Item>& jsonRecord();
    };

    std::vector<Item> items;
    QDateTime updatedAt;
    std::optional<SharedUsage> usage;
    UsageLook look = UsageLook::standard();

    bool operator==(const WatchSnapshot&) const = default;

    // No items, no usage, the standard look, dated when first asked for.
    static const WatchSnapshot& empty();

    // The shown vanels of one board in outline order: disabled and deleted
    // vanels are left out, and a group gives way to its members.
    static WatchSnapshot from(const std::vector<Vanel>& vanels, const QDateTime& now,
                              const std::optional<SharedUsage>& usage, const UsageLook& look);

    QVariantMap asDictionary() const;
    // Nothing unless "items" is a list of maps. Items lacking a text field are
    // skipped; an unreadable date, usage or look takes its default.
    static std::optional<WatchSnapshot> fromDictionary(const QVariantMap& dictionary);

    static const JsonRecord<WatchSnapshot>& jsonRecord();
};
