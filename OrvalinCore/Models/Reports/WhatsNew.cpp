/*
 * Reads the shipped release notes and decides when the what's-new popup is due. entries() walks
 * the JSON from versions to items, keeping the notes that fit the platform in the reader's
 * language; entry() then finds the one for the running version. Whether it found one goes into
 * shouldShow() as hasEntry.
 */
#include "OrvalinCore/Models/Reports/WhatsNew.h"

#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/JsonElement.h"

#include <algorithm>

namespace {

bool isArrayOf(const JsonElement& element, JsonElement::Type type)
{
    // An empty array passes for every type, because there is no item to fail the test.
    if (!element.isArray())
        return false;
    const auto items = element.elements();
    return std::all_of(items.begin(), items.end(),
                       [type](const JsonElement& item) { return item.type() == type; });
}

// A "platforms" list that is not a list of texts means every platform.
bool isForPlatform(const JsonElement& item, const QString& platform)
{
    const auto platforms = item.member("platforms");
    if (!platforms || !isArrayOf(*platforms, JsonElement::Type::String))
        return true;
    // An empty list reaches this loop and matches nothing, so "platforms": [] hides the note
    // everywhere, unlike a missing list.
    for (const JsonElement& tag : platforms->elements()) {
        if (tag.toString() == platform)
            return true;
    }
    return false;
}

std::optional<QString> noteText(const JsonElement& item, const QString& language)
{
    const auto text = item.member("text");
    if (!text || !text->isObject())
        return std::nullopt;
    const auto members = text->members();
    const bool allTexts = std::all_of(members.begin(), members.end(),
                                      [](const auto& member) { return member.second.isString(); });
    // One value that is not a text rejects the whole note, even when the wanted language is fine.
    if (!allTexts)
        return std::nullopt;
    // The language must match a key exactly. With "es-MX" missing the note falls back to "en", not
    // to "es".
    if (const auto localised = text->member(language.toStdString()))
        return localised->toString();
    if (const auto english = text->member("en"))
        return english->toString();
    return std::nullopt;
}

std::optional<WhatsNew::Entry> readVersion(const JsonElement& object, const QString& platform,
                                           const QString& language)
{
    const auto version = object.member("version");
    const auto items = object.member("items");
    // A single item that is not an object drops the whole version, while an object with unusable
    // text drops only that note.
    if (!version || !version->isString() || !items || !isArrayOf(*items, JsonElement::Type::Object))
        return std::nullopt;
    WhatsNew::Entry entry{*version->toString(), {}};
    for (const JsonElement& item : items->elements()) {
        if (!isForPlatform(item, platform))
            continue;
        if (const auto text = noteText(item, language))
            entry.items << *text;
    }
    if (entry.items.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace

std::vector<WhatsNew::Entry> WhatsNew::entries(const QByteArray& json, const QString& platform,
                                               const QString& language)
{
    const auto document = JsonDocument::parse(json);
    if (!document)
        return {};
    const auto versions = document->root().member("versions");
    // Here one wrong element empties the whole result; a faulty version object is merely skipped
    // in the loop below.
    if (!versions || !isArrayOf(*versions, JsonElement::Type::Object))
        return {};
    std::vector<Entry> result;
    for (const JsonElement& version : versions->elements()) {
        if (auto entry = readVersion(version, platform, language))
            result.push_back(std::move(*entry));
    }
    return result;
}

std::optional<WhatsNew::Entry> WhatsNew::entry(const QString& appVersion, const std::vector<Entry>& entries)
{
    const QString wanted = majorMinor(appVersion);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return majorMinor(e.version) == wanted; });
    if (found == entries.end())
        return std::nullopt;
    return *found;
}

QString WhatsNew::majorMinor(const QString& version)
{
    // "1.4.2" and "1.4" both give "1.4". A lone "2" stays "2" and does not match "2.0".
    return version.split(u'.', Qt::SkipEmptyParts).mid(0, 2).join(u'.');
}

bool WhatsNew::shouldShow(const QString& appVersion, const std::optional<QString>& lastSeen,
                          bool isFirstRun, bool dontShow, bool hasEntry)
{
    if (dontShow || !hasEntry || isFirstRun)
        return false;
    // Not a first run, yet no version was noted, so the notes count as unseen.
    if (!lastSeen)
        return true;
    // Tests for a difference, not for newer: going from 1.5 back to 1.4 shows the popup, 1.4.0 to
    // 1.4.3 does not.
    return majorMinor(*lastSeen) != majorMinor(appVersion);
}
