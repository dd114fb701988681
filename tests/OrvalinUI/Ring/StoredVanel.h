#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"

// A vanel as the store would hand it to the editor.
inline Vanel storedVanel(const QString& name, const QString& templateText,
                         ActionType type = ActionType::insertTemplate)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = QUuid::createUuid();
    vanel.name = name;
    vanel.iconSystemName = QStringLiteral("lightbulb");
    vanel.actionType = type;
    vanel.templateText = templateText;
    vanel.createdAt = vanel.updatedAt = QDateTime::currentDateTimeUtc();
    return vanel;
}
