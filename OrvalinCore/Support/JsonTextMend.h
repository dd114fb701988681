#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// Mends the two things in otherwise sound JSON text that the strict reader
// refuses, or reads only as a double, although a peer may well send them: an
// integer beyond a signed 64-bit one (an id a client chose), and an escaped lone
// surrogate (a client that cut a text in the middle of an emoji). Each such
// integer becomes a placeholder string that holds its index; each lone
// surrogate becomes U+FFFD.
class JsonTextMend {
public:
    struct Mended {
        QByteArray text;
        // The integers' digits, in document order.
        std::vector<QByteArray> integers;
    };

    // Nothing when there is nothing to mend, or when a string of the text
    // starts with U+0000 (it could then not be told from a placeholder).
    static std::optional<Mended> mend(const QByteArray& text);

    // The digits a placeholder stands for; nothing for any other value.
    static std::optional<QByteArray> integer(const QString& value, const Mended& mended);

private:
    static bool fitsSignedSixtyFourBits(const char* digits, qsizetype length, bool negative);
};
