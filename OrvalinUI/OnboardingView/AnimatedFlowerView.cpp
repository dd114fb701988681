/*
 * Fades a flower from a stored picture of its old look into its live new one. animateTo stores the
 * picture and sets the new bloom, the animation moves m_progress from 0 to 1 and asks for
 * repaints, and paintEvent draws the mix. A non-null m_from is what marks a running move, and
 * settle clears it at the end.
 */
#include "OrvalinUI/OnboardingView/AnimatedFlowerView.h"

#include "OrvalinUI/Widgets/EaseInOut.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

AnimatedFlowerView::AnimatedFlowerView(const Bloom& bloom, QWidget* parent)
    : FlowerView(bloom, false, std::nullopt, parent)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(EaseInOut::curve());
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
    connect(m_animation, &QAbstractAnimation::finished, this, &AnimatedFlowerView::settle);
}

void AnimatedFlowerView::animateTo(const Bloom& target, double seconds)
{
    // The same target during a move is not skipped: it starts a new fade from the blend on screen.
    if (target == bloom() && !isAnimating())
        return;
    const int duration = EaseInOut::milliseconds(seconds);
    if (duration <= 0) {
        m_animation->stop();
        setBloom(target);
        // Called by hand because stopping an animation before its end does not emit finished.
        settle();
        return;
    }
    // Has to come before setBloom and the reset of m_progress, since the picture is made from the
    // current bloom and progress.
    m_from = shownPicture();
    m_animation->stop();
    setBloom(target);
    m_progress = 0;
    m_animation->setDuration(duration);
    m_animation->start();
}

bool AnimatedFlowerView::isAnimating() const
{
    return !m_from.isNull();
}

void AnimatedFlowerView::settle()
{
    m_from = QImage();
    m_progress = 1;
    update();
}

QImage AnimatedFlowerView::crossfade(const QImage& from, const QImage& to, double progress)
{
    // Mixed by hand on premultiplied pixels: the painter's opacity lays the
    // second picture over the first, which leaves the flower see-through
    // halfway where both are opaque.
    const QImage target = to.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The stored picture may have another size if the widget was resized or changed its pixel
    // ratio during the move, and the loops below need equal sizes.
    const QImage source = from.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage mixed(target.size(), QImage::Format_ARGB32_Premultiplied);
    mixed.setDevicePixelRatio(to.devicePixelRatio());
    const int weight = int(std::lround(std::clamp(progress, 0.0, 1.0) * 256));
    // Weights run from 0 to 256, so the shift by 8 divides exactly at both ends. Halfway, 200 and
    // 100 give (200·128 + 100·128) >> 8 = 150, and two values of 255 stay 255.
    const auto mix = [weight](int a, int b) { return (a * (256 - weight) + b * weight) >> 8; };
    for (int y = 0; y < mixed.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(target.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mixed.scanLine(y));
        for (int x = 0; x < mixed.width(); ++x)
            out[x] = qRgba(mix(qRed(a[x]), qRed(b[x])), mix(qGreen(a[x]), qGreen(b[x])), mix(qBlue(a[x]), qBlue(b[x])),
                           mix(qAlpha(a[x]), qAlpha(b[x])));
    }
    return mixed;
}

QImage AnimatedFlowerView::lookPicture() const
{
    const qreal ratio = devicePixelRatioF();
    // Made in device pixels so that the fade is as sharp as the flower painted directly.
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(painter, QRectF(rect()));
    return picture;
}

QImage AnimatedFlowerView::shownPicture() const
{
    return isAnimating() ? crossfade(m_from, lookPicture(), m_progress) : lookPicture();
}

void AnimatedFlowerView::paintEvent(QPaintEvent* event)
{
    if (!isAnimating()) {
        FlowerView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), shownPicture());
}
