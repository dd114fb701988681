/*
 * Builds filled-in conflicts and twin pages for the sync tests, with fixed texts and times but a
 * new id for each item and twin.
 */
#pragma once

#include "OrvalinGlance/Sync/ConflictModel.h"

#include <QUuid>

// Conflicts and twin pages as the sync engine would fill them.
inline ConflictModel::Item conflictItem(const QString& kind, const QString& title = QStringLiteral("Fix grammar"))
{
    // A fixed UTC time keeps the samples the same on each run. The other side is saved 3600
    // seconds later, at 10:30.
    const QDateTime saved = QDateTime::fromString(QStringLiteral("2026-02-10T09:30:00Z"), Qt::ISODate);
    return {QUuid::createUuid(),
            {title, QStringLiteral("Fix the grammar of this text."), saved, QStringLiteral("On this computer")},
            {title + QStringLiteral(" (edited)"), QStringLiteral("Correct grammar and spelling."),
             saved.addSecs(3600), QStringLiteral("On your other device")},
            kind};
}

inline ConflictModel::Twins twinPage()
{
    // One twin names its flower and the other has none, so a list of them needs both row forms.
    return {{{QUuid::createUuid(), QStringLiteral("Summarise"), QStringLiteral("text.alignleft"), 2,
              QStringLiteral("Work")},
             {QUuid::createUuid(), QStringLiteral("Translate"), QStringLiteral("globe"), 3, std::nullopt}}};
}
