/*
 * Reads and writes the preferences, answers questions that need more than one field, and exchanges
 * a subset of them with other devices. The codecs below repair values on reading, and jsonRecord
 * ties them to their keys. For syncing, synced packs the subset into a record and applying folds a
 * received one into a copy, so its result has to be used. The usage choices travel inside that
 * record as one compact text, which usageSyncText writes and applyUsageSyncText parses; the two
 * must keep the same layout.
 */
#include "OrvalinCore/Models/Settings/Settings.h"

#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Models/Settings/ClipboardHistory.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Sync/SyncedSettings.h"

#include <algorithm>

namespace {

// A limit outside the offered ones reads as the default limit.
struct AllowedClipboardLimitCodec {
    static bool read(const JsonElement& e, qint64& out)
    {
        // Only a value that cannot be read at all fails. A readable one that is not offered is
        // replaced and counts as success: 30 becomes 5, 25 stays.
        if (!JsonCodec<qint64>::read(e, out))
            return false;
        out = ClipboardHistory::allowed(out);
        return true;
    }
    // Writing repairs nothing, so a limit set directly on the field goes into the JSON as it is
    // and is corrected at the next read.
    static void write(JsonWriter& w, qint64 v) { JsonCodec<qint64>::write(w, v); }
};

// A lock that guards nothing reads as the default coverage.
struct LockCoverageCodec {
    static bool read(const JsonElement& e, LockCoverage& out)
    {
        if (!JsonCodec<LockCoverage>::read(e, out))
            return false;
        // With all three areas off the defaults return, ring off and the other two on; a single
        // area that is on keeps the choice as read.
        if (!out.coversAnything())
            out = LockCoverage();
        return true;
    }
    static void write(JsonWriter& w, const LockCoverage& v) { JsonCodec<LockCoverage>::write(w, v); }
};

// The app must stay reachable: both ways off reads as both on.
struct ReachablePresenceCodec {
    static bool read(const JsonElement& e, Presence& out)
    {
        if (!JsonCodec<Presence>::read(e, out))
            return false;
        // One way off is a valid choice and stays; only the pair with both off is replaced.
        if (!out.isReachable())
            out = Presence{true, true};
        return true;
    }
    static void write(JsonWriter& w, const Presence& v) { JsonCodec<Presence>::write(w, v); }
};

} // namespace

Settings Settings::withFields(Settings fields)
{
    // The argument is a copy, so the caller's value is untouched. Only this limit is corrected;
    // lock coverage and presence are taken as given.
    fields.clipboardHistoryLimit = ClipboardHistory::allowed(fields.clipboardHistoryLimit);
    return fields;
}

const QStringList& Settings::codingKeys()
{
    // Has to name the same keys as jsonRecord, in the same order, so a new field needs an entry in
    // both.
    static const QStringList keys{
        "buttonAnchor", "buttonDiameter", "opacity", "vanelDiameter", "vanelLabels",
        "animationDuration", "selectionFallback", "launchAtLogin", "defaultBoardID",
        "hasCompletedOnboarding", "requireBiometricsForSettings", "bloom", "clipboardHistoryEnabled",
        "iCloudSyncEnabled", "alsoCopyWhenInserting", "lockAfter", "lockCoverage", "presence",
        "appearance", "appIcon", "textSize", "clipboardHistoryLimit", "clipboardVanelSlot",
        "sendsRightAway", "showsEnterKey", "keyboardLayout", "aiProvider", "aiModel", "aiModels",
        "buttonLocked", "showsPreviewOnHover", "hideFlowerInFullScreen", "ringStyle", "summonShortcut",
        "schemaVersion", "syncRevision", "syncUpdatedAt", "language", "walkthroughVersion",
        "clickPeeks", "keepsFlowerOpen", "usageMeterOn", "usageFlowers", "usageMeterSpan",
        "usageOneFlower", "usageMainService", "usageSameEverywhere", "usageCountsDown", "usageStyle",
        "usageSyncCarried", "syncFolder",
    };
    return keys;
}

QString Settings::aiModelFor(AIProvider provider) const
{
    // Three sources are tried in order: the entry for this provider, the older single choice, the
    // provider's default. An empty entry counts as none.
    const auto stored = aiModels.find(rawValue(provider));
    if (stored != aiModels.end() && !stored->second.isEmpty())
        return stored->second;
    // The older choice belongs to one provider; without this test its model name would be returned
    // for a different one.
    if (aiProvider == provider) {
        // Trimmed before the test, so a value of only spaces or tabs falls through to the default.
        const QString single = TextRules::trimmed(aiModel.value_or(QString()), TextRules::isSpaceOrTab);
        if (!single.isEmpty())
            return single;
    }
    return defaultModel(provider);
}

UsageFlower Settings::usageFlower(AIService service) const
{
    return UsageFlower::chosen(service, usageFlowers);
}

UsageLook Settings::usageLook() const
{
    UsageLook look;
    look.style = usageStyle;
    look.countsDown = usageCountsDown;
    // The look gets a flower for these two services, resolved through usageFlower, so one without
    // a stored entry is filled in too. The synced text covers more services than this.
    for (AIService service : {AIService::claude, AIService::chatgpt})
        look.flowers.insert_or_assign(rawValue(service), usageFlower(service));
    return look;
}

double Settings::ringVanelDiameter() const
{
    if (vanelLabels == VanelLabels::iconOnly)
        return vanelDiameter;
    // With names shown, 58 becomes 96 while 120 stays 120. The stored diameter is not changed, so
    // going back to icons only brings 58 back.
    return std::max(vanelDiameter, 96.0);
}

const JsonRecord<Settings>& Settings::jsonRecord()
{
    // Fields the first versions stored are strict; fields added later fall
    // back to their defaults so that an older app keeps the rest of a newer record.
    constexpr auto strict = JsonRecord<Settings>::Presence::defaulted;
    constexpr auto lenient = JsonRecord<Settings>::Presence::lenient;
    using S = Settings;
    // The three custom codecs sit on strict fields: an unreadable value still fails the read, but
    // a readable one that breaks a rule is repaired. Equality goes through this record as well, so
    // a member left out here would be neither stored nor compared.
    static const JsonRecord<Settings> record = JsonRecord<Settings>()
        .field("buttonAnchor", &S::buttonAnchor, strict)
        .field("buttonDiameter", &S::buttonDiameter, strict)
        .field("opacity", &S::opacity, strict)
        .field("vanelDiameter", &S::vanelDiameter, strict)
        .field("vanelLabels", &S::vanelLabels, strict)
        .field("animationDuration", &S::animationDuration, strict)
        .field("selectionFallback", &S::selectionFallback, strict)
        .field("launchAtLogin", &S::launchAtLogin, strict)
        .field("defaultBoardID", &S::defaultBoardID)
        .field("hasCompletedOnboarding", &S::hasCompletedOnboarding, strict)
        .field("requireBiometricsForSettings", &S::requireBiometricsForSettings, strict)
        .field("bloom", &S::bloom, strict)
        .field("clipboardHistoryEnabled", &S::clipboardHistoryEnabled, strict)
        .field("iCloudSyncEnabled", &S::iCloudSyncEnabled, strict)
        .field("alsoCopyWhenInserting", &S::alsoCopyWhenInserting, strict)
        .field("lockAfter", &S::lockAfter, strict)
        .field<LockCoverage, LockCoverageCodec>("lockCoverage", &S::lockCoverage, strict)
        .field<Presence, ReachablePresenceCodec>("presence", &S::presence, strict)
        .field("appearance", &S::appearance, strict)
        .field("appIcon", &S::appIcon, lenient)
        .field("textSize", &S::textSize, strict)
        .field<qint64, AllowedClipboardLimitCodec>("clipboardHistoryLimit", &S::clipboardHistoryLimit, strict)
        .field("clipboardVanelSlot", &S::clipboardVanelSlot, lenient)
        .field("sendsRightAway", &S::sendsRightAway, lenient)
        .field("showsEnterKey", &S::showsEnterKey, lenient)
        .field("keyboardLayout", &S::keyboardLayout, lenient)
        .field("aiProvider", &S::aiProvider, lenient)
        .field("aiModel", &S::aiModel, lenient)
        .field("aiModels", &S::aiModels, lenient)
        .field("buttonLocked", &S::buttonLocked, strict)
        .field("showsPreviewOnHover", &S::showsPreviewOnHover, strict)
        .field("hideFlowerInFullScreen", &S::hideFlowerInFullScreen, strict)
        .field("ringStyle", &S::ringStyle, lenient)
        .field("summonShortcut", &S::summonShortcut, lenient)
        .field("schemaVersion", &S::schemaVersion, strict)
        .field("syncRevision", &S::syncRevision, strict)
        .field("syncUpdatedAt", &S::syncUpdatedAt)
        .field("language", &S::language)
        .field("walkthroughVersion", &S::walkthroughVersion, lenient)
        .field("clickPeeks", &S::clickPeeks, lenient)
        .field("keepsFlowerOpen", &S::keepsFlowerOpen, lenient)
        .field("usageMeterOn", &S::usageMeterOn, lenient)
        .field("usageFlowers", &S::usageFlowers, lenient)
        .field("usageMeterSpan", &S::usageMeterSpan, lenient)
        .field("usageOneFlower", &S::usageOneFlower, lenient)
        .field("usageMainService", &S::usageMainService, lenient)
        .field("usageSameEverywhere", &S::usageSameEverywhere, lenient)
        .field("usageCountsDown", &S::usageCountsDown, lenient)
        .field("usageStyle", &S::usageStyle, lenient)
        .field("usageSyncCarried", &S::usageSyncCarried, lenient)
        .field("syncFolder", &S::syncFolder, lenient);
    return record;
}

// The synced subset.

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The order is a contract with flowerFromPieces, which reads by position. A flower that is on, not
// in the menu and has its dot gives 1, kind, tint, 0, limit, 1, joined by commas.
QString flowerText(const UsageFlower& flower)
{
    return QStringList{flag(flower.on), flower.kind.rawValue(), flower.tint.rawValue(), flag(flower.inMenu),
                       rawValue(flower.limit), flag(flower.dot)}
        .join(u',');
}

// Each piece names its own field; a piece that names no case keeps the field.
UsageFlower flowerFromPieces(UsageFlower flower, const QStringList& pieces)
{
    // Positions are not checked here, so the caller must pass six pieces. A flag has no unknown
    // case: any text other than 1 turns it off.
    flower.on = pieces[0] == u"1";
    flower.kind = FlowerKind::fromRawValue(pieces[1]).value_or(flower.kind);
    flower.tint = FlowerTint::fromRawValue(pieces[2]).value_or(flower.tint);
    flower.inMenu = pieces[3] == u"1";
    flower.limit = enumFromRaw<UsageLimit>(pieces[4]).value_or(flower.limit);
    flower.dot = pieces[5] == u"1";
    return flower;
}

// Must match the number of values flowerText joins and cover the highest position, 5, that
// flowerFromPieces reads.
constexpr qsizetype flowerPieces = 6;

// Splits at the first ":" that follows a non-empty key; leading ":"s make
// empty pieces, which drop out. Nothing unless both key and value are non-empty.
std::optional<std::pair<QString, QString>> keyAndValue(const QString& item)
{
    // For "::main:x" the start moves to 2 and the colon is found at 6, which gives "main" and "x".
    qsizetype start = 0;
    while (start < item.size() && item[start] == u':')
        ++start;
    const qsizetype colon = item.indexOf(u':', start);
    // Both "main" and "main:" give nothing, and so does an item made only of colons. Later colons
    // stay in the value: "a:b:c" gives "a" and "b:c".
    if (colon < 0 || colon == item.size() - 1)
        return std::nullopt;
    return std::pair{item.mid(start, colon - start), item.mid(colon + 1)};
}

} // namespace

const std::vector<AIService>& Settings::usageSyncServices()
{
    // The order shows in the text that usageSyncText builds, and usageForRecord compares whole
    // texts, so changing the list changes the text even where the choices are the same.
    static const std::vector<AIService> services{AIService::claude, AIService::chatgpt, AIService::gemini,
                                                 AIService::copilot};
    return services;
}

SyncedSettings Settings::synced() const
{
    SyncedSettings record;
    record.id = SyncedSettings::recordID;
    record.revision = syncRevision;
    // The seed time stands in when no change time is stored yet, so the record has a time in
    // either case.
    record.updatedAt = syncUpdatedAt.value_or(DefaultVanels::seededAt);
    record.flower = bloom.kind.rawValue();
    record.tint = bloom.tint.rawValue();
    record.selectionFallback = rawValue(selectionFallback);
    record.alsoCopyWhenInserting = alsoCopyWhenInserting;
    record.language = language;
    record.usage = usageForRecord();
    return record;
}

Settings Settings::applying(const SyncedSettings& record) const
{
    Settings result = *this;
    // A name this build does not know keeps the present value, so a record from an app with more
    // choices does not reset this one.
    result.bloom.kind = FlowerKind::fromRawValue(record.flower).value_or(bloom.kind);
    result.bloom.tint = FlowerTint::fromRawValue(record.tint).value_or(bloom.tint);
    result.selectionFallback = enumFromRaw<SelectionFallback>(record.selectionFallback).value_or(selectionFallback);
    result.alsoCopyWhenInserting = record.alsoCopyWhenInserting;
    // A record never clears the language, and never sets one this build lacks.
    if (record.language && AppLanguage::supported().contains(*record.language))
        result.language = record.language;
    if (record.usage) {
        // Remembered even when it is not applied: with sharing off, usageForRecord passes this
        // text on, so this computer does not erase what the others share. A record without usage
        // text leaves the remembered one in place.
        result.usageSyncCarried = record.usage;
        if (usageSameEverywhere)
            result.applyUsageSyncText(*record.usage);
    }
    // Taken over without comparing it with the present revision; whether the record should win has
    // to be settled before this call.
    result.syncRevision = record.revision;
    result.syncUpdatedAt = record.updatedAt;
    return result;
}

QString Settings::usageSyncText() const
{
    // Semicolons part the items, the first colon parts key from value, and commas part a flower's
    // values, so no raw value may contain them. A service's raw value must also differ from the
    // three fixed keys, which the parser tests first. With default settings the second item is
    // "down:1".
    QStringList items{QStringLiteral("style:") + rawValue(usageStyle),
                      QStringLiteral("down:") + flag(usageCountsDown),
                      QStringLiteral("main:") + rawValue(usageMainService)};
    for (AIService service : usageSyncServices())
        items << rawValue(service) + u':' + flowerText(usageFlower(service));
    return items.join(u';');
}

std::optional<QString> Settings::usageForRecord() const
{
    // With sharing off, the last received text goes out again as it came, or nothing if none came.
    if (!usageSameEverywhere)
        return usageSyncCarried;
    const QString own = usageSyncText();
    // A device whose usage choices were never touched has nothing to say.
    if (own == Settings().usageSyncText() && !usageSyncCarried)
        return std::nullopt;
    // Once a text has been received, the own choices go out even when they equal the defaults, so
    // a return to the defaults also reaches the other devices.
    return own;
}

void Settings::applyUsageSyncText(const QString& text)
{
    // Items change this object one at a time, so fields the text does not name stay as they are,
    // unknown keys are passed over, and of two "down" items the last one wins.
    for (const QString& item : text.split(u';', Qt::SkipEmptyParts)) {
        const auto pair = keyAndValue(item);
        if (!pair)
            continue;
        const auto& [key, value] = *pair;
        if (key == u"style") {
            usageStyle = enumFromRaw<UsageStyle>(value).value_or(usageStyle);
        } else if (key == u"down") {
            usageCountsDown = value == u"1";
        } else if (key == u"main") {
            usageMainService = enumFromRaw<AIService>(value).value_or(usageMainService);
        } else if (const auto service = enumFromRaw<AIService>(key)) {
            // Dropping empty pieces makes a flower with a gap too short: "1,,x,0,y,1" has five
            // pieces and is skipped whole, leaving the stored flower as it was.
            const QStringList pieces = value.split(u',', Qt::SkipEmptyParts);
            if (pieces.size() == flowerPieces)
                usageFlowers.insert_or_assign(key, flowerFromPieces(usageFlower(*service), pieces));
        }
    }
}
