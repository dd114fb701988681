#include "OrvalinUI/Text/TextLineBreaks.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr double tolerance = 0.01;
const QChar ellipsis(0x2026);

std::vector<qsizetype> boundaries(QTextBoundaryFinder::BoundaryType type, const QString& text)
{
    std::vector<qsizetype> result;
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        result.push_back(at);
    return result;
}

// Ends of user-perceived characters, after the start.
std::vector<qsizetype> characterEnds(const QString& text)
{
    return boundaries(QTextBoundaryFinder::Grapheme, text);
}

// Where a line may end: a line-break opportunity that is also a character
// boundary, since the line rules alone allow breaks inside some emoji sequences.
std::vector<qsizetype> lineEnds(const QString& text, const std::vector<qsizetype>& characters)
{
    std::vector<qsizetype> result;
    for (qsizetype at : boundaries(QTextBoundaryFinder::Line, text)) {
        if (std::binary_search(characters.begin(), characters.end(), at))
            result.push_back(at);
    }
    return result;
}

bool lineFits(const QString& text, const QFontMetricsF& metrics, double width)
{
    return metrics.horizontalAdvance(text) <= width + tolerance;
}

// The furthest of the ends after `from` at which the piece from `from` fits;
// absent when not even the first does. Widths grow with the piece, so the
// search halves.
std::optional<qsizetype> furthestFitting(const QString& text, qsizetype from, const std::vector<qsizetype>& ends,
                                         const QFontMetricsF& metrics, double width)
{
    auto first = std::upper_bound(ends.begin(), ends.end(), from);
    std::optional<qsizetype> best;
    auto lo = first;
    auto hi = ends.end();
    while (lo < hi) {
        const auto mid = lo + (hi - lo) / 2;
        if (lineFits(text.mid(from, *mid - from).trimmed(), metrics, width)) {
            best = *mid;
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return best;
}

qsizetype firstCharacterEnd(const std::vector<qsizetype>& characters, qsizetype from, qsizetype size)
{
    const auto next = std::upper_bound(characters.begin(), characters.end(), from);
    return next == characters.end() ? size : *next;
}

// Where a line from `start` ends: at the furthest break that fits, else
// between characters of a word too wide for the box, else after one character.
qsizetype lineEnd(const QString& paragraph, qsizetype start, const std::vector<qsizetype>& ends,
                  const std::vector<qsizetype>& characters, const QFontMetricsF& metrics, double width)
{
    if (auto atBreak = furthestFitting(paragraph, start, ends, metrics, width))
        return *atBreak;
    if (auto inWord = furthestFitting(paragraph, start, characters, metrics, width))
        return *inWord;
    return firstCharacterEnd(characters, start, paragraph.size());
}

qsizetype skipSpaces(const QString& text, qsizetype from)
{
    while (from < text.size() && text.at(from).isSpace())
        ++from;
    return from;
}

} // namespace

TextLineBreaks::Lines TextLineBreaks::wrap(const QString& text, const QFontMetricsF& metrics, double width,
                                           int lineLimit)
{
    Lines result;
    if (lineLimit < 1)
        return result;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString& paragraph = paragraphs[p];
        const std::vector<qsizetype> characters = characterEnds(paragraph);
        const std::vector<qsizetype> ends = lineEnds(paragraph, characters);
        qsizetype start = 0;
        do {
            if (result.lines.size() == lineLimit - 1) {
                QStringList rest{paragraph.mid(start)};
                rest += paragraphs.mid(p + 1);
                const QString last = rest.join(QLatin1Char(' ')).trimmed();
                result.lines << last;
                result.fits = result.fits && rest.size() == 1 && lineFits(last, metrics, width);
                return result;
            }
            const qsizetype end = lineEnd(paragraph, start, ends, characters, metrics, width);
            const QString line = paragraph.mid(start, end - start).trimmed();
            result.fits = result.fits && lineFits(line, metrics, width);
            result.lines << line;
            start = skipSpaces(paragraph, end);
        } while (start < paragraph.size());
    }
    return result;
}

QString TextLineBreaks::elided(const QString& text, const QFontMetricsF& metrics, double width)
{
    if (lineFits(text, metrics, width))
        return text;
    const std::vector<qsizetype> characters = characterEnds(text);
    qsizetype lo = 0;
    qsizetype hi = qsizetype(characters.size());
    QString best;
    // The longest start, whole characters only, that leaves room for the ellipsis.
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        const QString candidate = text.left(characters[std::size_t(mid)]).trimmed() + ellipsis;
        if (lineFits(candidate, metrics, width)) {
            best = candidate;
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (best.isEmpty() && lineFits(QString(ellipsis), metrics, width))
        return QString(ellipsis);
    return best;
}

Qt::LayoutDirection TextLineBreaks::direction(const QString& text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}
