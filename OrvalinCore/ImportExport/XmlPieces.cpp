#include "OrvalinCore/ImportExport/XmlPieces.h"

namespace {

// References and tag names are short: one that began this close to the cut
// goes whole to the next piece.
constexpr qsizetype longestReference = 64;

} // namespace

bool XmlPieces::add(QStringView text, const Take& take)
{
    const qsizetype before = m_pending.size();
    m_pending += text;
    // Only the new text is searched: what was left over holds no ">".
    for (qsizetype at = m_pending.size() - 1; at >= before; --at) {
        if (m_pending[at] == u'>')
            return handOn(at + 1, take);
    }
    if (m_pending.size() <= longestWithoutTagEnd)
        return true;
    qsizetype end = m_pending.size();
    for (qsizetype at = end - 1; at >= 0 && at >= end - longestReference; --at) {
        if (m_pending[at] == u'<' || m_pending[at] == u'&') {
            end = at;
            break;
        }
    }
    if (end > 0 && m_pending[end - 1].isHighSurrogate())
        --end;
    return handOn(end, take);
}

bool XmlPieces::finish(const Take& take)
{
    return handOn(m_pending.size(), take);
}

bool XmlPieces::handOn(qsizetype end, const Take& take)
{
    if (end <= 0)
        return true;
    const QString piece = m_pending.left(end);
    m_pending.remove(0, end);
    return take(piece);
}
