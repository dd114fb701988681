/*
 * Turns vertical mouse movement into a new box height and announces it through boxHeightChanged;
 * the strip doesn't resize the box itself. A press records where the pointer went down, moves
 * measure from there, and a release stores the height as the start of the next drag.
 */
#include "OrvalinUI/VanelEditor/ResizeStrip.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/VanelEditor/VanelEditorText.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

ResizeStrip::ResizeStrip(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(9);
    setCursor(Qt::SizeVerCursor);
    setToolTip(VanelEditorText::tr("Drag to make the box taller"));
    setAccessibleName(VanelEditorText::tr("Resize the instruction box"));
}

double ResizeStrip::draggedHeight(double start, double translation)
{
    // With limits 96 and 560, a start of 120 gives 150 for a drag of 30 and stops at 96 for -50.
    return std::clamp(start + translation, minimumHeight, maximumHeight);
}

void ResizeStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(GlanceStyle::primary(*this, 0.28));
    const QRectF capsule((width() - 40) / 2.0, 2, 40, 5);
    painter.drawRoundedRect(capsule, 2.5, 2.5);
}

void ResizeStrip::mousePressEvent(QMouseEvent* event)
{
    m_pressY = event->position().y();
    m_dragging = false;
}

void ResizeStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressY)
        return;
    const double translation = event->position().y() - *m_pressY;
    // A drag starts after one point of movement.
    if (!m_dragging && std::abs(translation) < 1)
        return;
    m_dragging = true;
    const double height = draggedHeight(m_dragStartHeight, translation);
    if (height == m_height)
        return;
    m_height = height;
    emit boxHeightChanged(m_height);
}

void ResizeStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // The release point counts as a last move, so it must be handled while m_pressY is still set.
    mouseMoveEvent(event);
    if (m_dragging)
        m_dragStartHeight = m_height;
    m_pressY.reset();
    m_dragging = false;
}
