/*
 * Turns a ring of ticks by moving the leading tick, not by rotating the drawing. A looping
 * animation counts through the ticks, its handler stores the count in m_lead and asks for a
 * repaint, and paintEvent shades each tick by its distance behind the lead. After stop() the ring
 * stays visible as it last stood.
 */
#include "OrvalinUI/Widgets/BusyIndicator.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent), m_turn(new QVariantAnimation(this))
{
    setFixedSize(side, side);
    m_turn->setStartValue(0);
    m_turn->setEndValue(ticks);
    m_turn->setDuration(800);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The end value 8 wraps to 0, the same picture as the next loop's start, so that step
        // needs no repaint.
        const int lead = value.toInt() % ticks;
        if (lead != m_lead) {
            m_lead = lead;
            update();
        }
    });
}

void BusyIndicator::start()
{
    if (m_turn->state() != QAbstractAnimation::Running)
        m_turn->start();
}

void BusyIndicator::stop()
{
    m_turn->stop();
}

bool BusyIndicator::isSpinning() const
{
    return m_turn->state() == QAbstractAnimation::Running;
}

double BusyIndicator::tickOpacity(int index, int lead)
{
    // The remainder of a negative number is negative in C++, hence the second wrap. With lead 2
    // and index 5, -3 becomes 5 behind, giving 1 - 0.75 * 5 / 7, about 0.46. The lead itself gets
    // 1 and the tick just ahead of it 0.25.
    const int behind = ((lead - index) % ticks + ticks) % ticks;
    return 1.0 - 0.75 * behind / (ticks - 1);
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(palette().color(QPalette::WindowText), 1.8, Qt::SolidLine, Qt::RoundCap);
    // The inset leaves room for the round caps: 6.5 plus half the pen, 0.9, stays within the 8
    // points from centre to edge.
    const double outer = side / 2.0 - 1.5;
    for (int index = 0; index < ticks; ++index) {
        painter.setOpacity(tickOpacity(index, m_lead));
        painter.setPen(pen);
        const double angle = 2 * M_PI * index / ticks;
        // Index 0 points straight up, and as y grows downwards, higher indexes run clockwise.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(direction * outer * 0.5, direction * outer);
    }
}
