/*
 * Defines two fixed clipboard identifiers and the JSON layout of a vanel. The strings in the
 * record are the stored keys, so changing one cuts off data saved under the old key.
 */
#include "OrvalinCore/Models/Vanel.h"

// Both constants are set up during static initialisation, so static initialisers in other source
// files can't rely on them being ready.
const QString Vanel::clipboardSource = QStringLiteral("clipboard.history");
const QUuid Vanel::clipboardOpenerID =
    QUuid::fromString(QStringLiteral("C1189B0A-0000-4000-8000-000000000000"));

const JsonRecord<Vanel>& Vanel::jsonRecord()
{
    // The member for "template" is called templateText because template is a C++ keyword.
    static const JsonRecord<Vanel> record = JsonRecord<Vanel>()
        .field("id", &Vanel::id)
        .field("boardID", &Vanel::boardID)
        .field("name", &Vanel::name)
        .field("iconSystemName", &Vanel::iconSystemName)
        .field("actionType", &Vanel::actionType)
        .field("template", &Vanel::templateText)
        .field("slot", &Vanel::slot)
        .field("isEnabled", &Vanel::isEnabled)
        .field("createdAt", &Vanel::createdAt)
        .field("updatedAt", &Vanel::updatedAt)
        .field("deletedAt", &Vanel::deletedAt)
        .field("revision", &Vanel::revision)
        .field("sourceID", &Vanel::sourceID)
        .field("linkedDocument", &Vanel::linkedDocument)
        .field("groupID", &Vanel::groupID)
        .field("pressesReturn", &Vanel::pressesReturn)
        .field("typesInsteadOfPaste", &Vanel::typesInsteadOfPaste);
    return record;
}
