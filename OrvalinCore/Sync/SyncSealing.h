#pragma once

#include "OrvalinCore/Support/Outcome.h"
#include "OrvalinCore/Sync/SyncSealingError.h"

#include <QByteArray>
#include <QString>

// The outcome of sealing or opening: a value, or the error that stopped it.
template <class T>
using SyncSealingResult = Outcome<T, SyncSealingError>;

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
