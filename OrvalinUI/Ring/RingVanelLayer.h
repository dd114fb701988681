#pragma once

#include "OrvalinUI/Ring/VanelSprites.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class RingBand;
class RingVanelItem;

// One surface that paints a stack of the ring's vanels, bottom up, each where
// its area meets what needs repainting. The ring holds hundreds of vanels:
// as one widget each, the window system's clipping of overlapping siblings
// alone would grow with the square of their number. It takes no mouse events.
class RingVanelLayer : public QWidget {
    Q_OBJECT
public:
    explicit RingVanelLayer(QWidget* parent);

    // Bottom up; each item is told that this layer paints it.
    void setItems(const std::vector<RingVanelItem*>& items);
    std::vector<RingVanelItem*> items() const;
    // The band painted beneath the items, while it holds vanels.
    void setBand(const RingBand* band) { m_band = band; }
    const RingBand* band() const { return m_band; }
    bool paintsBand() const;
    // Whether the images of its vanels made for a frame are kept for later
    // ones (at first they are); they are made and drawn either way.
    void setKeepsImages(bool keeps) { m_keepsImages = keeps; }
    // Whether a picture of the whole layer is kept, and one kept by an
    // earlier layer drawn (at first it is); see paintEvent.
    void setKeepsPicture(bool keeps) { m_keepsPicture = keeps; }
    // The bytes of the whole layer's picture kept; see paintEvent.
    qsizetype keptPictureBytes() const { return m_picture.image.sizeInBytes(); }
    // Tells whether two layers hold the same picture.
    qint64 keptPictureKey() const { return m_picture.image.cacheKey(); }
    // Drops the pictures kept beyond their layers (see keptPictures).
    static void forgetKeptPictures();
    // Pictures kept beyond their layers, the latest first: as many as the
    // rings the flower prepares while idle (at its button and at the
    // screen's centre).
    static constexpr std::size_t keptPictureLimit = 2;
    // Repaints the area soon. Hundreds of vanels move on the same animation
    // step: joined into one rectangle, their areas keep the window system's
    // dirty region from splitting into thousands of pieces to clear and test.
    void repaintArea(const QRect& area);
    // The frames painted so far, and the milliseconds since the last.
    quint64 paintedFrames() const { return m_paintedFrames; }
    qint64 sincePainted() const { return m_lastPainted.isValid() ? m_lastPainted.elapsed() : 0; }

    // From this many vanels to paint, they are painted into an image on
    // threads of Qt's pool, then drawn at once. Qt's raster engine hands each
    // translucent fill of more than a few dozen rows to that pool and waits
    // for it, unless it already runs there; with the glass's several such
    // fills per vanel, the hand-overs took most of a large ring's painting.
    // Vanels at rest are drawn from images of their own, kept for their
    // looks (VanelSprites): where they overlap, the glass's lightening of
    // the upper one lightens its own pixels only, not the one beneath.
    static constexpr std::size_t paintedAsideFrom = 4;
    // A large ring is painted in bands of rows on several threads at once,
    // bands this tall at least: a vanel reaching into several is painted in
    // each.
    static constexpr int bandHeight = 128;
    static constexpr int maximumBands = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A vanel at rest as a frame drew it: its look and where its area stood.
    struct Drawn {
        VanelSprites::Key key;
        QPoint at;

        bool operator==(const Drawn& other) const = default;
    };
    // The whole layer as a frame painted it, every vanel at rest.
    struct Picture {
        QImage image;
        std::vector<Drawn> drawn;
    };

    void repaintPending();
    // The latest pictures layers kept, outliving their layers.
    static std::vector<Picture>& keptPictures();
    static void keepBeyondLayer(const Picture& picture);
    // Whether the picture shows this layer as a frame would draw it now.
    bool pictureFits(const Picture& picture, const std::vector<Drawn>& atRest, double devicePixelRatio) const;
    // What a frame would draw of each vanel it shows; nothing while any
    // moves, comes or goes.
    std::optional<std::vector<Drawn>> drawnAtRest(double devicePixelRatio) const;
    // Paints into an image of the region's bounds on threads of the pool,
    // in bands of rows side by side, each painting what lies in its band; a
    // null image, with nothing painted, when no thread of the pool is free.
    QImage paintAside(const QRegion& region, int bands,
                      const std::function<void(QPainter&, const QRect&)>& paint) const;
    // How many bands a region's bounds are painted in.
    static int bandsFor(const QRect& bounds, double devicePixelRatio);

    std::vector<QPointer<RingVanelItem>> m_items;
    const RingBand* m_band = nullptr;
    QRect m_pending;
    bool m_keepsImages = true;
    bool m_keepsPicture = true;
    Picture m_picture;
    quint64 m_paintedFrames = 0;
    QElapsedTimer m_lastPainted;
};
