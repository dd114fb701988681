/*
 * Computes the row of dots as plain rectangles, which both the size hint and the painting use, so
 * the widget's size and its picture agree. Setting the dots stores the numbers, resizes the widget
 * and repaints it.
 */
#include "OrvalinUI/OnboardingView/ProgressDots.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"

#include <QPainter>

#include <cmath>

ProgressDots::ProgressDots(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ProgressDots::setDots(int count, int current)
{
    m_count = count;
    m_current = current;
    // Comes after both numbers are stored, because the size hint is computed from them.
    setFixedSize(sizeHint());
    update();
}

std::vector<QRectF> ProgressDots::layout(int count, int current, Qt::LayoutDirection direction)
{
    std::vector<QRectF> dots;
    double x = 0;
    for (int i = 0; i < count; ++i) {
        // With four dots and current 1, the dots start at 0, 12, 34 and 46, and the row ends at
        // 52.
        const double width = i == current ? currentWidth : height;
        dots.emplace_back(x, 0, width, height);
        x += width + spacing;
    }
    // Mirrors the finished row within its own width: in that example the first dot moves from 0 to
    // 52 - 6 = 46, and the last to 0.
    if (direction == Qt::RightToLeft && !dots.empty()) {
        const double total = dots.back().right();
        for (QRectF& dot : dots)
            dot.moveLeft(total - dot.right());
    }
    return dots;
}

QSize ProgressDots::sizeHint() const
{
    // Right to left, the last dot lies leftmost: the row's width is read
    // from the dots in reading order.
    const std::vector<QRectF> dots = layout(m_count, m_current, Qt::LeftToRight);
    const double width = dots.empty() ? 0 : dots.back().right();
    return {int(std::ceil(width)), int(height)};
}

void ProgressDots::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const std::vector<QRectF> dots = layout(m_count, m_current, layoutDirection());
    for (int i = 0; i < int(dots.size()); ++i) {
        painter.setBrush(i == m_current ? FlowerColors::vanelOrange() : OnboardingStyle::primary(0.15));
        painter.drawRoundedRect(dots[size_t(i)], height / 2, height / 2);
    }
}
