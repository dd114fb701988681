#include "OrvalinCore/Models/Settings/ClipboardHistory.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The first `longest` characters of a copied text. Only the start of a huge copy
// can be kept, so character boundaries are looked for in a window of it alone;
// a window of 32 code units per character is cut short only by pathological
// text (long runs of combining marks), and then never inside a surrogate pair.
QString keptPart(const QString& text)
{
    constexpr qsizetype window = ClipboardHistory::longest * 32;
    if (text.size() <= window)
        return UnicodeText::prefix(text, ClipboardHistory::longest);
    qsizetype end = window;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return UnicodeText::prefix(text.first(end), ClipboardHistory::longest);
}

} // namespace

ClipboardHistory::ClipboardHistory(const QStringList& items, qint64 limit)
    : m_limit(allowed(limit))
{
    for (const QString& text : items)
        record(text);
}

qint64 ClipboardHistory::allowed(qint64 limit)
{
    return std::find(limits.begin(), limits.end(), limit) != limits.end() ? limit : defaultLimit;
}

bool ClipboardHistory::record(const QString& text)
{
    const QString kept = keptPart(text);
    if (kept.trimmed().isEmpty())
        return false;
    if (!m_items.isEmpty() && UnicodeText::equivalent(m_items.first(), kept))
        return false;
    remove(kept);
    m_items.prepend(kept);
    dropBeyondLimit();
    return true;
}

void ClipboardHistory::remove(const QString& text)
{
    m_items.removeIf([&](const QString& item) { return UnicodeText::equivalent(item, text); });
}

void ClipboardHistory::setLimit(qint64 limit)
{
    m_limit = allowed(limit);
    dropBeyondLimit();
}

void ClipboardHistory::dropBeyondLimit()
{
    if (m_items.size() > m_limit)
        m_items.resize(m_limit);
}

QString ClipboardHistory::label(const QString& text, qsizetype width)
{
    static const QRegularExpression whiteSpaceRun(QStringLiteral("\\s+"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    const QString line = text.trimmed().replace(whiteSpaceRun, QStringLiteral(" "));
    if (UnicodeText::characterCount(line) <= width)
        return line;
    return UnicodeText::trimmedBlanks(UnicodeText::prefix(line, width - 1)) + u'\u2026';
}
