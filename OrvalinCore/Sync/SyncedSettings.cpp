/*
 * Gives the settings record its fixed id and kind, a comparison of its choices alone, and the
 * table that pairs each JSON key with a member.
 */
#include "OrvalinCore/Sync/SyncedSettings.h"

const QUuid SyncedSettings::recordID = QUuid::fromString(u"5E77A1C5-0000-4000-8000-000000000001");
const QString SyncedSettings::kind = QStringLiteral("settings");

bool SyncedSettings::sameChoices(const SyncedSettings& other) const
{
    // A choice added to the struct must be added here too, or two records differing only in it
    // would compare as the same.
    return flower == other.flower && tint == other.tint && selectionFallback == other.selectionFallback
        && alsoCopyWhenInserting == other.alsoCopyWhenInserting && language == other.language
        && usage == other.usage;
}

const JsonRecord<SyncedSettings>& SyncedSettings::jsonRecord()
{
    // Keys are spelled out apart from the members, so renaming a member leaves the JSON unchanged.
    static const JsonRecord<SyncedSettings> record = JsonRecord<SyncedSettings>()
        .field("id", &SyncedSettings::id)
        .field("revision", &SyncedSettings::revision)
        .field("updatedAt", &SyncedSettings::updatedAt)
        .field("deletedAt", &SyncedSettings::deletedAt)
        .field("flower", &SyncedSettings::flower)
        .field("tint", &SyncedSettings::tint)
        .field("selectionFallback", &SyncedSettings::selectionFallback)
        .field("alsoCopyWhenInserting", &SyncedSettings::alsoCopyWhenInserting)
        .field("language", &SyncedSettings::language)
        .field("usage", &SyncedSettings::usage);
    return record;
}
