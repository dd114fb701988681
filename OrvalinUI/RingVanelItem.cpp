/*
 * Keeps one vanel's centre, length and appearance, and animates them together between a from-set
 * and a to-set. place sets both sets at once, while moveTo, appear and leave fill them and call
 * start. The motion then feeds a progress from 0 to 1 through the spring curve into showProgress,
 * which blends the sets and refits the widget for paintEvent to draw. appear reads its target from
 * the last place or move, so one of those has to come first.
 */
#include "OrvalinUI/RingVanelItem.h"

#include "OrvalinUI/FlowerSpring.h"

#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <cmath>

RingVanelItem::RingVanelItem(const QUuid& id, QWidget* parent)
    : QWidget(parent)
    , m_id(id)
    , m_animation(new QSequentialAnimationGroup(this))
    , m_motion(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_motion->setStartValue(0.0);
    m_motion->setEndValue(1.0);
    m_motion->setEasingCurve(FlowerSpring::curve());
    connect(m_motion, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { showProgress(value.toDouble()); });
    // Progress 1 is applied once more so that the vanel rests exactly on its targets, whatever the
    // curve's last value was. A leaving vanel is deleted only here, after its fade.
    connect(m_animation, &QAbstractAnimation::finished, this, [this] {
        showProgress(1);
        if (m_leaving)
            deleteLater();
    });
}

RingVanelItem::~RingVanelItem() = default;

bool RingVanelItem::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void RingVanelItem::place(const VanelView::Look& look, const QPointF& centre)
{
    m_animation->stop();
    m_look = look;
    m_fromCentre = m_toCentre = m_centre = centre;
    m_fromLength = m_toLength = look.diameter;
    m_fromAppearance = m_toAppearance = m_appearance = 1;
    fitGeometry();
    update();
}

void RingVanelItem::moveTo(const VanelView::Look& look, const QPointF& centre, double response, double delay)
{
    // A leaving vanel has a target appearance of 0, so being asked back to the same spot still
    // counts as a move.
    const bool moves = centre != m_toCentre || look.diameter != m_toLength || m_toAppearance != 1;
    if (!moves || response <= 0) {
        if (!moves && isAnimating()) {
            // Keep the running motion; only the look changes.
            m_look = look;
            m_look.diameter = m_toLength;
            update();
            return;
        }
        place(look, centre);
        return;
    }
    m_fromCentre = m_centre;
    m_fromLength = m_look.diameter;
    m_fromAppearance = m_appearance;
    m_look = look;
    // The new look brings its target diameter, but drawing must go on from the present one.
    // Interrupted at 150 on the way to 200 and sent to 180, the vanel starts again from 150.
    m_look.diameter = m_fromLength;
    m_toCentre = centre;
    m_toLength = look.diameter;
    m_toAppearance = 1;
    m_leaving = false;
    start(response, delay);
}

void RingVanelItem::appear(double response, double delay)
{
    if (response <= 0)
        return;
    m_fromCentre = m_toCentre;
    m_fromLength = m_toLength;
    m_fromAppearance = 0;
    m_toAppearance = 1;
    showProgress(0);
    start(response, delay);
}

void RingVanelItem::leave(double response, double delay)
{
    m_leaving = true;
    setAccessibleName(QString());
    // deleteLater waits for the event loop, so hiding is what removes the vanel at once.
    if (response <= 0) {
        m_animation->stop();
        deleteLater();
        hide();
        return;
    }
    m_fromCentre = m_centre;
    m_fromLength = m_look.diameter;
    m_fromAppearance = m_appearance;
    m_toCentre = m_centre;
    m_toLength = m_look.diameter;
    m_toAppearance = 0;
    start(response, delay);
}

void RingVanelItem::start(double response, double delay)
{
    m_animation->stop();
    // The motion is kept for the next run; a pause is made afresh.
    while (m_animation->animationCount() > 0) {
        QAbstractAnimation* taken = m_animation->takeAnimation(0);
        if (taken != m_motion)
            delete taken;
    }
    // Taking the motion out of the group leaves it without an owner. This item holds it until
    // addAnimation hands it back to the group.
    m_motion->setParent(this);
    m_delay = delay;
    m_response = response;
    if (delay > 0)
        m_animation->addPause(int(std::lround(delay * 1000)));
    m_motion->setDuration(FlowerSpring::milliseconds(response));
    m_animation->addAnimation(m_motion);
    m_animation->start();
}

void RingVanelItem::showProgress(double progress)
{
    m_centre = m_fromCentre + (m_toCentre - m_fromCentre) * progress;
    m_look.diameter = m_fromLength + (m_toLength - m_fromLength) * progress;
    // A spring may overshoot: at progress 1.1 a length going from 100 to 200 becomes 210, but an
    // appearance going from 0 to 1 is held at 1.
    m_appearance = std::clamp(m_fromAppearance + (m_toAppearance - m_fromAppearance) * progress, 0.0, 1.0);
    fitGeometry();
    update();
}

void RingVanelItem::fitGeometry()
{
    setGeometry(VanelView::frame(m_centre, std::max(m_look.diameter, 1.0)).toAlignedRect());
}

QPainterPath RingVanelItem::outline() const
{
    const double d = m_look.diameter;
    return VanelView::outlineOf(m_look, QRectF(m_centre.x() - d / 2, m_centre.y() - d / 2, d, d));
}

void RingVanelItem::press()
{
    if (m_onPress && !m_leaving)
        m_onPress();
}

void RingVanelItem::paintEvent(QPaintEvent*)
{
    if (m_appearance <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double d = m_look.diameter;
    const QPointF middle = m_centre - QPointF(pos());
    // Half appeared, the vanel is drawn at 0.2 + 0.8 * 0.5 = 0.6 of its size, about its own
    // middle. The widget keeps the full frame meanwhile.
    const double scale = entryScale + (1 - entryScale) * m_appearance;
    painter.setOpacity(m_appearance);
    painter.translate(middle);
    painter.scale(scale, scale);
    VanelView::paint(painter, m_look, QRectF(-d / 2, -d / 2, d, d));
}
