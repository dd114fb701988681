#pragma once

#include "OrvalinCore/Models/Vanels/ActionType.h"
#include "OrvalinCore/Models/Vanels/LinkedDocument.h"

#include <QString>
#include <QUuid>

#include <optional>

// The values the editor hands over when the user saves a vanel.
struct VanelEdit {
    QString name;
    QString icon;
    QString templateText;
    ActionType actionType;
    std::optional<LinkedDocument> linkedDocument;
    std::optional<QUuid> groupID;
    bool pressesReturn = false;

    bool operator==(const VanelEdit&) const = default;
};
