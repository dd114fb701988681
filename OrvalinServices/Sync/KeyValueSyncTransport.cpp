#include "OrvalinServices/Sync/KeyValueSyncTransport.h"

#include "OrvalinCore/Sync/SyncCoder.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

const QString KeyValueSyncTransport::recordPrefix = QStringLiteral("vanel.record.");
const QString KeyValueSyncTransport::sequenceKey = QStringLiteral("vanel.sequence");

namespace {

// One record's value: its envelope, the sequence number of its last write
// (kept for the app's earlier versions, which pull by it) and the record's
// clock.
struct Stored {
    SyncEnvelope envelope;
    qint64 seq = 0;
    SyncClock clock;

    static const JsonRecord<Stored>& jsonRecord()
    {
        using Presence = JsonRecord<Stored>::Presence;
        static const JsonRecord<Stored> record = JsonRecord<Stored>()
            .field("envelope", &Stored::envelope)
            .field("seq", &Stored::seq)
            .field("clock", &Stored::clock, Presence::defaulted);
        return record;
    }
};

std::optional<Stored> storedIn(const QByteArray& bytes)
{
    auto stored = SyncCoder::decode<Stored>(bytes);
    if (stored)
        stored->envelope.clock = stored->clock;
    return stored;
}

std::optional<Stored> storedAt(const SharedKeyValueStore& store, const QString& key)
{
    const auto bytes = store.data(key);
    if (!bytes)
        return std::nullopt;
    return storedIn(*bytes);
}

// What can be told of a value that is no record: the id its key names, and the
// envelope inside as it stands when there is one.
SyncSetAside unreadAt(const QString& key, const QByteArray& bytes)
{
    SyncSetAside unread;
    unread.id = JsonCodec<QUuid>::parse(QStringView(key).mid(KeyValueSyncTransport::recordPrefix.size()));
    unread.raw = bytes;
    if (const auto value = JsonValue::parse(bytes)) {
        if (const JsonValue* envelope = value->member(u"envelope"); envelope && envelope->isObject()) {
            unread.raw = JsonWriter::write(*envelope, JsonWriter::compact());
            unread.kind = envelope->stringMember(u"kind").value_or(QString());
        }
    }
    return unread;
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
    static const QRegularExpression integer(QStringLiteral("^\\+?[0-9]+$"));
    if (!integer.match(text).hasMatch())
        return 0;
    bool fits = false;
    const qint64 value = text.toLongLong(&fits, 10);
    return fits && value <= maximumSequence ? value : 0;
}

void KeyValueSyncTransport::pull(qint64, PullDone done)
{
    Pulled pulled;
    for (const QString& key : m_store->keys()) {
        if (!key.startsWith(recordPrefix))
            continue;
        const auto bytes = m_store->data(key);
        if (!bytes)
            continue;
        // A value under another record's key could shadow that record.
        auto stored = storedIn(*bytes);
        if (stored && recordKey(stored->envelope.id) == key)
            pulled.records.push_back(std::move(stored->envelope));
        else
            pulled.unread.push_back(unreadAt(key, *bytes));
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
        seq = std::min(seq + 1, maximumSequence);
        const QUuid id = envelope.id;
        SyncClock clock = envelope.clock;
        m_store->set(SyncCoder::encode(Stored{std::move(envelope), seq, std::move(clock)}), key);
        pushed.accepted.push_back(id);
    }
    m_store->set(QString::number(seq).toUtf8(), sequenceKey);
    m_store->flush();
    done(std::move(pushed));
}
