#include "OrvalinServices/Sync/KeyValueSyncTransport.h"

#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinCore/Sync/SyncCoder.h"

#include <QCoreApplication>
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
    if (stored) {
        stored->envelope.clock = stored->clock;
        return stored;
    }
    // Another tool can leave the number or the clock beside an envelope
    // unreadable: the envelope is still the record, without its clock. Set
    // aside, it would be taken on its retry and then written over.
    const auto value = JsonValue::parse(bytes);
    const JsonValue* envelope = value ? value->member(u"envelope") : nullptr;
    if (!envelope || !envelope->isObject())
        return std::nullopt;
    auto read = SyncEnvelope::decode(JsonWriter::write(*envelope, JsonWriter::compact()));
    if (!read)
        return std::nullopt;
    return Stored{std::move(*read), 0, {}};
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
    return fits ? std::min(value, maximumSequence) : maximumSequence;
}

QString KeyValueSyncTransport::counterAtItsEndMessage()
{
    //: Status line: the sync folder's count of changes cannot go higher
    return QCoreApplication::translate("KeyValueSyncTransport",
                                       "Your sync folder has counted as many changes as it can. Choose a new, empty "
                                       "sync folder in Settings to go on syncing.");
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
    std::vector<SyncEnvelope*> taken;
    for (SyncEnvelope& envelope : envelopes) {
        const auto existing = storedAt(*m_store, recordKey(envelope.id));
        if (existing && existing->envelope.revision >= envelope.revision)
            pushed.rejected.push_back(envelope.id);
        else
            taken.push_back(&envelope);
    }
    // Numbering on from 1 would hide every later write from an earlier
    // version whose cursor is high: nothing is written instead.
    qint64 seq = sequence();
    if (qint64(taken.size()) > maximumSequence - seq)
        return done(SyncFailure::ofRoute(counterAtItsEndMessage()));
    for (SyncEnvelope* envelope : taken) {
        ++seq;
        const QUuid id = envelope->id;
        SyncClock clock = envelope->clock;
        m_store->set(SyncCoder::encode(Stored{std::move(*envelope), seq, std::move(clock)}), recordKey(id));
        pushed.accepted.push_back(id);
    }
    m_store->set(QString::number(seq).toUtf8(), sequenceKey);
    m_store->flush();
    done(std::move(pushed));
}
