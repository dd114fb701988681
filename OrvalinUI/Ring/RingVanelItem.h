#pragma once

#include "OrvalinUI/Ring/VanelSprites.h"
#include "OrvalinUI/Ring/VanelView.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class DelayedSpring;
class DrawnArea;
class QPainter;
class QWidget;
class RingVanelLayer;

// One vanel of the open ring as the radial menu view shows it: drawn as a
// VanelView, coming in faded and scaled from 0.2, leaving the same way, and
// moving with the flower's spring when its place changes. It is no widget:
// the surface it is given paints it with the ring's other vanels, and the
// radial menu view hit-tests through its outline. To assistive technology it
// is a button named after the vanel.
class RingVanelItem : public QObject {
    Q_OBJECT
public:
    static constexpr double entryScale = 0.2;

    RingVanelItem(const QUuid& id, QObject* parent);
    ~RingVanelItem() override;

    const QUuid& id() const { return m_id; }
    const VanelView::Look& look() const { return m_look; }
    QPointF centre() const { return m_centre; }
    int ring() const { return m_ring; }
    void setRing(int ring) { m_ring = ring; }

    // Shows the look at a place at once.
    void place(VanelView::Look look, const QPointF& centre);
    // Moves to a look and place with the spring (response in seconds) after
    // a delay; with no duration, at once.
    void moveTo(const VanelView::Look& look, const QPointF& centre, double response, double delay);
    // Takes another look where it stands, its motion going on.
    void restyle(const VanelView::Look& look);
    // Comes in from nothing.
    void appear(double response, double delay);
    // Fades out and shrinks, then deletes itself; with no duration, at once.
    void leave(double response, double delay);
    bool isLeaving() const { return m_leaving; }
    // 0 gone, 1 fully in.
    double appearance() const { return m_appearance; }
    bool isAnimating() const;
    // The wait and the spring's response (seconds) of the last motion started.
    double startDelay() const { return m_delay; }
    double response() const { return m_response; }

    // The vanel's outline where it stands now, in the surface's coordinates.
    const QPainterPath& outline() const;
    // The area it may paint, in the surface's coordinates.
    QRect geometry() const { return m_geometry; }
    // Adds what it covers once fully in, where it stands now, to the area:
    // its outline at its display scale, which the highlight's stroke
    // straddles, and the pixels its icon and its name paint, which may stand
    // out of a narrow outline; the faint shadow is left out.
    void addDrawnArea(DrawnArea& area) const;
    // Makes what its painting needs on this thread, the GUI one, for a
    // device of that pixel ratio; painted there afterwards, it may be painted
    // on another thread while this one waits.
    void prepareToPaint(double devicePixelRatio) const;
    // Draws it where it stands; nothing once it has faded out.
    void paint(QPainter& painter) const;
    // What its whole painting, at full appearance, is kept under.
    VanelSprites::Key spriteKey(double devicePixelRatio) const;
    // Its whole painting at full appearance on a device of that pixel ratio,
    // cut to the pixels it covers, whose corner in its area is the image's
    // offset in device pixels; after prepareToPaint, on any thread.
    QImage sprite(double devicePixelRatio) const;
    // The most its sprite can take: an image of its whole area.
    qsizetype spriteBytes(double devicePixelRatio) const;
    // Draws its sprite where it stands, faded and scaled as it comes and goes.
    void paint(QPainter& painter, const QImage& sprite) const;
    // The area a look centred on a point may paint, as an item's geometry.
    static QRect geometryOf(const VanelView::Look& look, const QPointF& centre);
    // Draws a look at rest as an item standing there paints it, from its
    // drawing and icon made beforehand: on any thread.
    static void paintAtRest(QPainter& painter, const VanelView::Look& look, const QPointF& centre,
                            const QRect& geometry, const VanelView::Drawing& drawing, const QImage& icon);
    // Where its motion ends, at its final size: its sprite now is still its
    // sprite at the next frame.
    bool isSettled() const;
    // The widget that paints it, asked to repaint where it changes.
    void setSurface(RingVanelLayer* surface);
    RingVanelLayer* surface() const;
    // Drawn and hit above the items of lower order.
    int order() const { return m_order; }
    void setOrder(int order) { m_order = order; }

    // Made only when asked: a ring of many vanels opens without rendering
    // each one's preview.
    QString toolTip() const { return m_toolTip ? m_toolTip() : QString(); }
    void setToolTip(std::function<QString()> toolTip) { m_toolTip = std::move(toolTip); }
    QString accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString& name);
    QString accessibleDescription() const { return m_accessibleDescription; }
    void setAccessibleDescription(const QString& description);
    // Names a new item without announcing a change.
    void describe(const QString& name, const QString& description);

    // What a press through assistive technology does.
    void setOnPress(std::function<void()> onPress) { m_onPress = std::move(onPress); }
    Q_INVOKABLE void press();

    // Told when its place, size or look changed, and when it goes. A hook
    // rather than signals: a ring of a thousand items is made at an opening,
    // and two connections each took longer than its look.
    void setOnDrawnShapeChanged(std::function<void()> onChanged) { m_onDrawnShapeChanged = std::move(onChanged); }

private:
    void start(double response, double delay);
    // Whether a look placed at a centre draws what it draws now.
    bool drawsAlike(const VanelView::Look& look, const QPointF& centre) const;
    void stopMotion();
    void showProgress(double progress);
    void fitGeometry();
    void repaint(const QRect& area) const;
    // Drops what was built for the old look or place and repaints.
    void changed();
    // Its square centred on the origin, as it is painted.
    QRectF paintedSquare() const;
    // Its drawing at its look, built once for the painting and the shape.
    const VanelView::Drawing& drawing() const;
    // The pixels its name writes, where they reach out of `shape` (its
    // outline at the display scale), as drawn into `target`.
    struct NameArea {
        QImage silhouette;
        QRect target;
    };
    NameArea nameAreaBeyond(const QPainterPath& shape, double scale) const;
    void paintAt(QPainter& painter, double appearance) const;
    static void paintLook(QPainter& painter, const VanelView::Look& look, const QPointF& centre,
                          const QRect& geometry, const VanelView::Drawing& drawing, const QImage& icon,
                          double appearance);
    // Grown from the entry scale as it comes in.
    static double scaleAt(double appearance);

    QUuid m_id;
    int m_ring = 0;
    int m_order = 0;
    QRect m_geometry;
    QPointer<RingVanelLayer> m_surface;
    std::function<QString()> m_toolTip;
    QString m_accessibleName;
    QString m_accessibleDescription;
    // Built once per look and place: outlines and fitted names are costly
    // to build and to bound.
    mutable std::optional<QPainterPath> m_outline;
    mutable std::optional<VanelView::Drawing> m_drawing;
    mutable std::optional<NameArea> m_nameArea;
    mutable QImage m_icon;
    mutable double m_iconPixelRatio = 0;
    VanelView::Look m_look;
    QPointF m_centre;
    double m_appearance = 1;

    // The animation runs from these to the targets.
    QPointF m_fromCentre;
    double m_fromLength = 0;
    double m_fromAppearance = 1;
    QPointF m_toCentre;
    double m_toLength = 0;
    double m_toAppearance = 1;
    bool m_leaving = false;
    double m_delay = 0;
    double m_response = 0;

    DelayedSpring* m_spring = nullptr;
    std::function<void()> m_onPress;
    std::function<void()> m_onDrawnShapeChanged;
    // What the desktop's font and icon theme were when it was last placed:
    // placed again alike, it keeps what it built unless they changed.
    QFont m_placedFont;
    QString m_placedIconTheme;
};
