/*
 * Packs the boards, vanels and settings into one archive and takes such bytes back in two ways:
 * importArchive appends their records to the lists, while restore puts them in place of the lists.
 * Both read the bytes before touching memory, snapshot the lists, mark the new records as unsaved
 * and then write boards and vanels together. The marks must precede the write, which merges with
 * what another program left on disk and lets marked records win.
 */
#include "OrvalinCore/Repository/VanelRepository.h"

#include "OrvalinCore/ImportExport/VanelTransfer.h"

#include <algorithm>

namespace {
// The archive the bytes hold; nothing, with `error` set, when they are refused.
std::optional<VanelArchive> readArchive(const QByteArray& data, const QDateTime& at,
                                        TransferError* error)
{
    auto read = VanelTransfer().read(data, at);
    if (const auto* refused = std::get_if<TransferError>(&read)) {
        if (error)
            *error = *refused;
        return std::nullopt;
    }
    return std::get<VanelArchive>(std::move(read));
}
} // namespace

QByteArray VanelRepository::exportArchive() const
{
    assertMainThread();
    return VanelTransfer().exportArchive(m_boards, m_vanels, m_settings, now());
}

std::optional<ArchiveCounts> VanelRepository::importArchive(const QByteArray& data,
                                                            TransferError* error)
{
    assertMainThread();
    const QDateTime at = now();
    const auto archive = readArchive(data, at, error);
    if (!archive)
        return std::nullopt;
    const auto made = VanelTransfer().materialize(*archive, at);
    // Taken before the loops, so that an import too large for the files can be taken out of memory
    // again together with its unsaved marks.
    Lists before = lists();
    for (const Board& board : made.boards) {
        m_boards.push_back(board);
        m_unsavedBoards.changed(board.id);
    }
    for (const Vanel& vanel : made.vanels) {
        m_vanels.edit().push_back(vanel);
        m_unsavedVanels.changed(vanel.id);
    }
    if (const auto failed = undoneIfTooLarge(std::move(before), writeBoardsAndVanels())) {
        if (error)
            *error = TransferError::notSaved(*failed);
        return std::nullopt;
    }
    return ArchiveCounts{int(made.boards.size()), int(made.vanels.size())};
}

std::optional<ArchiveCounts> VanelRepository::restore(const QByteArray& data, TransferError* error)
{
    assertMainThread();
    const auto read = readArchive(data, now(), error);
    if (!read)
        return std::nullopt;
    const VanelArchive& archive = *read;
    Lists before = lists();
    // The restored lists replace memory whole: what they replace must not come
    // back from another program's copy of the files.
    m_unsavedBoards.eraseIf(m_boards, [](const Board&) { return true; });
    m_unsavedVanels.eraseIf(m_vanels.edit(), [](const Vanel&) { return true; });
    m_boards = archive.boards;
    m_vanels = archive.vanels;
    // A default board that is marked deleted does not count. With a deleted default A followed by
    // live B and C, B becomes the default; with no live board at all, none is chosen.
    const bool hasLiveDefault = std::any_of(m_boards.begin(), m_boards.end(), [](const Board& b) {
        return !b.deletedAt && b.isDefault;
    });
    const auto firstLive = std::find_if(m_boards.begin(), m_boards.end(),
                                        [](const Board& b) { return !b.deletedAt; });
    if (!hasLiveDefault && firstLive != m_boards.end())
        firstLive->isDefault = true;
    for (const Board& board : m_boards)
        m_unsavedBoards.changed(board.id);
    for (const Vanel& vanel : m_vanels)
        m_unsavedVanels.changed(vanel.id);
    // The lists are written first: a backup too large to store changes nothing.
    WriteFailure failure = undoneIfTooLarge(std::move(before), writeBoardsAndVanels());
    // An empty `failure` also differs from wouldBeTooLarge, so the settings follow both a
    // successful write and a failure that left the restored lists in memory. When the lists were
    // undone, the current settings stay as well.
    if (archive.settings && failure != StoreFileError::wouldBeTooLarge) {
        Settings restored = *archive.settings;
        restored.hasCompletedOnboarding = true;
        // The sync folder is a path on this computer, not the backed-up one's.
        restored.syncFolder = m_settings.syncFolder;
        m_settings = restored;
        // The settings are written whatever `failure` holds; the test only keeps an earlier
        // failure of the lists from being replaced.
        if (const auto settingsFailure = writeSettings(); !failure)
            failure = settingsFailure;
    }
    if (failure) {
        if (error)
            *error = TransferError::notSaved(*failure);
        return std::nullopt;
    }
    return ArchiveCounts{int(m_boards.size()), int(m_vanels.size())};
}
