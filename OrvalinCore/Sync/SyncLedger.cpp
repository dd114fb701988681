/*
 * Keeps what this device and one route agreed on for each record, and maps it to and from JSON.
 * Four maps and a set share the record id as key; the entry in `agreed` is what makes an
 * agreement, while revision and clock only add to it. Agreeing on a new version moves the former
 * one into a short list, from which a later pass can tell that a route is handing back an old
 * write.
 */
#include "OrvalinCore/Sync/SyncLedger.h"

#include <algorithm>
#include <vector>

namespace {

// A map by record id as one flat array alternating id and value, the form the
// ledger files have always had for versions. Written in id order so that equal
// ledgers write equal files; a later pair with the same id wins when reading.
template <class T>
struct ByIdCodec {
    static bool read(const JsonElement& e, QHash<QUuid, T>& out)
    {
        if (!e.isArray())
            return false;
        const std::vector<JsonElement> items = e.elements();
        // An odd count such as [id, value, id] leaves an id without its value, so the whole read
        // fails.
        if (items.size() % 2 != 0)
            return false;
        // Filled apart from `out`, which stays as it was when a later pair cannot be read.
        QHash<QUuid, T> values;
        for (size_t i = 0; i < items.size(); i += 2) {
            QUuid id;
            T value{};
            if (!JsonCodec<QUuid>::read(items[i], id) || !JsonCodec<T>::read(items[i + 1], value))
                return false;
            values.insert(id, std::move(value));
        }
        out = std::move(values);
        return true;
    }

    static void write(JsonWriter& w, const QHash<QUuid, T>& values)
    {
        std::vector<std::pair<QString, const T*>> pairs;
        pairs.reserve(values.size());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            pairs.emplace_back(JsonCodec<QUuid>::text(it.key()), &it.value());
        // Compares the id texts alone; they are unique as hash keys, so the order never depends on
        // the value pointers.
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        w.beginArray();
        for (const auto& [id, value] : pairs) {
            w.value(id);
            JsonCodec<T>::write(w, *value);
        }
        w.endArray();
    }
};

// A set of record ids as an array, in id order so that equal ledgers write equal files.
struct IdSetCodec {
    static bool read(const JsonElement& e, QSet<QUuid>& out)
    {
        std::vector<QUuid> ids;
        if (!JsonCodec<std::vector<QUuid>>::read(e, ids))
            return false;
        out = QSet<QUuid>(ids.begin(), ids.end());
        return true;
    }

    static void write(JsonWriter& w, const QSet<QUuid>& ids)
    {
        std::vector<QString> texts;
        for (const QUuid& id : ids)
            texts.push_back(JsonCodec<QUuid>::text(id));
        std::sort(texts.begin(), texts.end());
        w.beginArray();
        for (const QString& text : texts)
            w.value(text);
        w.endArray();
    }
};

} // namespace

std::optional<QString> versionIn(const SyncVersions& versions, const QUuid& id)
{
    // A plain `value()` would give an empty text for an unknown id, which the three-way decision
    // would take for a version.
    const auto it = versions.constFind(id);
    if (it == versions.cend())
        return std::nullopt;
    return *it;
}

const JsonRecord<SyncSetAside>& SyncSetAside::jsonRecord()
{
    using Presence = JsonRecord<SyncSetAside>::Presence;
    static const JsonRecord<SyncSetAside> record = JsonRecord<SyncSetAside>()
        .field("kind", &SyncSetAside::kind, Presence::defaulted)
        .field("id", &SyncSetAside::id)
        .field("raw", &SyncSetAside::raw, Presence::defaulted);
    return record;
}

std::optional<QString> SyncLedger::version(const QUuid& id) const
{
    return versionIn(agreed, id);
}

std::optional<SyncAgreement> SyncLedger::agreement(const QUuid& id) const
{
    // Without an agreed version there is no agreement, even if a revision or clock is stored for
    // the id.
    const auto found = agreed.constFind(id);
    if (found == agreed.cend())
        return std::nullopt;
    const auto revision = revisions.constFind(id);
    return SyncAgreement{*found, revision == revisions.cend() ? std::nullopt : std::optional(*revision),
                         clocks.value(id)};
}

void SyncLedger::agree(const QUuid& id, const QString& version)
{
    agree(id, SyncAgreement{version, std::nullopt, {}});
}

void SyncLedger::agree(const QUuid& id, const SyncAgreement& agreement)
{
    const auto before = version(id);
    // Replaced before the old version is noted, because `noteEarlier` skips the version currently
    // agreed. Going from A to B, A would otherwise still count as current and be lost from the
    // list.
    agreed.insert(id, agreement.version);
    metApart.remove(id);
    if (before && *before != agreement.version)
        noteEarlier(id, *before);
    // An unknown revision clears the stored one, so that the new version is never paired with the
    // old version's revision.
    if (agreement.revision)
        revisions.insert(id, *agreement.revision);
    else
        revisions.remove(id);
    if (agreement.clock.isEmpty())
        clocks.remove(id);
    else
        clocks.insert(id, agreement.clock);
}

void SyncLedger::noteEarlier(const QUuid& id, const QString& version)
{
    if (agreed.value(id) == version)
        return;
    std::vector<QString>& versions = earlier[id];
    // A version noted again moves to the newest end instead of appearing twice: [A, B] with A
    // becomes [B, A].
    std::erase(versions, version);
    versions.push_back(version);
    // With 9 versions and a limit of 8 the range covers just the first, the oldest.
    if (versions.size() > maximumEarlier)
        versions.erase(versions.begin(), versions.end() - qsizetype(maximumEarlier));
}

bool SyncLedger::held(const QUuid& id, const QString& version) const
{
    // For an unknown id `value()` is an empty text, so an empty version would match; `contains`
    // tells the two apart.
    if (agreed.value(id) == version)
        return agreed.contains(id);
    const auto found = earlier.constFind(id);
    return found != earlier.cend() && std::find(found->begin(), found->end(), version) != found->end();
}

void SyncLedger::restore(const QUuid& id, const SyncLedger& before)
{
    // Clears first, so that entries `before` lacks do not survive. `before` must be another
    // ledger, or its own entries would be gone before they are copied.
    forget(id);
    if (const auto agreement = before.agreement(id)) {
        agreed.insert(id, agreement->version);
        if (agreement->revision)
            revisions.insert(id, *agreement->revision);
        if (!agreement->clock.isEmpty())
            clocks.insert(id, agreement->clock);
    }
    if (const auto found = before.earlier.constFind(id); found != before.earlier.cend())
        earlier.insert(id, *found);
    if (before.metApart.contains(id))
        metApart.insert(id);
}

void SyncLedger::forget(const QUuid& id)
{
    agreed.remove(id);
    revisions.remove(id);
    clocks.remove(id);
    earlier.remove(id);
    metApart.remove(id);
}

const JsonRecord<SyncLedger>& SyncLedger::jsonRecord()
{
    using Presence = JsonRecord<SyncLedger>::Presence;
    // The maps and the id set name their codecs here, which gives them their sorted flat arrays in
    // the file.
    static const JsonRecord<SyncLedger> record = JsonRecord<SyncLedger>()
        .field<SyncVersions, ByIdCodec<QString>>("agreed", &SyncLedger::agreed)
        .field<QHash<QUuid, qint64>, ByIdCodec<qint64>>("revisions", &SyncLedger::revisions, Presence::defaulted)
        .field<QHash<QUuid, SyncClock>, ByIdCodec<SyncClock>>("clocks", &SyncLedger::clocks, Presence::defaulted)
        .field<QHash<QUuid, std::vector<QString>>, ByIdCodec<std::vector<QString>>>("earlier", &SyncLedger::earlier,
                                                                                    Presence::defaulted)
        .field<QSet<QUuid>, IdSetCodec>("metApart", &SyncLedger::metApart, Presence::defaulted)
        .field("cursor", &SyncLedger::cursor)
        .field("keyCheck", &SyncLedger::keyCheck)
        .field("computer", &SyncLedger::computer)
        .field("setAside", &SyncLedger::setAside, Presence::defaulted);
    return record;
}
