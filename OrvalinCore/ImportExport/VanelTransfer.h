#pragma once

#include "OrvalinCore/ImportExport/TransferError.h"
#include "OrvalinCore/ImportExport/VanelArchive.h"
#include "OrvalinCore/Storage/JSONFileStore.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <variant>

// Writes and reads the backup document. Holds no state: any thread may use it.
class VanelTransfer {
public:
    struct Materialized {
        std::vector<Board> boards;
        std::vector<Vanel> vanels;
    };

    // A backup is held whole in memory. It may be larger than the store file it
    // came from, since its records are indented one level deeper.
    static constexpr qsizetype maximumSize = 2 * JSONFileStore::maximumFileSize;

    // Deleted boards and vanels are left out.
    QByteArray exportArchive(const std::vector<Board>& boards, const std::vector<Vanel>& vanels,
                             const std::optional<Settings>& settings, const QDateTime& now) const;
    std::variant<VanelArchive, TransferError> read(const QByteArray& data, const QDateTime& now) const;
    // Fresh records for adding beside existing ones: new ids, groups and boards
    // followed; vanels whose board the archive lacks are dropped.
    Materialized materialize(const VanelArchive& archive, const QDateTime& now) const;
};
