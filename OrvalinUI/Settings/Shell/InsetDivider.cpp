/*
 * Paints a translucent line in the text colour from the inset to the right edge, in a widget fixed
 * to a height of 1.
 */
#include "OrvalinUI/Settings/Shell/InsetDivider.h"

#include <QPainter>

InsetDivider::InsetDivider(int inset, QWidget* parent)
    : QWidget(parent)
    , m_inset(inset)
{
    setObjectName(QStringLiteral("divider"));
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void InsetDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.12);
    // A width of 300 and an inset of 40 give a line of 260; an inset beyond the width gives 0, not
    // a negative width.
    painter.fillRect(QRect(m_inset, 0, std::max(0, width() - m_inset), 1), line);
}
