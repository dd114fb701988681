/*
 * Sorts a press into a tap or a drag and paints the button, fading between two faces when a
 * group's icon comes or goes. pressChanged remembers the first point and reports a drag once the
 * pointer strays far enough; pressEnded then reports either the drag's end or a tap. setLook keeps
 * the former look in m_leaving while the animation drives m_swap from 0 to 1, and painting and
 * drawnShape include both faces until it finishes.
 */
#include "OrvalinUI/Ring/CenterButton.h"

#include "OrvalinUI/Widgets/CentredWidget.h"

#include "OrvalinGlance/Flower/FlowerView.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

CenterButton::CenterButton(std::function<void()> onTap, std::function<void(QPointF)> onDragBegan,
                           std::function<void(QPointF)> onDragMoved, std::function<void()> onDragEnded,
                           QWidget* parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
    , m_onDragBegan(std::move(onDragBegan))
    , m_onDragMoved(std::move(onDragMoved))
    , m_onDragEnded(std::move(onDragEnded))
    , m_flower(std::make_unique<FlowerView>(Bloom::default_))
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_swap = value.toDouble();
        update();
    });
    // With the former face gone the drawn shape can shrink, so listeners are told again at the end
    // of the fade.
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_leaving.reset();
        m_swap = 1;
        update();
        emit drawnShapeChanged();
    });
    // Nothing changes in the look, but this gives the widget its first size.
    setLook(m_look);
}

CenterButton::~CenterButton() = default;

double CenterButton::margin()
{
    return 4;
}

void CenterButton::setLook(const CenterButtonView& look, double duration)
{
    // Only an icon appearing or disappearing counts; going from one group's icon to another
    // changes at once.
    const bool swapsFaces = look.groupIcon.has_value() != m_look.groupIcon.has_value();
    // Taken before the resize, which keeps the top left corner in place and would otherwise shift
    // the centre.
    const QPointF oldCentre = centre();
    const CenterButtonView previous = m_look;
    m_look = look;
    m_flower->setBloom(look.bloom);
    const double side = look.diameter + 2 * margin();
    setFixedSize(int(std::ceil(side)), int(std::ceil(side)));
    centreOn(oldCentre);
    if (swapsFaces && duration > 0) {
        m_leaving = previous;
        m_animation->stop();
        // Seconds to whole milliseconds, 0.25 to 250, and at least 1 for a tiny duration.
        m_animation->setDuration(std::max(1, int(std::lround(duration * 1000))));
        m_swap = 0;
        // The new face starts unseen and the former one full. A later look that swaps no faces
        // leaves a running fade alone.
        m_animation->start();
    } else if (!m_animation->state()) {
        m_leaving.reset();
        m_swap = 1;
    }
    // The same look again, as at every refresh of the ring, is not drawn again.
    if (!(previous == look) || swapsFaces) {
        update();
        emit drawnShapeChanged();
    }
}

void CenterButton::centreOn(const QPointF& point)
{
    centreWidgetOn(*this, point);
}

QPointF CenterButton::centre() const
{
    return QPointF(x() + width() / 2.0, y() + height() / 2.0);
}

bool CenterButton::isSwappingFaces() const
{
    return m_leaving.has_value();
}

void CenterButton::pressChanged(const QPointF& screenPoint)
{
    if (!m_dragStart)
        m_dragStart = screenPoint;
    const QPointF delta = screenPoint - *m_dragStart;
    // The threshold itself still counts as a tap: with 10, a move of (6, 8) is exactly 10 and no
    // drag, while (8, 8) is about 11.3 and starts one.
    if (std::hypot(delta.x(), delta.y()) <= m_dragThreshold)
        return;
    // The change that crosses the threshold reports both began and moved, with the same point.
    if (!m_didDrag) {
        m_didDrag = true;
        if (m_onDragBegan)
            m_onDragBegan(screenPoint);
    }
    if (m_onDragMoved)
        m_onDragMoved(screenPoint);
}

void CenterButton::pressEnded()
{
    // The press is cleared before a handler runs, so a handler that looks at didDrag or dragStart
    // finds it over.
    const bool dragged = m_didDrag;
    m_didDrag = false;
    m_dragStart.reset();
    if (dragged) {
        if (m_onDragEnded)
            m_onDragEnded();
    } else if (m_onTap) {
        m_onTap();
    }
}

void CenterButton::press()
{
    if (m_onTap)
        m_onTap();
}

QPainterPath CenterButton::hitShape() const
{
    return m_look.hitShape(QPointF(width() / 2.0, height() / 2.0));
}

QPainterPath CenterButton::drawnShape() const
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    QPainterPath shape = m_look.drawnShape(middle);
    if (m_leaving)
        shape.addPath(m_leaving->drawnShape(middle));
    return shape;
}

QSize CenterButton::sizeHint() const
{
    return size();
}

void CenterButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF middle(width() / 2.0, height() / 2.0);
    const QColor foreground = palette().color(QPalette::WindowText);
    if (m_leaving) {
        // Both faces share one FlowerView, so it takes the leaving bloom for this face and gets
        // the current one back before the next is painted.
        m_flower->setBloom(m_leaving->bloom);
        m_leaving->paintFace(painter, middle, 1 - m_swap, *m_flower, foreground);
        m_flower->setBloom(m_look.bloom);
    }
    // At m_swap 0.25 the leaving face is painted at 0.75 and this one at 0.25. The dot comes last,
    // on top of both, and does not fade.
    m_look.paintFace(painter, middle, m_swap, *m_flower, foreground);
    m_look.paintDot(painter, middle);
}
