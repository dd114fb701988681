/*
 * Ties the backup document's JSON keys to the members that hold their values, in one table built
 * on first use.
 */
#include "OrvalinCore/ImportExport/VanelArchive.h"

const QString VanelArchive::suggestedFileName = QStringLiteral("Orvalin Backup.json");

const JsonRecord<VanelArchive>& VanelArchive::jsonRecord()
{
    using Presence = JsonRecord<VanelArchive>::Presence;
    // A function-local static is initialised once, even when several threads call at the same
    // moment.
    static const JsonRecord<VanelArchive> record = JsonRecord<VanelArchive>()
        .field("version", &VanelArchive::version, Presence::defaulted)
        .field("exportedAt", &VanelArchive::exportedAt, Presence::defaulted)
        .field("boards", &VanelArchive::boards, Presence::defaulted)
        .field("vanels", &VanelArchive::vanels, Presence::defaulted)
        .field("settings", &VanelArchive::settings);
    return record;
}
