#pragma once

#include "OrvalinCore/Support/JsonCodec.h"
#include "fuzz/FuzzCheck.h"

#include <optional>

// What is read and written once must read back and write the same bytes again:
// the first write may drop what the form cannot hold (fractions of a second),
// the second must change nothing. Answers the value read, if any.
template <class T>
std::optional<T> checkStableEncoding(const std::optional<T>& read, const char* what,
                                     JsonWriter::Style style = JsonWriter::storeFile())
{
    if (!read)
        return std::nullopt;
    const QByteArray written = Json::encode(*read, style);
    const auto again = Json::decode<T>(written);
    fuzzCheck(again.has_value(), what, written);
    const QByteArray rewritten = Json::encode(*again, style);
    fuzzCheck(rewritten == written, what, written + "\n--- then ---\n" + rewritten);
    return again;
}
