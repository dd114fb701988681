#pragma once

#include "OrvalinCore/Geometry/RadialGeometry.h"
#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QCache>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The flower's observable state: whether the ring is open, which vanels stand
// where, the look chosen in the settings and what is highlighted, running,
// peeked or dragged. The panel controller writes it; the views only read it.
// Every write of a published property sends objectWillChange() before the
// value is stored, without comparing it with the old value, then the
// property's own signal with the stored value. Positions are panel
// coordinates: origin top left, y downwards, in points.
class RingModel : public QObject {
    Q_OBJECT
public:
    // One vanel laid out on a ring. Two records are the same item when their
    // ids are equal.
    struct Placed {
        Placed(const QUuid& id, Vanel vanel, const QPointF& point, double angle, double length,
               int siblings, int slot, int ring);

        // 0 is the innermost ring.
        int ring;
        QUuid id;
        Vanel vanel;
        // The vanel's centre.
        QPointF point;
        // Clockwise from straight up: the vanel lies towards (sin, -cos) from the centre.
        double angle;
        // The outline fills a length by length square centred on `point`.
        double length;
        // Vanels on the same ring.
        int siblings;
        // Index over all rings, innermost first.
        int slot;

        bool operator==(const Placed&) const = default;
    };

    // Where a vanel's name stands inside it: moved by `shift` along the
    // vanel's axis and by `side` across it, drawn at `scale`, and broken over
    // two lines when `text` is set. `clear` is false for a fallback.
    struct NamePlacement {
        double shift = 0;
        double side = 0;
        bool clear = false;
        std::optional<QString> text;
        double scale = 1;

        bool operator==(const NamePlacement&) const = default;
    };

    // Name placements are kept for this many keys at most, or for every
    // vanel placed when there are more, the least recently used leaving first.
    static constexpr int placementCacheLimit = 400;

    explicit RingModel(QObject* parent = nullptr);

    // Published properties.
    const Bloom& bloom() const { return m_bloom; }
    bool isOpen() const { return m_isOpen; }
    const std::vector<Placed>& placed() const { return *m_placed; }
    // The same list, shared: it stays as it is while the model moves on.
    std::shared_ptr<const std::vector<Placed>> sharedPlaced() const { return m_placed; }
    const QPointF& buttonPoint() const { return m_buttonPoint; }
    const QPointF& ringCenter() const { return m_ringCenter; }
    double ringRadius() const { return m_ringRadius; }
    const std::vector<RadialGeometry::Ring>& rings() const { return m_rings; }
    const std::optional<QString>& boardName() const { return m_boardName; }
    const std::optional<Vanel>& openGroup() const { return m_openGroup; }
    const QSizeF& panelSize() const { return m_panelSize; }
    double buttonDiameter() const { return m_buttonDiameter; }
    double vanelDiameter() const { return m_vanelDiameter; }
    VanelLabels vanelLabels() const { return m_vanelLabels; }
    bool showsPreviewOnHover() const { return m_showsPreviewOnHover; }
    const RingStyle& style() const { return m_style; }
    double textScale() const { return m_textScale; }
    double labelWidth() const { return m_labelWidth; }
    double animationDuration() const { return m_animationDuration; }
    const std::optional<QUuid>& executingVanelID() const { return m_executingVanelID; }
    const std::optional<Vanel>& peekVanel() const { return m_peekVanel; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    bool hasSelection() const { return m_hasSelection; }
    bool isBlocked() const { return m_isBlocked; }
    const std::optional<int>& highlightedSlot() const { return m_highlightedSlot; }
    bool showBlockedPill() const { return m_showBlockedPill; }
    double blockedPillY() const { return m_blockedPillY; }
    const std::optional<QUuid>& draggingVanelID() const { return m_draggingVanelID; }
    const QPointF& dragPoint() const { return m_dragPoint; }

    void setBloom(const Bloom& value);
    void setIsOpen(bool value);
    void setPlaced(const std::vector<Placed>& value);
    void setPlaced(std::vector<Placed>&& value);
    void setButtonPoint(const QPointF& value);
    void setRingCenter(const QPointF& value);
    void setRingRadius(double value);
    void setRings(const std::vector<RadialGeometry::Ring>& value);
    void setBoardName(const std::optional<QString>& value);
    void setOpenGroup(const std::optional<Vanel>& value);
    void setPanelSize(const QSizeF& value);
    void setButtonDiameter(double value);
    void setVanelDiameter(double value);
    void setVanelLabels(VanelLabels value);
    void setShowsPreviewOnHover(bool value);
    void setStyle(const RingStyle& value);
    void setTextScale(double value);
    void setLabelWidth(double value);
    void setAnimationDuration(double value);
    void setExecutingVanelID(const std::optional<QUuid>& value);
    void setPeekVanel(const std::optional<Vanel>& value);
    void setErrorMessage(const std::optional<QString>& value);
    void setHasSelection(bool value);
    void setIsBlocked(bool value);
    void setHighlightedSlot(const std::optional<int>& value);
    void setShowBlockedPill(bool value);
    void setBlockedPillY(double value);
    void setDraggingVanelID(const std::optional<QUuid>& value);
    void setDragPoint(const QPointF& value);

    // A picture of a ring (the settings' preview) rather than the live panel.
    // Not published.
    bool isPicture() const { return m_isPicture; }
    void setIsPicture(bool picture) { m_isPicture = picture; }

    // Asked afresh at every use; without one, motion is never reduced.
    void setReduceMotion(std::function<bool()> query);
    // Everything but the layout and what the user is doing on the ring: the
    // flower, style, sizes, labels, timing, motion query, selection and board,
    // for another model to draw the same ring.
    void takeLookOf(const RingModel& other);
    bool reducesMotion() const;

    // 0 while motion is reduced, else the animation duration.
    double effectiveDuration() const;
    // Names are drawn inside the vanels unless only icons show.
    bool namesInside() const;
    // The wait in seconds before vanel number `index` of `count` animates.
    double delay(int index, int count) const;
    // The slot under a panel point; none inside the dead zone around the
    // button or without rings.
    std::optional<int> slot(const QPointF& local) const;
    // The record pulled into the hub: at the ring centre, button-sized.
    Placed atHub(const Placed& placed) const;

    // A ring already laid out and open, as a still picture: sized to hold
    // exactly these vanels (the first at the top, the rest clockwise) around
    // a 46-point button, nothing animated.
    static std::unique_ptr<RingModel> preview(const std::vector<Vanel>& vanels, const Bloom& bloom,
                                              VanelLabels labels, const RingStyle& style, double textScale);

    // Where the placed vanel's name stands inside it.
    NamePlacement namePlacement(const Placed& placed);
    // The same when it is known without a search: kept from an earlier ask,
    // or needing none; absent when only a search would tell.
    std::optional<NamePlacement> knownNamePlacement(const Placed& placed);
    // What stands for it until then, found without a search: the name on the
    // axis where nothing covers the vanel, else the search's own fallback.
    NamePlacement provisionalNamePlacement(const Placed& placed);
    // Places the names of a ring that is not shown yet, so that showing it
    // finds them ready: a large ring's first opening spends nearly all its
    // time placing names.
    // The names of ring[first, first + count).
    void placeNamesAhead(const std::vector<Placed>& ring, std::size_t first, std::size_t count);
    // Placements remembered now.
    int placementCacheCount() const { return int(m_placementCache.count()); }

signals:
    // Sent before every write of a published property.
    void objectWillChange();
    void bloomChanged(const Bloom& value);
    void isOpenChanged(bool value);
    void placedChanged(const std::vector<RingModel::Placed>& value);
    void buttonPointChanged(const QPointF& value);
    void ringCenterChanged(const QPointF& value);
    void ringRadiusChanged(double value);
    void ringsChanged(const std::vector<RadialGeometry::Ring>& value);
    void boardNameChanged(const std::optional<QString>& value);
    void openGroupChanged(const std::optional<Vanel>& value);
    void panelSizeChanged(const QSizeF& value);
    void buttonDiameterChanged(double value);
    void vanelDiameterChanged(double value);
    void vanelLabelsChanged(VanelLabels value);
    void showsPreviewOnHoverChanged(bool value);
    void styleChanged(const RingStyle& value);
    void textScaleChanged(double value);
    void labelWidthChanged(double value);
    void animationDurationChanged(double value);
    void executingVanelIDChanged(const std::optional<QUuid>& value);
    void peekVanelChanged(const std::optional<Vanel>& value);
    void errorMessageChanged(const std::optional<QString>& value);
    void hasSelectionChanged(bool value);
    void isBlockedChanged(bool value);
    void highlightedSlotChanged(const std::optional<int>& value);
    void showBlockedPillChanged(bool value);
    void blockedPillYChanged(double value);
    void draggingVanelIDChanged(const std::optional<QUuid>& value);
    void dragPointChanged(const QPointF& value);

private:
    template <typename T, typename Signal>
    void publish(T& field, const T& value, Signal changed);
    static void assertMainThread();

    // Whether a placement not yet known is searched for, or left absent.
    enum class Search { always, never, provisional };
    std::optional<NamePlacement> frontPlacement(const std::vector<Placed>& all, const Placed& placed, Search search);
    // The placement of one of `all`, the ring it stands in.
    std::optional<NamePlacement> namePlacementAmong(const std::vector<Placed>& all, const Placed& placed,
                                                    Search search = Search::always);
    std::optional<NamePlacement> cached(const QString& key);
    // Placements kept for the app's life, whatever model made them.
    static QCache<QString, NamePlacement>& keptPlacements();
    static constexpr int keptPlacementLimit = 8000;
    void remember(const QString& key, const NamePlacement& placement);

    Bloom m_bloom = Bloom::default_; // the flower's kind and tint
    bool m_isOpen = false; // the ring is open
    // The vanels laid out, in slot order; a list once stored never changes.
    std::shared_ptr<const std::vector<Placed>> m_placed = std::make_shared<const std::vector<Placed>>();
    QPointF m_buttonPoint; // centre of the centre button
    QPointF m_ringCenter; // centre of the rings
    double m_ringRadius = 0; // radius of the outermost ring
    std::vector<RadialGeometry::Ring> m_rings; // the rings for hit tests, innermost first
    std::optional<QString> m_boardName; // the open ring's name; absent for the default board
    std::optional<Vanel> m_openGroup; // the group whose inner ring is open
    QSizeF m_panelSize = QSizeF(60, 60); // size of the panel's content
    double m_buttonDiameter = 46; // diameter of the centre button
    double m_vanelDiameter = 58; // nominal diameter of one vanel
    VanelLabels m_vanelLabels = VanelLabels::iconAndText; // what a vanel shows
    bool m_showsPreviewOnHover = true; // resting on a vanel shows its preview as a tooltip
    RingStyle m_style; // the ring's fill and label colour
    double m_textScale = 1; // scale of every name and label
    double m_labelWidth = 96; // widest a measured label may be
    double m_animationDuration = 0.16; // seconds of the open, close and ring-change animations
    std::optional<QUuid> m_executingVanelID; // the vanel being run
    std::optional<Vanel> m_peekVanel; // the vanel whose peek card shows
    std::optional<QString> m_errorMessage; // the message shown in the flower
    bool m_hasSelection = false; // text was selected when the ring opened
    bool m_isBlocked = false; // the flower refuses to open
    std::optional<int> m_highlightedSlot; // slot highlighted by the keyboard or a drag
    bool m_showBlockedPill = false; // the blocked pill shows
    double m_blockedPillY = 0; // vertical centre of the blocked pill
    std::optional<QUuid> m_draggingVanelID; // the vanel being dragged
    QPointF m_dragPoint; // pointer position of the drag

    bool m_isPicture = false;
    std::function<bool()> m_reduceMotion;
    QCache<QString, NamePlacement> m_placementCache{placementCacheLimit};
};
