#include "OrvalinUI/Ring/RingVanelLayer.h"

#include "OrvalinCore/Support/PoolThread.h"
#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QPaintEvent>
#include <QPainter>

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

void RingVanelLayer::paintEvent(QPaintEvent* event)
{
    const QRegion& region = event->region();
    std::vector<const RingVanelItem*> shown;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && item->appearance() > 0 && region.intersects(item->geometry()))
            shown.push_back(item);
    if (shown.empty())
        return;
    const double ratio = devicePixelRatioF();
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
        QImage made;
    };
    std::vector<Sprite> sprites(shown.size());
    VanelSprites& kept = VanelSprites::shared();
    qsizetype room = VanelSprites::byteLimit;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Sprite& sprite = sprites[i];
        shown[i]->prepareToPaint(ratio);
        sprite.key = shown[i]->spriteKey(ratio);
        sprite.kept = kept.find(sprite.key);
        const qsizetype bytes = shown[i]->spriteBytes(ratio);
        sprite.makes = !sprite.kept && shown[i]->isSettled() && bytes <= room;
        if (sprite.kept || sprite.makes)
            room -= bytes;
    }
    const auto paintShown = [&](QPainter& painter) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            Sprite& sprite = sprites[i];
            if (sprite.makes)
                sprite.made = shown[i]->sprite(ratio);
            if (sprite.kept || sprite.makes)
                shown[i]->paint(painter, sprite.kept ? *sprite.kept : sprite.made);
            else
                shown[i]->paint(painter);
            // Not to be kept, each goes at once: the frame's images together
            // would grow the heap for good.
            if (!m_keepsImages)
                sprite.made = QImage();
        }
    };

    QPainter painter(this);
    if (shown.size() < paintedAsideFrom || !paintAside(painter, region, paintShown))
        paintShown(painter);
    for (Sprite& sprite : sprites)
        if (sprite.makes && m_keepsImages)
            kept.keep(sprite.key, sprite.made);
}

bool RingVanelLayer::paintAside(QPainter& painter, const QRegion& region,
                                const std::function<void(QPainter&)>& paint) const
{
    const double ratio = devicePixelRatioF();
    const QRect bounds = region.boundingRect();
    QImage canvas(QSize(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio))),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    const bool painted = PoolThread::runAndWait([&] {
        QPainter aside(&canvas);
        aside.translate(-bounds.topLeft());
        aside.setClipRegion(region);
        paint(aside);
    });
    if (painted)
        painter.drawImage(bounds.topLeft(), canvas);
    return painted;
}
