#pragma once

#include <QDateTime>
#include <QUuid>

#include <concepts>
#include <limits>
#include <optional>

// A record that travels between the user's devices: the same identity
// everywhere, a revision its owner raises on each change, the time of the last
// change, and a deletion time that makes it a tombstone instead of removing it.
template <class R>
concept Syncable = requires(const R& r) {
    { r.id } -> std::convertible_to<QUuid>;
    { r.revision } -> std::convertible_to<qint64>;
    { r.updatedAt } -> std::convertible_to<QDateTime>;
    { r.deletedAt } -> std::convertible_to<std::optional<QDateTime>>;
};

template <Syncable R>
bool isTombstone(const R& record)
{
    return record.deletedAt.has_value();
}

// The revision after `revision`. Revisions arrive from other devices, so the
// largest one stays where it is instead of overflowing.
inline qint64 nextRevision(qint64 revision)
{
    return revision == std::numeric_limits<qint64>::max() ? revision : revision + 1;
}
