/*
 * Shows a ring of vanels as a shrunken still picture and turns a left click on it into the id of a
 * vanel. The constructor builds a RingPreview that is never shown, trying text scales until the
 * smallest name is tall enough after shrinking. The first paint renders that preview into an
 * image, which later paints reuse. Painting and hit testing share toView and scale, so the tap
 * targets stay on the drawn vanels; a change to either has to keep both in step.
 */
#include "OrvalinUI/OnboardingView/WalkthroughFlower.h"

#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingPreview.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/VanelView.h"

#include <QFontMetricsF>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Only the middle of a vanel takes a click, so a click between two vanels
// names neither.
constexpr double tapShare = 0.8;

} // namespace

WalkthroughFlower::WalkthroughFlower(const std::vector<Vanel>& vanels, const Look& look, double height,
                                     std::function<void(const QUuid&)> onTap, QWidget* parent)
    : QWidget(parent)
    , m_preview(readablePreview(vanels, look, height))
    , m_height(height)
    , m_onTap(std::move(onTap))
{
    // Rounded up so that a fractional height still fits: 200.5 gives a side of 201, while toView
    // goes on centring on the exact height, at 100.25.
    const int side = int(std::ceil(height));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
}

// Defined here because the header only forward-declares RingPreview, and the unique_ptr needs the
// whole type to delete it.
WalkthroughFlower::~WalkthroughFlower() = default;

// The ring is shrunk to a third of its size or less, names and all: they are
// drawn larger, at the smallest text scale that makes them readable, else at
// the one that draws them largest; every name whole at each.
std::unique_ptr<RingPreview> WalkthroughFlower::readablePreview(const std::vector<Vanel>& vanels, const Look& look,
                                                                double height)
{
    // The text scale goes into the model, so each try builds a whole new preview.
    const auto make = [&](double textScale) {
        return std::make_unique<RingPreview>(
            RingModel::preview(vanels, look.bloom, look.labels, look.style, textScale), [](std::vector<QUuid>) {});
    };
    // Each preview is measured with the shrink factor of its own panel. A 20 pixel name in a 600
    // wide panel shown at 200 comes out at about 6.7, below the readable 8, so the search goes on.
    const auto shownHeight = [height](const RingPreview& preview) {
        return drawnNameHeight(preview) * scaleFor(preview.model().panelSize(), height);
    };
    std::unique_ptr<RingPreview> best = make(1);
    // Without names to enlarge, the loop would build up to twelve more previews, at 1.25 to 4, for
    // nothing.
    if (look.labels == VanelLabels::iconOnly || vanels.empty())
        return best;
    double bestHeight = shownHeight(*best);
    // A name that does not fit its vanel is drawn smaller, so the scale that
    // gets there is found by trying.
    for (double textScale = 1 + textScaleStep; bestHeight < readableNameHeight && textScale <= largestTextScale;
         textScale += textScaleStep) {
        std::unique_ptr<RingPreview> larger = make(textScale);
        const double shown = shownHeight(*larger);
        // A tie keeps the smaller text scale. A preview with a cut name measures 0 and so never
        // replaces the best one; if all measure 0, scale 1 stays.
        if (shown > bestHeight) {
            best = std::move(larger);
            bestHeight = shown;
        }
    }
    return best;
}

double WalkthroughFlower::drawnNameHeight(const RingPreview& preview)
{
    // The largest double stands for "no name measured yet" and is turned into 0 at the end, when
    // no vanel was placed.
    double smallest = std::numeric_limits<double>::max();
    for (const RingModel::Placed& placed : preview.model().placed()) {
        const RingVanelItem* item = preview.menuView()->item(placed.id);
        if (!item)
            return 0;
        const double d = item->look().diameter;
        const VanelView::FittedName name = VanelView::drawing(item->look(), QRectF(-d / 2, -d / 2, d, d)).name;
        if (!name.fits)
            return 0;
        // The smallest name decides, so one long name that was fitted with a small font holds the
        // whole ring's result down.
        smallest = std::min(smallest, QFontMetricsF(name.font).ascent());
    }
    return smallest == std::numeric_limits<double>::max() ? 0 : smallest;
}

const RingModel& WalkthroughFlower::ring() const
{
    return m_preview->model();
}

double WalkthroughFlower::scaleFor(const QSizeF& panel, double height)
{
    // The 1.0 keeps an empty panel from dividing by zero. A 600 by 400 panel at height 200 gives
    // 1/3; a 150 wide one is capped at 1.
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
    // Panel centre lands on square centre. For a 600 by 400 panel at height 200, the panel's
    // corner (0, 0) lands at about (0, 33.3).
    return squareCentre + (panelPoint - panelCentre) * scale();
}

std::optional<QUuid> WalkthroughFlower::vanelAt(const QPointF& point) const
{
    if (!m_onTap)
        return std::nullopt;
    for (const RingModel::Placed& placed : ring().placed()) {
        // A length of 60 at scale 1/3 is drawn 20 wide and gives a tap radius of 8. Should two
        // targets overlap, the first in placed order wins.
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
    // At least two pixels per point, so that the picture keeps detail on a plain screen too.
    const qreal ratio = std::max<qreal>(devicePixelRatioF(), 2);
    m_picture = QImage((panel * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    // DrawChildren alone leaves out the preview's own background, so the picture stays transparent
    // around the vanels.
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
    // vanelAt names nothing without a handler, so m_onTap is set whenever it is called here. Only
    // the point of release counts.
    if (const std::optional<QUuid> id = vanelAt(event->position()))
        m_onTap(*id);
}
