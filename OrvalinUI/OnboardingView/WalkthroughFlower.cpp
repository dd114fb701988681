#include "OrvalinUI/OnboardingView/WalkthroughFlower.h"

#include "OrvalinUI/Ring/RingPreview.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Only the middle of a vanel takes a click, so a click between two vanels
// names neither.
constexpr double tapShare = 0.8;

} // namespace

WalkthroughFlower::WalkthroughFlower(const std::vector<Vanel>& vanels, const Look& look, double height,
                                     std::function<void(const QUuid&)> onTap, QWidget* parent)
    : QWidget(parent)
    , m_preview(std::make_unique<RingPreview>(RingModel::preview(vanels, look.bloom, look.labels, look.style, 1),
                                              [](std::vector<QUuid>) {}))
    , m_height(height)
    , m_onTap(std::move(onTap))
{
    const int side = int(std::ceil(height));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
}

WalkthroughFlower::~WalkthroughFlower() = default;

const RingModel& WalkthroughFlower::ring() const
{
    return m_preview->model();
}

double WalkthroughFlower::scaleFor(const QSizeF& panel, double height)
{
    const double side = std::max({panel.width(), panel.height(), 1.0});
    return std::min(height / side, 1.0);
}

double WalkthroughFlower::scale() const
{
    return scaleFor(ring().panelSize(), m_height);
}

QPointF WalkthroughFlower::toView(const QPointF& panelPoint) const
{
    const QSizeF panel = ring().panelSize();
    const QPointF panelCentre(panel.width() / 2, panel.height() / 2);
    const QPointF squareCentre(m_height / 2, m_height / 2);
    return squareCentre + (panelPoint - panelCentre) * scale();
}

std::optional<QUuid> WalkthroughFlower::vanelAt(const QPointF& point) const
{
    if (!m_onTap)
        return std::nullopt;
    for (const RingModel::Placed& placed : ring().placed()) {
        const double radius = placed.length * tapShare * scale() / 2;
        const QPointF offset = point - toView(placed.point);
        if (std::hypot(offset.x(), offset.y()) <= radius)
            return placed.id;
    }
    return std::nullopt;
}

QSize WalkthroughFlower::sizeHint() const
{
    const int side = int(std::ceil(m_height));
    return {side, side};
}

QImage WalkthroughFlower::picture() const
{
    if (!m_picture.isNull())
        return m_picture;
    // Drawn by the same view the flower panel uses.
    const QSizeF panel = ring().panelSize();
    RingPreview& preview = *m_preview;
    preview.setAttribute(Qt::WA_DontShowOnScreen);
    preview.setPalette(palette());
    preview.ensurePolished();
    const qreal ratio = std::max<qreal>(devicePixelRatioF(), 2);
    m_picture = QImage((panel * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    preview.render(&m_picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return m_picture;
}

void WalkthroughFlower::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF panel = ring().panelSize() * scale();
    const QRectF target(toView(QPointF(0, 0)), panel);
    painter.drawImage(target, picture());
}

void WalkthroughFlower::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<QUuid> id = vanelAt(event->position()))
        m_onTap(*id);
}
