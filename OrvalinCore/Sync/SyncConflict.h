#pragma once

#include "OrvalinCore/Sync/SyncClock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

// One record changed both here and on the route since they last agreed, with
// what the user needs to choose between the two sides.
struct SyncConflict {
    // The record's id, which is also the conflict's.
    QUuid id;
    QString kind;
    QString localName;
    QString remoteName;
    QDateTime localSavedAt;
    QDateTime remoteSavedAt;
    // Each side's record in the sync JSON form; empty when it could not be written.
    QByteArray local;
    QByteArray remote;
    qint64 localRevision = 0;
    qint64 remoteRevision = 0;
    QString localVersion;
    QString remoteVersion;
    // The route's clock of its side, where the route keeps clocks.
    SyncClock remoteClock;

    bool operator==(const SyncConflict&) const = default;
};
