#pragma once

#include "OrvalinCore/Support/RandomSource.h"

#include <QString>

#include <optional>

// The code from which the key that seals records on the server route is
// derived: 26 characters of Crockford's base-32 alphabet, 130 random bits. Every
// way of writing it that normalises to the same text opens the same records.
class RecoveryCode {
public:
    static const QString alphabet;
    static constexpr qsizetype length = 26;

    // The code a typed, pasted, stored or handed-over text stands for.
    static std::optional<RecoveryCode> fromText(const QString& text);
    // Upper-cases ASCII letters, drops every kind of space, hyphens, tabs and line breaks,
    // reads O as 0, I and L as 1 and U as V; nothing when another character is
    // left or the length is not 26.
    static std::optional<QString> normalize(const QString& text);
    // One byte per character, taken modulo 32.
    static RecoveryCode generate(RandomSource& random = RandomSource::system());

    // The canonical text.
    const QString& value() const { return m_value; }
    // Groups of four joined by "-", the last group of two.
    QString grouped() const;

    // The code is a secret: compared in constant time.
    friend bool operator==(const RecoveryCode& a, const RecoveryCode& b);

private:
    explicit RecoveryCode(QString value) : m_value(std::move(value)) {}
    QString m_value;
};
