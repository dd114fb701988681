#pragma once

#include "OrvalinCore/Models/Vanels/ActionType.h"
#include "OrvalinCore/Models/Vanels/LinkedDocument.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// One item of the flower: a prompt template, a workflow, a group that opens an
// inner ring, or a request to an AI service. Deleting one sets `deletedAt`
// (a tombstone) so that the deletion can sync.
struct Vanel {
    QUuid id;
    QUuid boardID;
    QString name;
    QString iconSystemName;
    ActionType actionType;
    QString templateText;
    qint64 slot = 0;
    bool isEnabled = true;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;
    qint64 revision = 0;
    // Absent on the user's own vanels; "clipboard.history" on clipboard vanels;
    // otherwise the pack entry the vanel was installed from.
    std::optional<QString> sourceID;
    std::optional<LinkedDocument> linkedDocument;
    std::optional<QUuid> groupID;
    std::optional<bool> pressesReturn;
    std::optional<bool> typesInsteadOfPaste;

    static const QString clipboardSource;
    static const QUuid clipboardOpenerID;

    // The vanel that opens the clipboard history's ring; never stored.
    static Vanel clipboardOpener(const QUuid& boardID, qint64 slot,
                                 const Clock& clock = Clock::system());
    // A vanel that inserts one remembered text; a new id every time.
    static Vanel clipboardEntry(const QString& text, const QUuid& boardID, qint64 slot,
                                const Clock& clock = Clock::system());

    bool isVisible() const { return !deletedAt && isEnabled; }
    bool isGroup() const { return actionType.value() == ActionType::group; }
    bool isManaged() const { return sourceID.has_value(); }
    bool isClipboardEntry() const { return sourceID == clipboardSource; }
    bool isPackPrompt() const { return sourceID && *sourceID != clipboardSource; }
    bool isCopiedLine() const { return isClipboardEntry() && id != clipboardOpenerID; }

    // Field by field, canonically equivalent texts being equal.
    bool operator==(const Vanel& other) const { return jsonRecord().equal(*this, other); }

    static const JsonRecord<Vanel>& jsonRecord();
};
