/*
 * Classifies and trims text one UTF-16 code unit at a time. The trimming functions take the
 * character test as a function pointer, so the caller chooses which set is cut from the ends. Only
 * hasVisibleCharacter joins surrogate pairs before it looks at a character's category.
 */
#include "OrvalinCore/Support/TextRules.h"

bool TextRules::isSpaceTabOrLineFeed(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool TextRules::isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool TextRules::isInlineSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString TextRules::trimmed(QStringView text, CharTest isTrimmed)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text[start]))
        ++start;
    // Stops at start, so a text made up wholly of trimmed characters gives an empty string.
    while (end > start && isTrimmed(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
}

QString TextRules::trimmedEnd(QStringView text, CharTest isTrimmed)
{
    qsizetype end = text.size();
    while (end > 0 && isTrimmed(text[end - 1]))
        --end;
    return text.left(end).toString();
}

bool TextRules::hasVisibleCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Taken singly, both halves of U+1F600 would be skipped as surrogates and an emoji would
        // count as invisible. A half without its partner stays as it is and is skipped.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        default:
            return true;
        }
    }
    return false;
}

bool TextRules::isBlank(QStringView line)
{
    for (const QChar c : line) {
        if (!isSpaceOrTab(c))
            return false;
    }
    return true;
}

QStringView TextRules::firstLine(QStringView text)
{
    const qsizetype end = text.indexOf(u'\n');
    return end < 0 ? text : text.left(end);
}

QString TextRules::unifiedLineEnds(QString text)
{
    // Pairs go first: replacing lone carriage returns before them would turn one CR LF into two
    // line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}
