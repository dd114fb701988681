#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// The app that was in front when the ring opened, so that a vanel chosen later
// runs against it and not against whatever is in front by then.
struct ExecutionContext {
    // The app's identifier (its desktop entry id here).
    std::optional<QString> targetBundleID;
    std::optional<QString> targetAppName;
    std::optional<qint32> targetPID;
    // The selection read when the ring opened; a run that needs the selection
    // uses it when not empty and captures afresh otherwise.
    std::optional<QString> peekedSelection;
    QDateTime capturedAt;

    bool operator==(const ExecutionContext&) const = default;
};
