#pragma once

#include "OrvalinCore/Models/Settings/AppReach.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// A named set of vanels: those whose boardID is this board's id.
struct Board {
    QUuid id;
    QString name;
    QString iconSystemName;
    qint64 sortOrder = 0;
    bool isDefault = false;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;
    qint64 revision = 0;
    // The prompt pack the board was installed from; absent on the user's own boards.
    std::optional<QString> packID;
    std::optional<bool> showsOnlyItsVanels;
    std::optional<bool> showsInEveryApp;

    bool isManaged() const { return packID.has_value(); }
    AppReach reach() const;
    // Stores a reach in the two option fields.
    void setReach(AppReach reach);

    // Field by field, canonically equivalent texts being equal.
    bool operator==(const Board& other) const { return jsonRecord().equal(*this, other); }

    static const JsonRecord<Board>& jsonRecord();
};
