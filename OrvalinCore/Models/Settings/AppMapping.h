#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// Binds an app, by its identifier, to the board the flower shows while that app
// is in front. Mappings stay on this computer.
struct AppMapping {
    QUuid id;
    QString bundleID;
    QString applicationName;
    QUuid boardID;
    QDateTime updatedAt;

    bool operator==(const AppMapping&) const = default;

    // The first mapping for exactly this app identifier (case-sensitive).
    static std::optional<AppMapping> forApp(const std::vector<AppMapping>& mappings,
                                            const QString& bundleID);

    static const JsonRecord<AppMapping>& jsonRecord();
};
