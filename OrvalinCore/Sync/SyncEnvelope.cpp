/*
 * Turns one envelope into JSON and back through a single field table, so reading and writing agree
 * on the keys. Raw bytes are parsed by `decode` and handed to `read`, which envelopes inside
 * arrays reach through the codec.
 */
#include "OrvalinCore/Sync/SyncEnvelope.h"

#include "OrvalinCore/Support/IsoDate.h"

const JsonRecord<SyncEnvelope>& SyncEnvelope::fields()
{
    using Presence = JsonRecord<SyncEnvelope>::Presence;
    static const JsonRecord<SyncEnvelope> record = JsonRecord<SyncEnvelope>()
        .field("kind", &SyncEnvelope::kind)
        .field("id", &SyncEnvelope::id)
        .field("revision", &SyncEnvelope::revision, Presence::defaulted)
        .field("updatedAt", &SyncEnvelope::updatedAt, Presence::defaulted)
        .field("isDeleted", &SyncEnvelope::isDeleted, Presence::defaulted)
        .field("sealed", &SyncEnvelope::sealed, Presence::defaulted)
        .field("version", &SyncEnvelope::version, Presence::defaulted);
    return record;
}

std::optional<SyncEnvelope> SyncEnvelope::read(const JsonElement& element, const Clock& clock)
{
    // Needs its name: an unnamed temporary would end on this line, before the dates are read.
    const JsonCodec<QDateTime>::UtcOnlyScope utcOnly;
    SyncEnvelope envelope;
    // The written form keeps whole seconds: a default must read back equal.
    envelope.updatedAt = IsoDate::wholeSeconds(clock.now());
    if (!fields().read(element, envelope))
        return std::nullopt;
    return envelope;
}

std::optional<SyncEnvelope> SyncEnvelope::decode(const QByteArray& bytes, const Clock& clock)
{
    const auto document = JsonDocument::parse(bytes);
    if (!document)
        return std::nullopt;
    return read(document->root(), clock);
}

void SyncEnvelope::write(JsonWriter& writer) const
{
    fields().write(writer, *this);
}

QByteArray SyncEnvelope::encoded() const
{
    return SyncCoder::encode(*this);
}

bool JsonCodec<SyncEnvelope>::read(const JsonElement& e, SyncEnvelope& out)
{
    // Reads into a separate envelope, so `out` keeps its old value on failure. No clock is passed,
    // so a missing `updatedAt` takes the system's time.
    auto envelope = SyncEnvelope::read(e);
    if (!envelope)
        return false;
    out = std::move(*envelope);
    return true;
}
