#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Text as the user sees it: canonically equivalent texts are equal, and lengths
// and cuts count user-perceived characters (grapheme clusters), not code units.
class UnicodeText {
public:
    static QString canonical(const QString& text);
    static bool equivalent(const QString& a, const QString& b);
    static qsizetype characterCount(const QString& text);
    // The first `count` user-perceived characters (all of the text when shorter).
    static QString prefix(const QString& text, qsizetype count);
    // The text itself when it has at most `count` user-perceived characters;
    // otherwise its first `keep` characters followed by `ellipsis`. A long text
    // is measured only as far as it needs to be.
    static QString shortened(QStringView text, qsizetype count, qsizetype keep,
                             const QString& ellipsis);
    // The code units of `text` that shortened() keeps before the ellipsis;
    // nothing when it keeps the text whole.
    static std::optional<qsizetype> shortenedLength(QStringView text, qsizetype count, qsizetype keep);
    // Trims blanks (tabs and space separators) from both ends; line breaks stay.
    static QString trimmedBlanks(const QString& text);
    // The user-perceived characters one by one; a carriage return with its line
    // feed is one.
    static QStringList characters(const QString& text);
    // No surrogate stands without its pair.
    static bool isWellFormed(QStringView text);
    // A name or key to be put into one of the interface's sentences. In a
    // right-to-left interface it is set apart from the sentence (a first-strong
    // isolate), so that a left-to-right name keeps its own order and leaves
    // the sentence's alone, and embeddings it leaves open end with it; in a
    // left-to-right one, and when empty, it is the text itself.
    static QString isolated(const QString& text);
    // Each text isolated, for a list of names joined into a sentence.
    static QStringList isolatedEach(const QStringList& texts);
};
