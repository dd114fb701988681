#include "OrvalinCore/Models/Packs/PackMerge.h"

#include "OrvalinCore/Sync/Syncable.h"

#include <QHash>
#include <QSet>

namespace {

// The first vanel of each sourceID; later ones with the same sourceID are dropped.
QHash<QString, const Vanel*> bySource(const std::vector<Vanel>& existing)
{
    QHash<QString, const Vanel*> index;
    for (const Vanel& vanel : existing) {
        if (vanel.sourceID && !index.contains(*vanel.sourceID))
            index.insert(*vanel.sourceID, &vanel);
    }
    return index;
}

Vanel fromEntry(const Pack::Entry& entry, qint64 position, const QUuid& boardID, const Vanel* old,
                const QDateTime& now)
{
    Vanel vanel;
    vanel.id = old ? old->id : QUuid::createUuid();
    vanel.boardID = boardID;
    vanel.name = entry.name;
    vanel.iconSystemName = entry.iconSystemName;
    vanel.actionType = ActionType::insertTemplate;
    vanel.templateText = entry.templateText;
    vanel.slot = old ? old->slot : position;
    vanel.isEnabled = old ? old->isEnabled : true;
    vanel.createdAt = old ? old->createdAt : now;
    vanel.updatedAt = now;
    vanel.revision = old ? nextRevision(old->revision) : 1;
    vanel.sourceID = entry.id;
    return vanel;
}

} // namespace

std::vector<Vanel> PackMerge::vanels(const Pack& pack, const QUuid& boardID,
                                     const std::vector<Vanel>& existing, const QDateTime& now)
{
    const QHash<QString, const Vanel*> old = bySource(existing);
    std::vector<Vanel> result;
    result.reserve(pack.entries.size());
    // A pack that repeats an entry id would otherwise give two vanels that share
    // the old vanel's id; the first entry with an id is the one installed.
    QSet<QString> made;
    for (size_t position = 0; position < pack.entries.size(); ++position) {
        const Pack::Entry& entry = pack.entries[position];
        if (made.contains(entry.id))
            continue;
        made.insert(entry.id);
        result.push_back(fromEntry(entry, static_cast<qint64>(position), boardID,
                                   old.value(entry.id, nullptr), now));
    }
    return result;
}

bool PackMerge::needsUpdate(const PackSubscription& subscription, const PackSummary& catalog)
{
    return subscription.installedVersion < catalog.version;
}
