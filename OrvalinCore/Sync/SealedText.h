#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Base64 form sealed payloads travel in: the standard alphabet, "=" padding,
// no line breaks.
class SealedText {
public:
    static QString encode(const QByteArray& bytes);
    // Only the exact form `encode` writes: a line break, white space, a missing
    // pad or a character outside the alphabet makes the text unreadable.
    static std::optional<QByteArray> decode(const QString& text);
};
