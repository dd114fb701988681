/*
 * Builds the clipboard vanels and the field table that every vanel is described by. The opener
 * starts as an ordinary entry with empty text and then gets its own id, name and icon. Both
 * therefore share one source id, and only the fixed id tells the opener from a copied line. The
 * field table serves JSON and, through operator==, comparison.
 */
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include "OrvalinCore/Models/Settings/ClipboardHistory.h"

#include <QCoreApplication>

const QString Vanel::clipboardSource = QStringLiteral("clipboard.history");
const QUuid Vanel::clipboardOpenerID =
    QUuid::fromString(QStringLiteral("C1189B0A-0000-4000-8000-000000000000"));

Vanel Vanel::clipboardOpener(const QUuid& boardID, qint64 slot, const Clock& clock)
{
    Vanel vanel = clipboardEntry(QString(), boardID, slot, clock);
    // Replaces the random id that clipboardEntry() gave; isCopiedLine() and StarterText recognise
    // the opener by this value.
    vanel.id = clipboardOpenerID;
    // Stored in English and shown translated, like the starters' texts.
    //: Name of the vanel that opens the clipboard history, and of the clipboard's ring
    vanel.name = QStringLiteral(QT_TRANSLATE_NOOP("Localized", "Clipboard"));
    vanel.iconSystemName = QStringLiteral("doc.on.clipboard");
    return vanel;
}

Vanel Vanel::clipboardEntry(const QString& text, const QUuid& boardID, qint64 slot,
                            const Clock& clock)
{
    // The clock is read once so that the created and updated times are identical.
    const QDateTime now = clock.now();
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = boardID;
    vanel.name = ClipboardHistory::label(text, 64);
    vanel.iconSystemName = QStringLiteral("doc.on.doc");
    vanel.actionType = ActionType::insertTemplate;
    vanel.templateText = text;
    vanel.slot = slot;
    vanel.createdAt = now;
    vanel.updatedAt = now;
    // This makes isClipboardEntry() true and isPackPrompt() false, so copied text is not taken for
    // a pack's prompt.
    vanel.sourceID = clipboardSource;
    return vanel;
}

const JsonRecord<Vanel>& Vanel::jsonRecord()
{
    // The key strings are independent of the member names: templateText goes under "template".
    // Equality uses this table too, so a new member has to be listed here to take part in either.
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
