/*
 * Turns the boards and vanels into one archive and takes an archive back in two ways:
 * importArchive adds its records to those in memory, restore replaces both lists. Either one reads
 * the archive before it touches memory, so a refused archive changes nothing. The records are
 * marked as unsaved before the writes, because a merge with a changed file would otherwise prefer
 * the disk's copy.
 */
#include "OrvalinCore/Storage/VanelRepository.h"

#include "OrvalinCore/Storage/VanelTransfer.h"

#include <algorithm>

QByteArray VanelRepository::exportArchive() const
{
    assertMainThread();
    return VanelTransfer().exportArchive(m_boards, m_vanels, now());
}

std::optional<ArchiveCounts> VanelRepository::importArchive(const QByteArray& data,
                                                            TransferError* error)
{
    assertMainThread();
    const QDateTime at = now();
    const auto read = VanelTransfer().read(data, at);
    if (const auto* refused = std::get_if<TransferError>(&read)) {
        if (error)
            *error = *refused;
        return std::nullopt;
    }
    const auto made = VanelTransfer().materialize(std::get<VanelArchive>(read), at);
    for (const Board& board : made.boards) {
        m_boards.push_back(board);
        m_unsavedBoards.insert(board.id);
    }
    for (const Vanel& vanel : made.vanels) {
        m_vanels.push_back(vanel);
        m_unsavedVanels.insert(vanel.id);
    }
    writeBoards();
    changed();
    writeVanels();
    changed();
    return ArchiveCounts{int(made.boards.size()), int(made.vanels.size())};
}

std::optional<ArchiveCounts> VanelRepository::restore(const QByteArray& data, TransferError* error)
{
    assertMainThread();
    const auto read = VanelTransfer().read(data, now());
    if (const auto* refused = std::get_if<TransferError>(&read)) {
        if (error)
            *error = *refused;
        return std::nullopt;
    }
    const VanelArchive& archive = std::get<VanelArchive>(read);
    m_boards = archive.boards;
    m_vanels = archive.vanels;
    // A deleted default does not count. With live boards A and B, neither of them the default, A
    // becomes it; with no live board, none does.
    const bool hasLiveDefault = std::any_of(m_boards.begin(), m_boards.end(), [](const Board& b) {
        return !b.deletedAt && b.isDefault;
    });
    const auto firstLive = std::find_if(m_boards.begin(), m_boards.end(),
                                        [](const Board& b) { return !b.deletedAt; });
    if (!hasLiveDefault && firstLive != m_boards.end())
        firstLive->isDefault = true;
    // The restored lists replace memory whole: another program's copy must not
    // be laid back over them.
    m_unsavedBoards.clear();
    m_unsavedVanels.clear();
    // The marks of the replaced records are gone by now, so only restored records are laid over a
    // changed file.
    for (const Board& board : m_boards)
        m_unsavedBoards.insert(board.id);
    for (const Vanel& vanel : m_vanels)
        m_unsavedVanels.insert(vanel.id);
    writeBoards();
    changed();
    writeVanels();
    changed();
    return ArchiveCounts{int(m_boards.size()), int(m_vanels.size())};
}
