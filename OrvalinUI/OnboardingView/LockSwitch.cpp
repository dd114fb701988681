/*
 * Paints a two-state switch by hand while QAbstractButton keeps the checked state, takes clicks
 * and keys and emits toggled. Painting reads only the enabled, checked and focus states.
 */
#include "OrvalinUI/OnboardingView/LockSwitch.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"

#include <QPainter>

LockSwitch::LockSwitch(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QSize LockSwitch::sizeHint() const
{
    return {40, 24};
}

void LockSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? FlowerColors::vanelOrange() : OnboardingStyle::primary(0.15));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // The 40 by 24 widget leaves a 38 by 22 track, so the knob is 18 across. Its left edge sits at
    // 3 when off and at 19 when on, 2 in from either end.
    const double knob = track.height() - 4;
    const double x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(FlowerColors::vanelOrange(), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    }
}
