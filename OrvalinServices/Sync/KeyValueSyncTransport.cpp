#include "OrvalinServices/Sync/KeyValueSyncTransport.h"

#include "OrvalinCore/Sync/SyncCoder.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

const QString KeyValueSyncTransport::recordPrefix = QStringLiteral("vanel.record.");
const QString KeyValueSyncTransport::sequenceKey = QStringLiteral("vanel.sequence");

namespace {

// One record's value: its envelope and the sequence number of its last write.
struct Stored {
    SyncEnvelope envelope;
    qint64 seq = 0;

    static const JsonRecord<Stored>& jsonRecord()
    {
        static const JsonRecord<Stored> record = JsonRecord<Stored>()
            .field("envelope", &Stored::envelope)
            .field("seq", &Stored::seq);
        return record;
    }
};

std::optional<Stored> storedAt(const SharedKeyValueStore& store, const QString& key)
{
    const auto bytes = store.data(key);
    if (!bytes)
        return std::nullopt;
    return SyncCoder::decode<Stored>(*bytes);
}

} // namespace

KeyValueSyncTransport::KeyValueSyncTransport(std::shared_ptr<SharedKeyValueStore> store)
    : m_store(std::move(store))
{
}

QString KeyValueSyncTransport::recordKey(const QUuid& id)
{
    return recordPrefix + JsonCodec<QUuid>::text(id);
}

qint64 KeyValueSyncTransport::sequence() const
{
    const auto bytes = m_store->data(sequenceKey);
    if (!bytes)
        return 0;
    const QString text = QStringDecoder(QStringDecoder::Utf8).decode(*bytes);
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return 0;
    bool fits = false;
    const qint64 value = text.toLongLong(&fits, 10);
    return fits ? value : 0;
}

void KeyValueSyncTransport::pull(qint64 since, PullDone done)
{
    Pulled pulled;
    pulled.cursor = since;
    for (const QString& key : m_store->keys()) {
        if (!key.startsWith(recordPrefix))
            continue;
        const auto stored = storedAt(*m_store, key);
        if (!stored || stored->seq <= since)
            continue;
        pulled.records.push_back(stored->envelope);
        pulled.cursor = std::max(pulled.cursor, stored->seq);
    }
    std::stable_sort(pulled.records.begin(), pulled.records.end(),
                     [](const SyncEnvelope& a, const SyncEnvelope& b) { return a.updatedAt < b.updatedAt; });
    done(std::move(pulled));
}

void KeyValueSyncTransport::push(std::vector<SyncEnvelope> envelopes, PushDone done)
{
    Pushed pushed;
    qint64 seq = sequence();
    for (SyncEnvelope& envelope : envelopes) {
        const QString key = recordKey(envelope.id);
        const auto existing = storedAt(*m_store, key);
        if (existing && existing->envelope.revision >= envelope.revision) {
            pushed.rejected.push_back(envelope.id);
            continue;
        }
        seq += 1;
        const QUuid id = envelope.id;
        m_store->set(SyncCoder::encode(Stored{std::move(envelope), seq}), key);
        pushed.accepted.push_back(id);
    }
    m_store->set(QString::number(seq).toUtf8(), sequenceKey);
    m_store->flush();
    pushed.cursor = seq;
    done(std::move(pushed));
}
