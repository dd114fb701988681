#include "OrvalinUI/Ring/RingVanelLayer.h"

#include "OrvalinCore/Support/PoolThread.h"
#include "OrvalinUI/Ring/RingBand.h"
#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QPaintEvent>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <utility>

RingVanelLayer::RingVanelLayer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RingVanelLayer::setItems(const std::vector<RingVanelItem*>& items)
{
    std::vector<QPointer<RingVanelItem>> next(items.begin(), items.end());
    if (next == m_items)
        return;
    m_items = std::move(next);
    for (const QPointer<RingVanelItem>& item : m_items)
        item->setSurface(this);
    update();
}

std::vector<RingVanelItem*> RingVanelLayer::items() const
{
    std::vector<RingVanelItem*> items;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item)
            items.push_back(item);
    return items;
}

bool RingVanelLayer::paintsBand() const
{
    return m_band && !m_band->isEmpty();
}

void RingVanelLayer::repaintArea(const QRect& area)
{
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &RingVanelLayer::repaintPending, Qt::QueuedConnection);
    m_pending |= area;
}

void RingVanelLayer::repaintPending()
{
    update(std::exchange(m_pending, QRect()));
}

// A ring larger than the vanels' kept images paints many of its vanels
// afresh at every frame; at rest, as each opening without a compositing
// manager shows it at once, the whole layer is drawn from a picture of it
// instead, kept while nothing it was painted from changes. A ring whose
// vanels all come from their images keeps none: it would save little.
void RingVanelLayer::paintEvent(QPaintEvent* event)
{
    ++m_paintedFrames;
    m_lastPainted.start();
    const QRegion& region = event->region();
    const double ratio = devicePixelRatioF();
    // Only a frame of the whole layer is kept, and only there is one drawn:
    // a part of it repainted has a vanel changed, as a rule.
    // A picture would hold only the items; a band costs less to paint than
    // a picture to keep.
    const bool whole = QRegion(rect()).subtracted(region).isEmpty() && !paintsBand();
    const std::optional<std::vector<Drawn>> atRest = whole ? drawnAtRest(ratio) : std::nullopt;
    QPainter painter(this);
    if (paintsBand()) {
        painter.setClipRegion(region);
        m_band->paint(painter);
        painter.setClipping(false);
    }
    if (atRest && !pictureFits(m_picture, *atRest, ratio) && m_keepsPicture) {
        const std::vector<Picture>& kept = keptPictures();
        const auto fitting = std::ranges::find_if(
            kept, [&](const Picture& picture) { return pictureFits(picture, *atRest, ratio); });
        if (fitting != kept.end())
            m_picture = *fitting;
    }
    if (atRest && pictureFits(m_picture, *atRest, ratio)) {
        painter.setClipRegion(region);
        painter.drawImage(QPoint(), m_picture.image);
        return;
    }
    std::vector<const RingVanelItem*> shown;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && item->appearance() > 0 && region.intersects(item->geometry()))
            shown.push_back(item);
    if (shown.empty())
        return;
    // Each vanel is drawn from its kept image, or from one made now while
    // the images of this frame fit within what is kept; any beyond are
    // painted as they are, so that a ring larger than that bound does not
    // make and drop every image at every frame. The room is counted by the
    // whole areas, so that the same vanels take it at every frame. A vanel
    // still moving is painted as it is too: its image would be new at every
    // step of its motion.
    struct Sprite {
        VanelSprites::Key key;
        const QImage* kept = nullptr;
        bool makes = false;
        bool isMade = false;
        QImage made;
    };
    std::vector<Sprite> sprites(shown.size());
    VanelSprites& kept = VanelSprites::shared();
    qsizetype room = VanelSprites::byteLimit;
    bool paintsAfresh = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Sprite& sprite = sprites[i];
        shown[i]->prepareToPaint(ratio);
        sprite.key = shown[i]->spriteKey(ratio);
        sprite.kept = kept.find(sprite.key);
        const qsizetype bytes = shown[i]->spriteBytes(ratio);
        sprite.makes = !sprite.kept && shown[i]->isSettled() && bytes <= room;
        if (sprite.kept || sprite.makes)
            room -= bytes;
        else
            paintsAfresh = true;
    }
    const auto paintShown = [&](QPainter& target, const QRect& band) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!band.intersects(shown[i]->geometry()))
                continue;
            Sprite& sprite = sprites[i];
            if (sprite.makes && !sprite.isMade)
                sprite.made = shown[i]->sprite(ratio);
            if (sprite.kept || sprite.makes)
                shown[i]->paint(target, sprite.kept ? *sprite.kept : sprite.made);
            else
                shown[i]->paint(target);
            // Not to be kept, each goes at once: the frame's images together
            // would grow the heap for good.
            if (!m_keepsImages)
                sprite.made = QImage();
        }
    };

    std::vector<std::size_t> making;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].makes)
            making.push_back(i);
    // Images to keep are made first, side by side, for the bands to draw;
    // others only as they are drawn, one band painting all, so that they
    // go one by one.
    const bool madeFirst = !making.empty() && m_keepsImages && shown.size() >= paintedAsideFrom
                           && PoolThread::runEachAndWait(int(making.size()), [&](int k) {
                                  Sprite& sprite = sprites[making[std::size_t(k)]];
                                  sprite.made = shown[making[std::size_t(k)]]->sprite(ratio);
                                  sprite.isMade = true;
                              });
    const int bands = making.empty() || madeFirst ? bandsFor(region.boundingRect(), ratio) : 1;
    const QImage aside = shown.size() < paintedAsideFrom ? QImage() : paintAside(region, bands, paintShown);
    if (aside.isNull())
        paintShown(painter, region.boundingRect());
    else
        painter.drawImage(region.boundingRect().topLeft(), aside);
    for (Sprite& sprite : sprites)
        if (sprite.makes && m_keepsImages)
            kept.keep(sprite.key, sprite.made);
    if (atRest && paintsAfresh && m_keepsPicture && !aside.isNull()) {
        m_picture = {aside, *atRest};
        keepBeyondLayer(m_picture);
    }
}

std::vector<RingVanelLayer::Picture>& RingVanelLayer::keptPictures()
{
    // A flower built again after a reload lays out the same rings in a layer
    // of its own: painting its vanels afresh made its first opening several
    // times as slow as a later one. Each costs a frame of the ring (4 MB of
    // 1,000 vanels), and nothing more while its layer lives. Main thread only.
    static std::vector<Picture> kept;
    return kept;
}

void RingVanelLayer::keepBeyondLayer(const Picture& picture)
{
    std::vector<Picture>& kept = keptPictures();
    std::erase_if(kept, [&](const Picture& earlier) { return earlier.drawn == picture.drawn; });
    kept.insert(kept.begin(), picture);
    if (kept.size() > keptPictureLimit)
        kept.resize(keptPictureLimit);
}

void RingVanelLayer::forgetKeptPictures()
{
    keptPictures().clear();
}

bool RingVanelLayer::pictureFits(const Picture& picture, const std::vector<Drawn>& atRest,
                                 double devicePixelRatio) const
{
    return !picture.image.isNull() && picture.drawn == atRest && picture.image.devicePixelRatio() == devicePixelRatio
           && picture.image.deviceIndependentSize() == QSizeF(size());
}

std::optional<std::vector<RingVanelLayer::Drawn>> RingVanelLayer::drawnAtRest(double devicePixelRatio) const
{
    const auto shown = [](const QPointer<RingVanelItem>& item) { return item && item->appearance() > 0; };
    // Asked at every frame of an opening: its looks only once all are still.
    for (const QPointer<RingVanelItem>& item : m_items)
        if (shown(item) && (item->appearance() < 1 || item->isAnimating() || !item->isSettled()))
            return std::nullopt;
    std::vector<Drawn> drawn;
    drawn.reserve(m_items.size());
    for (const QPointer<RingVanelItem>& item : m_items)
        if (shown(item))
            drawn.push_back({item->spriteKey(devicePixelRatio), item->geometry().topLeft()});
    return drawn;
}

int RingVanelLayer::bandsFor(const QRect& bounds, double devicePixelRatio)
{
    // Bands of whole device rows, each tall enough that few vanels are
    // painted in many of them.
    if (devicePixelRatio != std::round(devicePixelRatio))
        return 1;
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    return std::clamp(std::min(threads, bounds.height() / bandHeight), 1, maximumBands);
}

QImage RingVanelLayer::paintAside(const QRegion& region, int bands,
                                  const std::function<void(QPainter&, const QRect&)>& paint) const
{
    const double ratio = devicePixelRatioF();
    const QRect bounds = region.boundingRect();
    QImage canvas(QSize(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio))),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    uchar* const bits = canvas.bits();
    const bool painted = PoolThread::runEachAndWait(bands, [&](int i) {
        const int top = bounds.height() * i / bands;
        const QRect band(bounds.left(), bounds.top() + top, bounds.width(), bounds.height() * (i + 1) / bands - top);
        // Each band paints its own rows of the canvas: they share no pixel.
        QImage rows = bands == 1 ? QImage()
                                 : QImage(bits + qsizetype(std::lround(top * ratio)) * canvas.bytesPerLine(),
                                          canvas.width(), int(std::lround(band.height() * ratio)),
                                          canvas.bytesPerLine(), canvas.format());
        rows.setDevicePixelRatio(ratio);
        QPainter aside(bands == 1 ? &canvas : &rows);
        aside.translate(-band.topLeft());
        aside.setClipRegion(region.intersected(band));
        paint(aside, band);
    });
    return painted ? canvas : QImage();
}
