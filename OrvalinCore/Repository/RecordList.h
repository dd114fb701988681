#pragma once

#include "OrvalinCore/Sync/Syncable.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <optional>
#include <vector>

// Lists of records kept in stored order: an update replaces the first record
// with the same id in place, a new record is appended.
namespace RecordList {

template <class R>
typename std::vector<R>::iterator find(std::vector<R>& records, const QUuid& id)
{
    return std::find_if(records.begin(), records.end(), [&](const R& r) { return r.id == id; });
}

template <class R>
typename std::vector<R>::const_iterator find(const std::vector<R>& records, const QUuid& id)
{
    return std::find_if(records.begin(), records.end(), [&](const R& r) { return r.id == id; });
}

// The first record with that id that is not a tombstone.
template <class R>
std::optional<R> findLive(const std::vector<R>& records, const QUuid& id)
{
    for (const R& record : records) {
        if (record.id == id && !record.deletedAt)
            return record;
    }
    return std::nullopt;
}

template <class R>
void replaceOrAppend(std::vector<R>& records, const R& record)
{
    const auto found = find(records, record.id);
    if (found != records.end())
        *found = record;
    else
        records.push_back(record);
}

// The records that are not tombstones, in stored order.
template <class R>
std::vector<R> live(const std::vector<R>& records)
{
    std::vector<R> kept;
    for (const R& record : records) {
        if (!record.deletedAt)
            kept.push_back(record);
    }
    return kept;
}

// Stamps a change of the record made at `at`.
template <class R>
void markChanged(R& record, const QDateTime& at)
{
    record.updatedAt = at;
    record.revision = nextRevision(record.revision);
}

// Makes the record a tombstone at `at`.
template <class R>
void markDeleted(R& record, const QDateTime& at)
{
    record.deletedAt = at;
    markChanged(record, at);
}

// Equal keys keep their stored order.
template <class R, class Key>
std::vector<R> stablySorted(std::vector<R> records, Key key)
{
    std::stable_sort(records.begin(), records.end(),
                     [&](const R& a, const R& b) { return key(a) < key(b); });
    return records;
}

} // namespace RecordList
