/*
 * Animates a picture of a widget on an overlay that covers the widget's parent. in() and out()
 * build the overlay, which starts its animation at once; each new value triggers a repaint, where
 * frame() turns it into opacity, scale and offset. At the end finish() uncovers a layer that came
 * in and disposes of the overlay.
 */
#include "OrvalinUI/Ring/LayerTransition.h"

#include "OrvalinUI/Ring/FlowerSpring.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

LayerTransition::Frame LayerTransition::frame(Effect effect, double shown, const QRectF& geometry)
{
    switch (effect) {
    case Effect::fade:
        return {shown, 1, {}};
    case Effect::fadeAndScale:
        return {shown, smallestScale + (1 - smallestScale) * shown, {}};
    case Effect::fadeFromTop:
        // At 0 the picture's bottom edge touches the parent's top; with a bottom of 80 and a share
        // of 0.25, it is moved up by 60.
        return {shown, 1, {0, -geometry.bottom() * (1 - shown)}};
    }
    return {};
}

LayerTransition* LayerTransition::in(QWidget& layer, Effect effect, double seconds)
{
    if (seconds <= 0 || !layer.parentWidget())
        return nullptr;
    return new LayerTransition(layer, effect, true, seconds);
}

LayerTransition* LayerTransition::out(QWidget& layer, Effect effect, double seconds)
{
    if (seconds <= 0 || !layer.parentWidget())
        return nullptr;
    return new LayerTransition(layer, effect, false, seconds);
}

// The picture is grabbed in the initialiser list, before the body makes the layer invisible;
// grabbed later, it would come out empty.
LayerTransition::LayerTransition(QWidget& layer, Effect effect, bool comingIn, double seconds)
    : QWidget(layer.parentWidget())
    , m_layer(&layer)
    , m_picture(layer.grab())
    , m_geometry(layer.geometry())
    , m_effect(effect)
    , m_comingIn(comingIn)
    , m_shown(comingIn ? 0 : 1)
    , m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Covering the whole parent leaves room for the picture to move, and lets the layer's geometry
    // serve unchanged as coordinates here.
    setGeometry(parentWidget()->rect());
    if (comingIn) {
        // Still there for presses and for the view's own bookkeeping, but
        // drawn only through the picture until it stands in place.
        auto* unseen = new QGraphicsOpacityEffect(&layer);
        unseen->setOpacity(0);
        layer.setGraphicsEffect(unseen);
        m_hidden = unseen;
    }
    m_animation->setStartValue(m_shown);
    m_animation->setEndValue(comingIn ? 1.0 : 0.0);
    m_animation->setDuration(FlowerSpring::milliseconds(seconds));
    m_animation->setEasingCurve(comingIn ? FlowerSpring::curve() : QEasingCurve(QEasingCurve::OutCubic));
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_shown = value.toDouble();
        update();
    });
    connect(m_animation, &QAbstractAnimation::finished, this, &LayerTransition::finish);
    show();
    raise();
    m_animation->start();
}

void LayerTransition::finish()
{
    // The layer or the effect may have gone meanwhile, or another effect may have taken its place,
    // which must stay.
    if (m_layer && m_hidden && m_layer->graphicsEffect() == m_hidden)
        m_layer->setGraphicsEffect(nullptr);
    hide();
    // Deleted later because this runs inside a signal of the animation, a child of this widget.
    deleteLater();
}

void LayerTransition::paintEvent(QPaintEvent*)
{
    // The spring overshoots a little; opacity and size stay within bounds.
    const Frame look = frame(m_effect, std::clamp(m_shown, 0.0, 1.0), m_geometry);
    if (look.opacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(look.opacity);
    // Moving to the centre, scaling and moving back makes the picture grow about its own middle.
    const QPointF centre = m_geometry.center() + look.offset;
    painter.translate(centre);
    painter.scale(look.scale, look.scale);
    painter.translate(-m_geometry.center());
    painter.drawPixmap(m_geometry, m_picture, QRectF(m_picture.rect()));
}
