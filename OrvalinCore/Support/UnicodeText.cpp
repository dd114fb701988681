#include "OrvalinCore/Support/UnicodeText.h"

#include "OrvalinCore/Support/CodeUnitBlock.h"
#include "OrvalinCore/Support/ExactTextScope.h"
#include "OrvalinCore/Support/InterfaceLanguage.h"
#include "OrvalinCore/Support/TextRules.h"

#include <QTextBoundaryFinder>

#include <algorithm>

QString UnicodeText::canonical(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

bool UnicodeText::equivalent(const QString& a, const QString& b)
{
    return a == b || (!ExactTextScope::active() && canonical(a) == canonical(b));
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

// A code unit that is a whole character whatever code unit of this kind
// stands beside it: no mark, joiner, surrogate, Hangul jamo or syllable, and
// none of the few letters that join the letter before or after.
bool standsAlone(char16_t unit)
{
    if (unit < 0x300)
        return unit != u'\r';
    if ((unit >= 0x1100 && unit <= 0x11FF) || (unit >= 0xA960 && unit <= 0xA97F)
        || (unit >= 0xAC00 && unit <= 0xD7FF))
        return false;
    switch (unit) {
    case 0x0D4E: // Malayalam dot reph
    case 0x0E33: // Thai sara am
    case 0x0EB3: // Lao am
    case 0xFF9E: // half-width voiced sound marks
    case 0xFF9F:
        return false;
    default:
        break;
    }
    switch (QChar::category(char32_t(unit))) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

// The cut found without the boundary finder, when the first `count + 2` code
// units each stand alone (most names and first lines): more than `count`
// characters, the first `keep` of them one unit each.
Cut cutOfLoneUnits(QStringView text, qsizetype count, qsizetype keep)
{
    const qsizetype looked = std::min(text.size(), count + 2);
    if (text.size() <= count)
        return {};
    const char16_t* const units = text.utf16();
    // Below U+0300 every unit but a carriage return stands alone.
    const auto mayNotStandAlone = [](CodeUnitBlock::Lanes c) {
        constexpr std::uint16_t carriageReturn = u'\r';
        return (c >= 0x300) | (c == carriageReturn);
    };
    for (qsizetype i = 0; i < looked; i += CodeUnitBlock::size) {
        const qsizetype blockEnd = std::min(looked, i + CodeUnitBlock::size);
        if (blockEnd - i == CodeUnitBlock::size && !CodeUnitBlock::any(units + i, mayNotStandAlone))
            continue;
        for (qsizetype j = i; j < blockEnd; ++j) {
            if (!standsAlone(units[j]))
                return {};
        }
    }
    return {true, true, keep};
}

} // namespace

QString UnicodeText::shortened(QStringView text, qsizetype count, qsizetype keep,
                               const QString& ellipsis)
{
    const std::optional<qsizetype> kept = shortenedLength(text, count, keep);
    if (!kept)
        return text.toString();
    QString result;
    result.reserve(*kept + ellipsis.size());
    result.append(text.left(*kept));
    result.append(ellipsis);
    return result;
}

std::optional<qsizetype> UnicodeText::shortenedLength(QStringView text, qsizetype count, qsizetype keep)
{
    // A character is at least one code unit.
    if (text.size() <= count)
        return std::nullopt;
    // The boundary finder measures all it is given up front: try a prefix
    // that usually holds enough characters before measuring a long text whole.
    const qsizetype window = 2 * (count + 1) + 16;
    Cut cut = cutOfLoneUnits(text, count, keep);
    if (!cut.decided && text.size() > window)
        cut = cutWithin(text.left(window), false, count, keep);
    if (!cut.decided)
        cut = cutWithin(text, true, count, keep);
    if (!cut.longer)
        return std::nullopt;
    return cut.kept;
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

bool UnicodeText::isWellFormed(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (!QChar::isSurrogate(unit))
            continue;
        if (QChar::isLowSurrogate(unit) || i + 1 == text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
            return false;
        ++i;
    }
    return true;
}

QString UnicodeText::isolated(const QString& text)
{
    if (!InterfaceLanguage::rightToLeft() || text.isEmpty())
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

QStringList UnicodeText::isolatedEach(const QStringList& texts)
{
    QStringList result;
    result.reserve(texts.size());
    for (const QString& text : texts)
        result << isolated(text);
    return result;
}
