/*
 * Finds vanels that repeat one another and deletes the surplus. twinVanels groups the live vanels
 * that are not groups by TwinKey and sorts each group with keptBefore, so that its front is the
 * one to keep. removeExtraCopies takes such sets back later, looks each vanel up again by id and
 * deletes an extra only while its stored key still equals that of the stored kept vanel.
 */
#include "OrvalinCore/Repository/TwinVanels.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <tuple>

namespace {
QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Canonically equivalent texts give one key; letter case is kept.
struct TwinKey {
    QUuid board;
    std::optional<QUuid> group;
    QString name;
    QString kind;
    QString words;

    // Outer whitespace does not count, so " Mail" and "Mail" match; a vanel without a group
    // matches only others without one.
    explicit TwinKey(const Vanel& vanel)
        : board(vanel.boardID), group(vanel.groupID),
          name(UnicodeText::canonical(vanel.name.trimmed())), kind(vanel.actionType.rawValue()),
          words(UnicodeText::canonical(vanel.templateText.trimmed()))
    {
    }

    bool operator<(const TwinKey& other) const
    {
        return std::tie(board, group, name, kind, words)
               < std::tie(other.board, other.group, other.name, other.kind, other.words);
    }
    // Compares the same five members as operator<, so the grouping and the later recheck agree on
    // what a twin is.
    bool operator==(const TwinKey& other) const = default;
};

// Oldest first; then the lowest slot; then the smallest id text.
bool keptBefore(const Vanel& a, const Vanel& b)
{
    return std::make_tuple(a.createdAt, a.slot, idText(a.id))
           < std::make_tuple(b.createdAt, b.slot, idText(b.id));
}
} // namespace

QString TwinSet::signature() const
{
    QStringList ids{idText(keep.id)};
    for (const Vanel& extra : extras)
        ids.append(idText(extra.id));
    // Sorted, so the text stays the same when another vanel of the set becomes the kept one.
    ids.sort();
    return ids.join(u',');
}

std::vector<TwinSet> VanelRepository::twinVanels() const
{
    assertMainThread();
    std::map<TwinKey, std::vector<Vanel>> groups;
    // The map runs in key order; this list holds the order in which keys are met, which the final
    // stable sort leaves standing where slot and name tie.
    std::vector<TwinKey> firstSeen;
    for (const Vanel& vanel : m_vanels) {
        if (vanel.deletedAt || vanel.isGroup())
            continue;
        auto& copies = groups[TwinKey(vanel)];
        if (copies.empty())
            firstSeen.push_back(TwinKey(vanel));
        copies.push_back(vanel);
    }
    std::vector<TwinSet> sets;
    for (const TwinKey& key : firstSeen) {
        std::vector<Vanel> copies = groups[key];
        if (copies.size() < 2)
            continue;
        std::stable_sort(copies.begin(), copies.end(), keptBefore);
        sets.push_back({copies.front(), {copies.begin() + 1, copies.end()}});
    }
    std::stable_sort(sets.begin(), sets.end(), [](const TwinSet& a, const TwinSet& b) {
        return std::tie(a.keep.slot, a.keep.name) < std::tie(b.keep.slot, b.keep.name);
    });
    return sets;
}

// The sets may be old: an extra edited since the question was asked, or whose
// kept copy was edited or deleted since, is left alone so that no text is lost.
int VanelRepository::removeExtraCopies(const std::vector<TwinSet>& sets, WriteFailure* failure)
{
    assertMainThread();
    // Cleared first, because the loop below stores a failure only while none is set.
    report(failure, std::nullopt);
    int removed = 0;
    for (const TwinSet& set : sets) {
        const std::optional<Vanel> kept = vanel(set.keep.id);
        if (!kept || kept->deletedAt)
            continue;
        for (const Vanel& extra : set.extras) {
            const std::optional<Vanel> stored = vanel(extra.id);
            if (!stored || stored->deletedAt)
                continue;
            if (!(TwinKey(*stored) == TwinKey(*kept)))
                continue;
            // The first failure is the one reported; the remaining extras are still tried.
            if (auto failed = deleteVanel(extra.id); failed && failure && !*failure)
                *failure = failed;
            removed += 1;
        }
    }
    return removed;
}
