/*
 * Finds sets of duplicate vanels, leaves out those the user chose to keep, and puts the rest on a
 * page of the shared conflict model. checkAndAsk() fills the page and installs the two answer
 * handlers, each with its own copy of the sets. One answer removes the extra copies, the other
 * stores the sets' signatures so that later checks skip them, and both take the page down through
 * closePage().
 */
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"

#include "OrvalinCore/Repository/VanelRepository.h"

#include <QSettings>

TwinVanelsWindowController::TwinVanelsWindowController(VanelRepository& repository, ConflictModel& questions,
                                                       std::function<void()> show, std::function<void()> hide,
                                                       QSettings& defaults)
    : m_repository(repository)
    , m_questions(questions)
    , m_show(std::move(show))
    , m_hide(std::move(hide))
    , m_defaults(defaults)
{
}

void TwinVanelsWindowController::checkAndAsk()
{
    const QStringList kept = keptSignatures();
    std::vector<TwinSet> sets;
    for (TwinSet& set : m_repository.twinVanels()) {
        if (!kept.contains(set.signature()))
            sets.push_back(std::move(set));
    }
    if (sets.empty()) {
        closePage();
        return;
    }
    m_questions.setTwins(ConflictModel::Twins{rowsFor(sets)});
    m_questions.setPage(0);
    // The answers act on the sets asked about, even when the store changed since.
    m_questions.onRemoveTwins = [this, alive = std::weak_ptr<int>(m_alive), sets] {
        if (!alive.lock())
            return;
        std::optional<StoreFileError> failure;
        m_repository.removeExtraCopies(sets, &failure);
        closePage();
        if (onChanged)
            onChanged();
        if (failure && onWriteFailed)
            onWriteFailed(message(*failure));
    };
    m_questions.onKeepTwins = [this, alive = std::weak_ptr<int>(m_alive), sets, kept] {
        if (!alive.lock())
            return;
        // Starts from the signatures read when the question was asked and adds a set's signature
        // only if it is not in the list yet.
        QStringList all = kept;
        for (const TwinSet& set : sets) {
            if (!all.contains(set.signature()))
                all.append(set.signature());
        }
        m_defaults.setValue(keptKey, all);
        closePage();
    };
    if (m_show)
        m_show();
}

QStringList TwinVanelsWindowController::keptSignatures() const
{
    return m_defaults.value(keptKey).toStringList();
}

std::vector<ConflictModel::Twins::Row> TwinVanelsWindowController::rowsFor(const std::vector<TwinSet>& sets) const
{
    // A board name helps to tell rows apart only with two boards or more; with a single one it is
    // left out.
    const bool namesBoards = m_repository.allBoards().size() >= 2;
    std::vector<ConflictModel::Twins::Row> rows;
    for (const TwinSet& set : sets) {
        std::optional<QString> flower;
        if (namesBoards) {
            if (const auto board = m_repository.board(set.keep.boardID))
                flower = board->name;
        }
        // The count includes the kept vanel: two extras give 3.
        rows.push_back({set.keep.id, set.keep.name, set.keep.iconSystemName, qint64(set.extras.size()) + 1, flower});
    }
    return rows;
}

void TwinVanelsWindowController::closePage()
{
    // Without a twin page nothing is hidden, so a check that finds no twins leaves a window opened
    // for sync conflicts alone.
    if (!m_questions.twins())
        return;
    m_questions.setTwins(std::nullopt);
    m_questions.setPage(0);
    if (m_questions.pageCount() == 0 && m_hide)
        m_hide();
}
