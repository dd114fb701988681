/*
 * Keeps one change counter per computer and orders two clocks by comparing the counters. A
 * computer without an entry counts as zero. Ticking and joining return new clocks and leave the
 * originals alone.
 */
#include "OrvalinCore/Sync/SyncClock.h"

#include <algorithm>

qint64 SyncClock::count(const QUuid& computer) const
{
    const auto found = m_counts.find(computer);
    return found == m_counts.end() ? 0 : found->second;
}

SyncClock SyncClock::ticked(const QUuid& computer) const
{
    SyncClock next = *this;
    qint64& count = next.m_counts[computer];
    // Held at the maximum because read refuses any larger count.
    count = std::min(count + 1, maximumCount);
    return next;
}

SyncClock SyncClock::joined(const SyncClock& other) const
{
    SyncClock both = *this;
    for (const auto& [computer, count] : other.m_counts) {
        // A computer known only to the other clock is entered here as zero, then raised to the
        // other's count.
        qint64& mine = both.m_counts[computer];
        mine = std::max(mine, count);
    }
    return both;
}

SyncClock::Order SyncClock::compared(const SyncClock& other) const
{
    bool more = false;
    bool fewer = false;
    for (const auto& [computer, count] : m_counts) {
        const qint64 theirs = other.count(computer);
        more = more || count > theirs;
        fewer = fewer || count < theirs;
    }
    // The first loop misses computers that only the other clock holds. With {A:2} against {A:1,
    // B:1}, A sets more and B sets fewer here, so the clocks are apart.
    for (const auto& [computer, count] : other.m_counts)
        fewer = fewer || count > this->count(computer);
    if (more && fewer)
        return Order::apart;
    if (more)
        return Order::after;
    return fewer ? Order::before : Order::same;
}

bool SyncClock::read(const JsonElement& element, SyncClock& out)
{
    if (!element.isObject())
        return false;
    SyncClock clock;
    const bool ok = element.forEachMember([&](std::string_view key, const JsonElement& value) {
        const auto computer = JsonCodec<QUuid>::parse(QString::fromUtf8(key.data(), qsizetype(key.size())));
        const auto count = value.toInteger();
        if (!computer || !count || *count < 1 || *count > maximumCount
            || clock.m_counts.size() >= maximumComputers)
            return false;
        clock.m_counts[*computer] = *count;
        return true;
    });
    if (!ok)
        return false;
    // Assigned only after every member has passed, so a failed read leaves out untouched.
    out = std::move(clock);
    return true;
}

void SyncClock::write(JsonWriter& writer) const
{
    std::vector<std::pair<QString, qint64>> entries;
    for (const auto& [computer, count] : m_counts)
        entries.emplace_back(JsonCodec<QUuid>::text(computer), count);
    // Sorted by the written id, since the map follows QUuid's own order, which need not match the
    // text's.
    std::sort(entries.begin(), entries.end());
    writer.beginObject();
    for (const auto& [computer, count] : entries) {
        writer.key(computer);
        writer.value(count);
    }
    writer.endObject();
}
