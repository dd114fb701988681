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

namespace {

struct Cut {
    bool decided = false;
    bool longer = false;
    qsizetype kept = 0;
};

// Where the `keep`-th character ends when there are more than `count`. A boundary
// depends only on what comes before it and the character after it, so in a
// prefix every boundary but the prefix's own end is the whole text's.
Cut cutWithin(QStringView text, bool whole, qsizetype count, qsizetype keep)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype kept = 0;
    for (qsizetype seen = 1;; ++seen) {
        const qsizetype position = finder.toNextBoundary();
        if (position == -1 || (!whole && position == text.size()))
            return {whole, false, 0};
        if (seen == keep)
            kept = position;
        if (seen > count)
            return {true, true, kept};
    }
}

} // namespace

QString UnicodeText::shortened(const QString& text, qsizetype count, qsizetype keep,
                               const QString& ellipsis)
{
    // The boundary finder measures all it is given up front: try a prefix
    // that usually holds enough characters before measuring a long text whole.
    const qsizetype window = 2 * (count + 1) + 16;
    Cut cut;
    if (text.size() > window)
        cut = cutWithin(QStringView(text).left(window), false, count, keep);
    if (!cut.decided)
        cut = cutWithin(text, true, count, keep);
    return cut.longer ? text.left(cut.kept) + ellipsis : text;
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
