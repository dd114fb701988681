#pragma once

#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>

#include <optional>
#include <vector>

// What an archive operation added or now holds.
struct ArchiveCounts {
    int boards = 0;
    int vanels = 0;

    bool operator==(const ArchiveCounts&) const = default;
};

// The backup document: the live boards and vanels of a store, and its settings.
struct VanelArchive {
    // The format export writes and the newest that reading accepts.
    static constexpr qint64 currentVersion = 2;
    static const QString suggestedFileName;

    // Archives written before the format was numbered say nothing.
    qint64 version = 1;
    QDateTime exportedAt;
    std::vector<Board> boards;
    std::vector<Vanel> vanels;
    std::optional<Settings> settings;

    bool operator==(const VanelArchive&) const = default;

    static const JsonRecord<VanelArchive>& jsonRecord();
};
