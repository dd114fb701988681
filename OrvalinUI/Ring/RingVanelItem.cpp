/*
 * Holds one vanel of the ring: its look, its centre, how far it has appeared, and the motion
 * between two such states. place sets a state at once, while moveTo, appear and leave record where
 * the motion starts and ends and run a spring that calls showProgress at each step. Any change of
 * shape goes through changed, which drops what was derived from the look and asks the layer to
 * repaint. Painting rebuilds those parts when needed, either directly or through a sprite that the
 * caller keeps and passes back.
 */
#include "OrvalinUI/Ring/RingVanelItem.h"

#include "OrvalinUI/Ring/DelayedSpring.h"
#include "OrvalinUI/Ring/DrawnArea.h"
#include "OrvalinUI/Ring/FlowerSpring.h"
#include "OrvalinUI/Ring/IconSilhouette.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "OrvalinUI/Ring/VanelSurface.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPathStroker>
#include <QWidget>

#include <cmath>
#include <utility>

RingVanelItem::RingVanelItem(const QUuid& id, QObject* parent) : QObject(parent), m_id(id) {}

// The layer repaints the area the item held, so that no trace of it stays behind.
RingVanelItem::~RingVanelItem()
{
    repaint(m_geometry);
    if (m_onDrawnShapeChanged)
        m_onDrawnShapeChanged();
}

bool RingVanelItem::isAnimating() const
{
    return m_spring && m_spring->state() == QAbstractAnimation::Running;
}

void RingVanelItem::stopMotion()
{
    if (isAnimating())
        m_spring->stop();
}

RingVanelLayer* RingVanelItem::surface() const
{
    return m_surface;
}

void RingVanelItem::setSurface(RingVanelLayer* surface)
{
    if (surface == m_surface)
        return;
    // Asked once of the old layer, to clear the vanel there, and once of the new one, to show it.
    repaint(m_geometry);
    m_surface = surface;
    repaint(m_geometry);
}

void RingVanelItem::setAccessibleName(const QString& name)
{
    if (name == m_accessibleName)
        return;
    // Stored before the event is sent, so that a listener asking for the name at once gets the new
    // one.
    m_accessibleName = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Sets both texts without telling assistive technology, unlike the two setters.
void RingVanelItem::describe(const QString& name, const QString& description)
{
    m_accessibleName = name;
    m_accessibleDescription = description;
}

void RingVanelItem::setAccessibleDescription(const QString& description)
{
    if (description == m_accessibleDescription)
        return;
    m_accessibleDescription = description;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void RingVanelItem::place(VanelView::Look look, const QPointF& centre)
{
    stopMotion();
    // Both are taken before the members below are overwritten; compared afterwards, the look would
    // always match itself.
    const bool alike = drawsAlike(look, centre);
    const bool wasWhole = m_appearance == 1;
    m_look = std::move(look);
    // Start, end and present state are made equal, which is what being at rest means here.
    m_fromCentre = m_toCentre = m_centre = centre;
    m_fromLength = m_toLength = m_look.diameter;
    m_fromAppearance = m_toAppearance = m_appearance = 1;
    if (alike) {
        // Placed as it is drawn, as every vanel is at each refresh of the
        // ring, it is not drawn again; a fade cut short is.
        if (!wasWhole)
            repaint(m_geometry);
        return;
    }
    // The look does not hold the font or the icon theme, so those of this placing are kept for
    // drawsAlike to compare; a change of either then draws the vanel again.
    m_placedFont = QApplication::font();
    m_placedIconTheme = QIcon::themeName();
    changed();
}

bool RingVanelItem::drawsAlike(const VanelView::Look& look, const QPointF& centre) const
{
    // The font compares as one pointer while the desktop's is unchanged.
    return !m_geometry.isNull() && centre == m_centre && VanelView::drawnAlike(look, m_look)
           && m_placedFont == QApplication::font() && m_placedIconTheme == QIcon::themeName();
}

void RingVanelItem::moveTo(const VanelView::Look& look, const QPointF& centre, double response, double delay)
{
    // Compared with where the motion ends, not with where the vanel is now: one halfway from x 100
    // to x 200 and sent to 200 again keeps its running spring instead of starting afresh from 150.
    const bool moves = centre != m_toCentre || look.diameter != m_toLength || m_toAppearance != 1;
    if (!moves || response <= 0) {
        if (!moves && isAnimating()) {
            // Keep the running motion; only the look changes.
            m_look = look;
            m_look.diameter = m_toLength;
            changed();
            return;
        }
        place(look, centre);
        return;
    }
    // The new motion starts from what is drawn now, so one that is cut short goes on without a
    // jump; a fade stopped at 0.4 continues from 0.4.
    m_fromCentre = m_centre;
    m_fromLength = m_look.diameter;
    m_fromAppearance = m_appearance;
    m_look = look;
    // The look's diameter is the present length, which showProgress moves towards m_toLength.
    m_look.diameter = m_fromLength;
    m_toCentre = centre;
    m_toLength = look.diameter;
    m_toAppearance = 1;
    // A vanel called back while fading out must not be deleted when the spring ends.
    m_leaving = false;
    changed();
    start(response, delay);
}

void RingVanelItem::restyle(const VanelView::Look& look)
{
    VanelView::Look next = look;
    // The size is the motion's.
    next.diameter = m_look.diameter;
    // With the diameters made equal, only a real change of look counts, and a running motion goes
    // on undisturbed.
    const bool alike = VanelView::drawnAlike(next, m_look);
    m_look = std::move(next);
    if (!alike)
        changed();
}

void RingVanelItem::appear(double response, double delay)
{
    if (response <= 0)
        return;
    // The vanel fades in at the place it was last given, so it must be placed first. Without a
    // motion it simply stays whole.
    m_fromCentre = m_toCentre;
    m_fromLength = m_toLength;
    m_fromAppearance = 0;
    m_toAppearance = 1;
    // Hides it at once; otherwise it would show whole until the delay had passed.
    showProgress(0);
    start(response, delay);
}

void RingVanelItem::leave(double response, double delay)
{
    // Set before anything else, so that presses are refused and the spring's end deletes the item.
    m_leaving = true;
    setAccessibleName(QString());
    if (response <= 0) {
        stopMotion();
        m_appearance = 0;
        repaint(m_geometry);
        deleteLater();
        return;
    }
    m_fromCentre = m_centre;
    m_fromLength = m_look.diameter;
    m_fromAppearance = m_appearance;
    // It fades where it is: the present place becomes the end, which cuts short any move.
    m_toCentre = m_centre;
    m_toLength = m_look.diameter;
    m_toAppearance = 0;
    start(response, delay);
}

void RingVanelItem::start(double response, double delay)
{
    // Made at the first motion: an item placed without one needs none.
    if (!m_spring) {
        // One spring serves every later motion, as its callbacks read the start and end from the
        // members when they run. The last step is shown at exactly 1, and only then is a leaving
        // item deleted.
        m_spring = new DelayedSpring([this](double progress) { showProgress(progress); },
                                     [this] {
                                         showProgress(1);
                                         if (m_leaving)
                                             deleteLater();
                                     },
                                     this);
    }
    m_delay = delay;
    m_response = response;
    // The delay is in seconds and rounded to milliseconds: 0.25 becomes 250.
    m_spring->run(delay > 0 ? int(std::lround(delay * 1000)) : 0, FlowerSpring::milliseconds(response));
}

void RingVanelItem::showProgress(double progress)
{
    const QPointF centre = m_fromCentre + (m_toCentre - m_fromCentre) * progress;
    const double length = m_fromLength + (m_toLength - m_fromLength) * progress;
    const bool moved = centre != m_centre || length != m_look.diameter;
    m_centre = centre;
    m_look.diameter = length;
    // Only the appearance is clamped. A progress of 1.1 takes a length going from 100 to 200 to
    // 210, while the opacity must stay within 0 and 1.
    m_appearance = std::clamp(m_fromAppearance + (m_toAppearance - m_fromAppearance) * progress, 0.0, 1.0);
    // A pure fade leaves the outline, drawing and geometry valid, so a repaint is enough.
    if (moved) {
        changed();
    } else {
        repaint(m_geometry);
    }
}

void RingVanelItem::changed()
{
    // Each is built again when next asked for. A ratio of 0 matches no device, so the icon is
    // fetched again too.
    m_outline.reset();
    m_drawing.reset();
    m_nameArea.reset();
    m_iconPixelRatio = 0;
    const QRect before = m_geometry;
    fitGeometry();
    // The old area is included to clear the place just left: a square of 50 moving 30 to the right
    // repaints 80 by 50.
    repaint(before | m_geometry);
    if (m_onDrawnShapeChanged)
        m_onDrawnShapeChanged();
}

// The whole drawing, however far a turned outline or its shadow reaches; the
// name is fitted only when the item is painted.
void RingVanelItem::fitGeometry()
{
    m_geometry = VanelView::reach(m_look, paintedSquare()).translated(m_centre).toAlignedRect();
}

void RingVanelItem::repaint(const QRect& area) const
{
    if (m_surface && !area.isEmpty())
        m_surface->repaintArea(area);
}

const QPainterPath& RingVanelItem::outline() const
{
    if (!m_outline) {
        const double d = m_look.diameter;
        // In the layer's coordinates, whereas the drawing is made around the origin and moved to
        // the centre when painted.
        m_outline = VanelView::outlineOf(m_look, QRectF(m_centre.x() - d / 2, m_centre.y() - d / 2, d, d));
    }
    return *m_outline;
}

void RingVanelItem::addDrawnArea(DrawnArea& area) const
{
    const double scale = VanelView::displayScale(m_look);
    const double side = m_look.diameter * scale;
    // The kept outline is at full size; at any other display scale one is made about the same
    // centre, so a diameter of 100 at 0.5 gives a side of 50.
    const QPainterPath shape = scale == 1 ? outline()
                                          : VanelView::outlineOf(m_look, QRectF(m_centre.x() - side / 2,
                                                                                m_centre.y() - side / 2, side, side));
    area.add(shape);
    // The accent outline's outer half lies beyond the outline; a stroke is
    // too costly to build for every vanel, and only these show it.
    if (m_look.isHighlighted || m_look.isExecuting) {
        QPainterPathStroker stroker;
        stroker.setWidth(VanelSurface::highlightWidth * scale);
        area.add(stroker.createStroke(shape));
    }
    if (m_look.showsIcon) {
        // The box lies around the origin, so it is scaled first and then moved; the other way
        // round would scale the vanel's place as well.
        const QRectF box = VanelView::iconBox(m_look, paintedSquare(), drawing());
        area.add(IconSilhouette::image(m_look.vanel.iconSystemName, VanelView::iconPixels(m_look, 1)),
                 QRectF(box.topLeft() * scale, box.size() * scale).translated(m_centre));
    }
    // Without it, a long name's letters past a narrow outline were cut off.
    if (m_look.name) {
        // Kept until changed() drops it, even when empty, so that the name is measured and painted
        // at most once for each shape.
        if (!m_nameArea)
            m_nameArea = nameAreaBeyond(shape, scale);
        area.add(m_nameArea->silhouette, QRectF(m_nameArea->target));
    }
}

RingVanelItem::NameArea RingVanelItem::nameAreaBeyond(const QPainterPath& shape, double scale) const
{
    const VanelView::Drawing& drawn = drawing();
    QRectF lines;
    for (const QRectF& box : VanelView::nameLineBoxes(m_look, paintedSquare(), drawn))
        lines |= box;
    const QRectF placed = QRectF(lines.topLeft() * scale, lines.size() * scale).translated(m_centre);
    QPainterPath box;
    box.addRect(placed);
    // Most names lie inside their outline, which the area holds already.
    if (lines.isEmpty() || shape.contains(box))
        return {};
    // A glyph may reach a pixel or two past its line's box.
    constexpr int overhang = 2;
    const QRect target = placed.toAlignedRect().adjusted(-overhang, -overhang, overhang, overhang);
    QImage painted(target.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The same fraction of a pixel as where it is painted, so that the same
    // pixels are covered.
    painter.translate(m_centre - QPointF(target.topLeft()));
    painter.scale(scale, scale);
    VanelView::paintName(painter, m_look, paintedSquare(), drawn, Qt::black);
    painter.end();
    return {IconSilhouette::ofPainting(painted), target};
}

const VanelView::Drawing& RingVanelItem::drawing() const
{
    if (!m_drawing)
        m_drawing = VanelView::drawing(m_look, paintedSquare());
    return *m_drawing;
}

QRectF RingVanelItem::paintedSquare() const
{
    const double d = m_look.diameter;
    return {-d / 2, -d / 2, d, d};
}

void RingVanelItem::press()
{
    if (m_onPress && !m_leaving)
        m_onPress();
}

void RingVanelItem::prepareToPaint(double devicePixelRatio) const
{
    // Called for its effect: it fills m_drawing, which paintAt reads directly afterwards.
    drawing();
    // The icon is kept for one ratio only and fetched again when the vanel is painted at another.
    if (m_iconPixelRatio == devicePixelRatio)
        return;
    m_icon = VanelView::icon(m_look, devicePixelRatio);
    m_iconPixelRatio = devicePixelRatio;
}

void RingVanelItem::paint(QPainter& painter) const
{
    paintAt(painter, m_appearance);
}

void RingVanelItem::paintAt(QPainter& painter, double appearance) const
{
    if (appearance <= 0)
        return;
    prepareToPaint(painter.device() ? painter.device()->devicePixelRatioF() : 1);
    const VanelView::Drawing& drawn = *m_drawing;
    painter.save();
    // Nothing reaches beyond its own area, as when each vanel was a widget.
    painter.setClipRect(m_geometry, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = scaleAt(appearance);
    painter.setOpacity(appearance);
    painter.translate(m_centre);
    painter.scale(scale, scale);
    VanelView::paint(painter, m_look, paintedSquare(), drawn, m_icon);
    painter.restore();
}

VanelSprites::Key RingVanelItem::spriteKey(double devicePixelRatio) const
{
    // Holds what decides the sprite's pixels. Font and theme stay blank where no name or icon
    // shows, so that changes to them do not matter there. The centre is taken relative to the
    // area's corner, which keeps its fraction of a pixel: equal vanels at x 100.25 and 300.25 can
    // share a sprite, one at 100.5 cannot.
    return {m_look,
            m_look.name ? VanelView::nameFont(m_look.textScale).key() : QString(),
            m_look.showsIcon ? QIcon::themeName() : QString(),
            devicePixelRatio,
            m_centre - QPointF(m_geometry.topLeft()),
            m_geometry.size()};
}

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect coveredRect(const QImage& image)
{
    // The edges start inside out, so that the first covered row sets them all; a bottom still at
    // -1 means that nothing was covered.
    int top = image.height();
    int bottom = -1;
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && qAlpha(row[first]) == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        // Needs no bound, as the scan from the left has already found a covered pixel in this row.
        while (qAlpha(row[last]) == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QSize deviceSize(const QRect& area, double devicePixelRatio)
{
    // Rounded up so that a partly covered last pixel is kept: 41 at a ratio of 1.25 is 51.25,
    // hence 52.
    return {int(std::ceil(area.width() * devicePixelRatio)), int(std::ceil(area.height() * devicePixelRatio))};
}

} // namespace

QImage RingVanelItem::sprite(double devicePixelRatio) const
{
    QImage whole(deviceSize(m_geometry, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(devicePixelRatio);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.translate(-QPointF(m_geometry.topLeft()));
        // Painted whole whatever the present fade, so that one sprite serves all of it; opacity
        // and scale are applied when the sprite is drawn.
        paintAt(painter, 1);
    }
    // The area is a generous bound: a turned outline leaves much of it clear.
    const QRect covered = coveredRect(whole);
    // Nothing visible gives a null image, which the painting below skips.
    if (covered.isEmpty())
        return {};
    QImage sprite = whole.copy(covered);
    sprite.setDevicePixelRatio(devicePixelRatio);
    // Records, in device pixels, how much was cropped at the left and top; paint divides it by the
    // ratio, so 30 at a ratio of 2 moves the sprite by 15.
    sprite.setOffset(covered.topLeft());
    return sprite;
}

qsizetype RingVanelItem::spriteBytes(double devicePixelRatio) const
{
    const QSize size = deviceSize(m_geometry, devicePixelRatio);
    // The size before cropping, thus an upper bound for the sprite: 100 by 40 at a ratio of 2
    // counts 64,000 bytes. Widening the first factor keeps the product from overflowing an int.
    return qsizetype(size.width()) * size.height() * 4;
}

void RingVanelItem::paint(QPainter& painter, const QImage& sprite) const
{
    if (m_appearance <= 0 || sprite.isNull())
        return;
    const QPointF corner = QPointF(m_geometry.topLeft()) + QPointF(sprite.offset()) / sprite.devicePixelRatio();
    // A whole vanel is drawn without scaling or smoothing.
    if (m_appearance >= 1) {
        painter.drawImage(corner, sprite);
        return;
    }
    painter.save();
    const double scale = scaleAt(m_appearance);
    painter.setOpacity(m_appearance);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales about the vanel's centre, by moving it to the origin and back; otherwise a growing
    // vanel would also drift.
    painter.translate(m_centre);
    painter.scale(scale, scale);
    painter.translate(-m_centre);
    painter.drawImage(corner, sprite);
    painter.restore();
}

double RingVanelItem::scaleAt(double appearance)
{
    // Runs evenly from entryScale at 0 to full size at 1; half appeared is halfway between the
    // two.
    return entryScale + (1 - entryScale) * appearance;
}

bool RingVanelItem::isSettled() const
{
    // Appearance is not asked, so a vanel that fades in its place counts as settled.
    return m_centre == m_toCentre && m_look.diameter == m_toLength;
}
