#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// Small text rules shared by the prompt readers, the Markdown format and the
// texts the user types. Each trims a slightly different set of characters, so
// the set is named.
class TextRules {
public:
    using CharTest = bool (*)(QChar);

    // Space, tab and line feed.
    static bool isSpaceTabOrLineFeed(QChar c);
    // Space and tab only.
    static bool isSpaceOrTab(QChar c);
    // Tab and every Unicode space separator, but no line break.
    static bool isInlineSpace(QChar c);
    // Any Unicode white space, line breaks included.
    static bool isAnySpace(QChar c) { return c.isSpace(); }

    static QString trimmed(QStringView text, CharTest isTrimmed);
    static QString trimmedEnd(QStringView text, CharTest isTrimmed);
    // Empty, or only spaces and tabs.
    static bool isBlank(QStringView line);
    // Holds a character that shows: anything but white space, control and
    // format characters (zero-width and direction marks among them).
    static bool hasVisibleCharacter(QStringView text);
    // The text up to its first line feed.
    static QStringView firstLine(QStringView text);
    // CR LF and lone CR become LF.
    static QString unifiedLineEnds(QString text);
};
