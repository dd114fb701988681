#include "OrvalinCore/Support/UnicodeText.h"

#include "OrvalinCore/Support/TextRules.h"

#include <QTextBoundaryFinder>

QString UnicodeText::canonical(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

bool UnicodeText::equivalent(const QString& a, const QString& b)
{
    return a == b || canonical(a) == canonical(b);
}

qsizetype UnicodeText::characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString UnicodeText::prefix(const QString& text, qsizetype count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    qsizetype position = 0;
    while (seen < count) {
        position = finder.toNextBoundary();
        if (position == -1)
            return text;
        ++seen;
    }
    return text.left(position);
}

QString UnicodeText::shortened(const QString& text, qsizetype count, qsizetype keep,
                               const QString& ellipsis)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = keep <= 0 ? 0 : -1;
    for (qsizetype seen = 1;; ++seen) {
        const qsizetype position = finder.toNextBoundary();
        if (position == -1)
            return text;
        if (seen == keep)
            kept = position;
        if (seen > count)
            return text.left(kept) + ellipsis;
    }
}

QString UnicodeText::trimmedBlanks(const QString& text)
{
    return TextRules::trimmed(text, TextRules::isInlineSpace);
}

QStringList UnicodeText::characters(const QString& text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start)
            result.append(text.mid(start, end - start));
        start = end;
    }
    return result;
}
