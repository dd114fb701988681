/*
 * Builds a snapshot from a board's vanels and carries it to and from a dictionary of plain values.
 * Writing stores the items as maps, the date as seconds, and the usage and look as JSON bytes.
 * Reading checks the stored type of each value before using it: a bad item list rejects the whole
 * snapshot, while other bad values fall back to defaults. The helpers come in pairs, so a change
 * to how a value is written needs the matching change in its reader.
 */
#include "OrvalinCore/Models/Vanels/WatchSnapshot.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Models/Vanels/VanelOutline.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <QVariantList>

#include <cmath>

namespace {
const QString itemsKey = QStringLiteral("items");
const QString updatedAtKey = QStringLiteral("updatedAt");
const QString usageKey = QStringLiteral("usage");
const QString lookKey = QStringLiteral("look");
const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString iconKey = QStringLiteral("icon");

bool isText(const QVariant& value)
{
    // The stored type is compared because QVariant would also convert a number to text on request.
    return value.typeId() == QMetaType::QString;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

std::optional<WatchSnapshot::Item> itemFrom(const QVariantMap& map)
{
    const QVariant id = map.value(idKey);
    const QVariant name = map.value(nameKey);
    const QVariant icon = map.value(iconKey);
    // Empty texts pass; only a missing value or one of another type drops the item.
    if (!isText(id) || !isText(name) || !isText(icon))
        return std::nullopt;
    return WatchSnapshot::Item{id.toString(), name.toString(), icon.toString()};
}

// Items only from a list whose every entry is a map; anything else is no list of items.
std::optional<std::vector<WatchSnapshot::Item>> itemsFrom(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    std::vector<WatchSnapshot::Item> items;
    for (const QVariant& entry : value.toList()) {
        if (entry.typeId() != QMetaType::QVariantMap)
            return std::nullopt;
        // A map without usable texts is skipped and the rest of the list is kept, whereas an entry
        // that is no map ends the reading above.
        if (auto item = itemFrom(entry.toMap()))
            items.push_back(std::move(*item));
    }
    return items;
}

double secondsSinceEpoch(const QDateTime& moment)
{
    // An invalid date is written as 0, the same moment fromDictionary() falls back to.
    return moment.isValid() ? double(moment.toMSecsSinceEpoch()) / 1000.0 : 0.0;
}

// Rounded to the millisecond, so that a written moment reads back unchanged. A
// number no date can hold counts as none: casting it to 64 bits is undefined.
std::optional<QDateTime> momentFromSeconds(const QVariant& value)
{
    if (!isNumber(value))
        return std::nullopt;
    // The product can land just beside a whole number, and the cast below cuts off the fraction.
    // Without rounding, 1767225600.123 seconds could come back one millisecond early.
    const double milliseconds = std::round(value.toDouble() * 1000.0);
    // The limit lies just under the largest 64-bit value, about 9.223e18. The comparison is
    // negated so that NaN, for which it is false, is refused as well.
    if (!(std::fabs(milliseconds) < 9.2e18))
        return std::nullopt;
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC);
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

// Our writer never fails, but it can write what no reader takes back (a date
// out of the four-digit years, a number that is not finite): such a value
// counts as one that cannot be written.
template <class T>
std::optional<QByteArray> readableJson(const T& value)
{
    QByteArray bytes = Json::encode(value);
    // The decoded value is thrown away; decoding only proves that the bytes can be read back.
    if (!Json::decode<T>(bytes))
        return std::nullopt;
    return bytes;
}

template <class T>
std::optional<T> decodedBytes(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return Json::decode<T>(value.toByteArray());
}
} // namespace

const WatchSnapshot& WatchSnapshot::empty()
{
    // Built once, so the date stays that of the first call however often the snapshot is
    // requested.
    static const WatchSnapshot snapshot{{}, Clock::system().now(), std::nullopt,
                                        UsageLook::standard()};
    return snapshot;
}

WatchSnapshot WatchSnapshot::from(const std::vector<Vanel>& vanels, const QDateTime& now,
                                  const std::optional<SharedUsage>& usage, const UsageLook& look)
{
    WatchSnapshot snapshot{{}, now, usage, look};
    // The outline's order becomes the order of the items; nothing of the grouping itself is kept.
    for (const Vanel& vanel : VanelOutline::shown(vanels)) {
        snapshot.items.push_back(
            {JsonCodec<QUuid>::text(vanel.id), StarterText::name(vanel), vanel.iconSystemName});
    }
    return snapshot;
}

QVariantMap WatchSnapshot::asDictionary() const
{
    QVariantList list;
    for (const Item& item : items)
        list.append(QVariantMap{{idKey, item.id}, {nameKey, item.name}, {iconKey, item.iconSystemName}});
    QVariantMap dictionary{{itemsKey, list}, {updatedAtKey, secondsSinceEpoch(updatedAt)}};
    // The key is left out both when there is no usage and when it cannot be read back, so a reader
    // sees no usage in either case.
    if (usage) {
        if (auto bytes = readableJson(*usage))
            dictionary.insert(usageKey, *bytes);
    }
    // Without this key the reader takes the standard look.
    if (auto bytes = readableJson(look))
        dictionary.insert(lookKey, *bytes);
    return dictionary;
}

std::optional<WatchSnapshot> WatchSnapshot::fromDictionary(const QVariantMap& dictionary)
{
    // A missing key gives an invalid QVariant, which is not a list, so an empty dictionary yields
    // nothing. An empty list is accepted and gives a snapshot without items.
    auto items = itemsFrom(dictionary.value(itemsKey));
    if (!items)
        return std::nullopt;
    WatchSnapshot snapshot;
    snapshot.items = std::move(*items);
    // A missing or unusable date becomes the epoch, not the current time, so such a snapshot looks
    // old rather than fresh.
    snapshot.updatedAt = momentFromSeconds(dictionary.value(updatedAtKey))
                             .value_or(IsoDate::fromSecondsSinceEpoch(0));
    snapshot.usage = decodedBytes<SharedUsage>(dictionary.value(usageKey));
    snapshot.look = decodedBytes<UsageLook>(dictionary.value(lookKey)).value_or(UsageLook::standard());
    return snapshot;
}

const JsonRecord<WatchSnapshot::Item>& WatchSnapshot::Item::jsonRecord()
{
    // The JSON form names the icon "iconSystemName", while the dictionary form uses "icon"; the
    // two are not interchangeable.
    static const JsonRecord<Item> record = JsonRecord<Item>()
        .field("id", &Item::id)
        .field("name", &Item::name)
        .field("iconSystemName", &Item::iconSystemName);
    return record;
}

const JsonRecord<WatchSnapshot>& WatchSnapshot::jsonRecord()
{
    // Here usage and look are fields of the record itself, not separately encoded bytes as in the
    // dictionary.
    static const JsonRecord<WatchSnapshot> record = JsonRecord<WatchSnapshot>()
        .field("items", &WatchSnapshot::items)
        .field("updatedAt", &WatchSnapshot::updatedAt)
        .field("usage", &WatchSnapshot::usage)
        .field("look", &WatchSnapshot::look);
    return record;
}
