// Envelopes and records from the sync routes, written by another device or
// another version: an envelope or record that reads writes back the same.
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Sync/SharedUsage.h"
#include "OrvalinCore/Sync/SyncEnvelope.h"
#include "OrvalinCore/Sync/SyncedSettings.h"
#include "OrvalinCore/Sync/SyncedSubscription.h"
#include "fuzz/FixedClock.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/StableEncoding.h"

namespace {

template <class T>
void checkRecord(const QByteArray& bytes)
{
    // The sync routes take only UTC dates, on reading and on reading back.
    const JsonCodec<QDateTime>::UtcOnlyScope utcOnly;
    checkStableEncoding(SyncCoder::decode<T>(bytes), "a synced record writes back as it reads", JsonWriter::compact());
}

void checkEnvelope(const QByteArray& bytes)
{
    static const FixedClock clock;
    const auto envelope = SyncEnvelope::decode(bytes, clock);
    if (!envelope)
        return;
    const QByteArray written = envelope->encoded();
    const auto again = SyncEnvelope::decode(written, clock);
    fuzzCheck(again.has_value(), "an envelope reads back", written);
    fuzzCheck(again->encoded() == written, "an envelope writes back the same", written);
}

const std::array<void (*)(const QByteArray&), 6> kinds{
    checkEnvelope, checkRecord<Vanel>, checkRecord<Board>, checkRecord<SyncedSettings>,
    checkRecord<SharedUsage>, checkRecord<SyncedSubscription>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto check = kinds[input.choose(kinds.size())];
    check(input.rest());
    return 0;
}
