#include "OrvalinCore/Sync/SyncLedger.h"

#include <algorithm>
#include <vector>

namespace {

// The map as one flat array alternating id and version, the form the ledger
// files have always had. Written in id order so that equal ledgers write equal
// files; a later pair with the same id wins when reading.
struct AgreedVersionsCodec {
    static bool read(const JsonElement& e, SyncVersions& out)
    {
        if (!e.isArray())
            return false;
        const std::vector<JsonElement> items = e.elements();
        if (items.size() % 2 != 0)
            return false;
        SyncVersions versions;
        for (size_t i = 0; i < items.size(); i += 2) {
            QUuid id;
            QString version;
            if (!JsonCodec<QUuid>::read(items[i], id)
                || !JsonCodec<QString>::read(items[i + 1], version))
                return false;
            versions.insert(id, version);
        }
        out = std::move(versions);
        return true;
    }

    static void write(JsonWriter& w, const SyncVersions& versions)
    {
        std::vector<std::pair<QString, QString>> pairs;
        pairs.reserve(versions.size());
        for (auto it = versions.cbegin(); it != versions.cend(); ++it)
            pairs.emplace_back(JsonCodec<QUuid>::text(it.key()), it.value());
        std::sort(pairs.begin(), pairs.end());
        w.beginArray();
        for (const auto& [id, version] : pairs) {
            w.value(id);
            w.value(version);
        }
        w.endArray();
    }
};

} // namespace

std::optional<QString> versionIn(const SyncVersions& versions, const QUuid& id)
{
    const auto it = versions.constFind(id);
    if (it == versions.cend())
        return std::nullopt;
    return *it;
}

std::optional<QString> SyncLedger::version(const QUuid& id) const
{
    return versionIn(agreed, id);
}

void SyncLedger::agree(const QUuid& id, const QString& version)
{
    agreed.insert(id, version);
}

void SyncLedger::forget(const QUuid& id)
{
    agreed.remove(id);
}

const JsonRecord<SyncLedger>& SyncLedger::jsonRecord()
{
    static const JsonRecord<SyncLedger> record = JsonRecord<SyncLedger>()
        .field<SyncVersions, AgreedVersionsCodec>("agreed", &SyncLedger::agreed)
        .field("cursor", &SyncLedger::cursor);
    return record;
}
