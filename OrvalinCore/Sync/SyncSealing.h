#pragma once

#include "OrvalinCore/Sync/SyncSealingError.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

// The outcome of sealing or opening: a value, or the error that stopped it.
template <class T>
class SyncSealingResult {
public:
    SyncSealingResult(T value) : m_value(std::move(value)) {}
    SyncSealingResult(SyncSealingError error) : m_error(error) {}

    bool ok() const { return m_value.has_value(); }
    const T& value() const { return *m_value; }
    T& value() { return *m_value; }
    std::optional<SyncSealingError> error() const { return m_error; }

private:
    std::optional<T> m_value;
    std::optional<SyncSealingError> m_error;
};

// A sync route's sealer: turns a record's plain JSON into the text stored in an
// envelope, back again, and into a version tag. The tag is taken from the plain
// bytes, never the sealed text, so every device holding the same content under
// the same key computes the same tag.
class SyncSealing {
public:
    virtual ~SyncSealing() = default;

    // Fails only with `malformed`, when no box could be made.
    virtual SyncSealingResult<QString> seal(const QByteArray& plain) const = 0;
    // Exactly the bytes that were sealed; `malformed` when the text is not a box
    // of this sealer, `wrongKey` when the box does not open under its key.
    virtual SyncSealingResult<QByteArray> open(const QString& sealed) const = 0;
    // Same bytes, same tag; different bytes, different tags.
    virtual QString version(const QByteArray& plain) const = 0;
};
