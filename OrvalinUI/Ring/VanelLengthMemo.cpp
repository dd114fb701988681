/*
 * Remembers the last question and its answer, so only a change in some argument runs VanelView's
 * fit again. One answer is held: alternating between two questions recomputes each time.
 */
#include "OrvalinUI/Ring/VanelLengthMemo.h"

#include "OrvalinUI/Ring/VanelView.h"

bool VanelLengthMemo::Question::operator==(const Question& other) const
{
    return FlowerKind::Case(kind) == FlowerKind::Case(other.kind) && siblings == other.siblings &&
           base == other.base && textScale == other.textScale && showsIcon == other.showsIcon &&
           names == other.names;
}

double VanelLengthMemo::lengthToFit(const QStringList& names, FlowerKind kind, int siblings, double base,
                                    double textScale, bool showsIcon)
{
    Question question{names, kind, siblings, base, textScale, showsIcon};
    if (m_asked && *m_asked == question)
        return m_length;
    m_length = VanelView::lengthToFit(names, kind, siblings, base, textScale, showsIcon);
    // Stored after the fit has returned, so question and length always belong together.
    m_asked = std::move(question);
    return m_length;
}
