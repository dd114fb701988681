#pragma once

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/JsonRecord.h"
#include "OrvalinCore/Sync/SyncClock.h"
#include "OrvalinCore/Sync/SyncCoder.h"
#include "OrvalinCore/Sync/SyncSealing.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// One record on the sync wire: its bookkeeping in the clear, its content as one
// sealed text, and the sealer's version tag of that content.
struct SyncEnvelope {
    // "board", "vanel", "settings", "subscription" or "usage": which pass handles it.
    QString kind;
    QUuid id;
    qint64 revision = 0;
    QDateTime updatedAt;
    bool isDeleted = false;
    QString sealed;
    QString version;
    // Which computers changed the record, on the route that keeps it (the sync
    // folder); no part of the envelope's own JSON.
    SyncClock clock;

    bool operator==(const SyncEnvelope&) const = default;

    // "kind" and "id" must be there: without them the record cannot be told
    // apart from any other. Every other key may be absent or null and then
    // takes its default (the moment of reading, to the whole second, for
    // `updatedAt`); a present value of the wrong type, or a date in any but
    // the sync coder's form, fails the whole read.
    static std::optional<SyncEnvelope> read(const JsonElement& element,
                                            const Clock& clock = Clock::system());
    static std::optional<SyncEnvelope> decode(const QByteArray& bytes,
                                              const Clock& clock = Clock::system());
    // All seven keys, always, in the sync coder's form.
    void write(JsonWriter& writer) const;
    QByteArray encoded() const;

    // Seals the record's JSON; a failing sealer abandons the envelope.
    template <Syncable R>
    static SyncSealingResult<SyncEnvelope> seal(const QString& kind, const R& record,
                                                const SyncSealing& sealing)
    {
        const QByteArray plain = SyncCoder::encode(record);
        SyncSealingResult<QString> box = sealing.seal(plain);
        if (!box.ok())
            return *box.error();
        return SyncEnvelope{kind, record.id, record.revision, record.updatedAt,
                            isTombstone(record), std::move(box.value()), sealing.version(plain)};
    }

    // The record inside, or nothing when the opened bytes do not read as an R.
    // The clear fields are not compared with the record.
    template <class R>
    SyncSealingResult<std::optional<R>> open(const SyncSealing& sealing) const
    {
        const SyncSealingResult<QByteArray> plain = sealing.open(sealed);
        if (!plain.ok())
            return *plain.error();
        return SyncCoder::decode<R>(plain.value());
    }

    // The record inside, only when it is the one this envelope says it carries:
    // an R with the envelope's id whose content has the envelope's version. A
    // route that holds no key could otherwise hand an old box of one record in
    // the envelope of another. Nothing when it opens but is not that record.
    template <Syncable R>
    SyncSealingResult<std::optional<R>> openBound(const SyncSealing& sealing) const
    {
        const SyncSealingResult<QByteArray> plain = sealing.open(sealed);
        if (!plain.ok())
            return *plain.error();
        std::optional<R> record = SyncCoder::decode<R>(plain.value());
        if (!record || record->id != id || sealing.version(plain.value()) != version)
            return std::optional<R>();
        return record;
    }

private:
    static const JsonRecord<SyncEnvelope>& fields();
};

// Arrays of envelopes read each one with the lenient rules above.
template <>
struct JsonCodec<SyncEnvelope> {
    static bool read(const JsonElement& e, SyncEnvelope& out);
    static void write(JsonWriter& w, const SyncEnvelope& v) { v.write(w); }
};
