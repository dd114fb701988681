/*
 * Wraps a frameless, transparent plain-text editor in a widget that paints the rounded plate and
 * edge behind it. A text change in the editor goes out as edited with the full text, whether it
 * came from typing or from setText.
 */
#include "OrvalinUI/VanelEditor/RoundedTextBox.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

RoundedTextBox::RoundedTextBox(double fontSize, int height, QWidget* parent)
    : QWidget(parent)
    , m_editor(new QPlainTextEdit(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_editor);
    setFixedHeight(height);
    ScaledFont::apply(*m_editor, {fontSize});
    m_editor->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next field instead of putting a tab character in the text.
    m_editor->setTabChangesFocus(true);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { emit edited(text()); });
}

QString RoundedTextBox::text() const { return m_editor->toPlainText(); }

void RoundedTextBox::setText(const QString& text)
{
    // Also stops a listener that writes the edited text back from starting another round.
    if (m_editor->toPlainText() == text)
        return;
    // Text put in from outside is carried on at its end.
    m_editor->setPlainText(text);
    m_editor->moveCursor(QTextCursor::End);
}

void RoundedTextBox::showFromStart()
{
    m_editor->moveCursor(QTextCursor::Start);
}

void RoundedTextBox::setReadOnly(bool readOnly)
{
    m_editor->setReadOnly(readOnly);
    m_editor->setEnabled(!readOnly);
}

void RoundedTextBox::setEdgeColour(const QColor& colour)
{
    if (m_edge == colour)
        return;
    m_edge = colour;
    update();
}

QColor RoundedTextBox::edgeColour() const
{
    return m_edge.isValid() ? m_edge : GlanceStyle::primary(*this, 0.1);
}

void RoundedTextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset keeps the 1-wide pen inside the widget: at width 100 the outline runs
    // from 0.5 to 99.5, so the edge isn't clipped.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter.fillPath(shape, GlanceStyle::primary(*this, 0.07));
    painter.setPen(QPen(edgeColour(), 1));
    painter.drawPath(shape);
}
