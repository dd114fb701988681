#pragma once

#include "OrvalinCore/Support/JsonCodec.h"

#include <QUuid>

#include <map>

// How many changes each computer made to one record, as far as the computer
// that wrote it knew. Where no server decides which write came last, this
// tells a later change from a stale copy and from a change made apart. An empty
// clock knows nothing: records written before clocks were kept carry none.
class SyncClock {
public:
    enum class Order {
        same,
        // Every change of this clock is also in the other.
        before,
        // This clock holds every change of the other and more.
        after,
        // Each holds a change the other does not know of.
        apart,
    };

    // Counts beyond this do not read: they could not be counted on.
    static constexpr qint64 maximumCount = (qint64(1) << 53) - 1;
    static constexpr std::size_t maximumComputers = 256;

    bool isEmpty() const { return m_counts.empty(); }
    qint64 count(const QUuid& computer) const;
    // One more change, made by `computer`.
    SyncClock ticked(const QUuid& computer) const;
    // Every change either clock knows of.
    SyncClock joined(const SyncClock& other) const;
    // This clock against `other`.
    Order compared(const SyncClock& other) const;

    bool operator==(const SyncClock&) const = default;

    // {"<computer id>": count, ...}; counts from 1 to the maximum.
    static bool read(const JsonElement& element, SyncClock& out);
    void write(JsonWriter& writer) const;

private:
    std::map<QUuid, qint64> m_counts;
};

template <>
struct JsonCodec<SyncClock> {
    static bool read(const JsonElement& e, SyncClock& out) { return SyncClock::read(e, out); }
    static void write(JsonWriter& w, const SyncClock& v) { v.write(w); }
};
