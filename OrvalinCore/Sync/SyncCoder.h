#pragma once

#include "OrvalinCore/Support/JsonCodec.h"

#include <QByteArray>

#include <optional>

// The one JSON form of both sync routes: compact, keys sorted, UUIDs upper
// case, dates in UTC to the whole second with "Z". Version tags are digests of
// these bytes, so every device must write a record the same way; reading
// accepts only that date form.
class SyncCoder {
public:
    template <class T>
    static QByteArray encode(const T& value)
    {
        return Json::encode(value, JsonWriter::compact());
    }

    template <class T>
    static std::optional<T> decode(const QByteArray& bytes)
    {
        const JsonCodec<QDateTime>::UtcOnlyScope utcOnly;
        return Json::decode<T>(bytes);
    }
};
