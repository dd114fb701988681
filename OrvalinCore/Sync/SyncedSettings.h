#pragma once

#include "OrvalinCore/Support/JsonRecord.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// The choices that follow the user to every device, as one sync record that
// every device writes under the same id. Choices travel as raw texts: the
// receiving device decides what to do with a text that names no case.
struct SyncedSettings {
    QUuid id;
    qint64 revision = 0;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;
    QString flower;
    QString tint;
    QString selectionFallback;
    bool alsoCopyWhenInserting = false;
    std::optional<QString> language;
    // The compact usage-settings text.
    std::optional<QString> usage;

    static const QUuid recordID;
    // The envelope kind the settings travel under.
    static const QString kind;

    // The six choices are equal; bookkeeping fields are not compared.
    bool sameChoices(const SyncedSettings& other) const;

    bool operator==(const SyncedSettings&) const = default;

    static const JsonRecord<SyncedSettings>& jsonRecord();
};
