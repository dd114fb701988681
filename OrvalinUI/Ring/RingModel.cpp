/*
 * Keeps the flower's published state and works out where names stand inside vanels. Setters
 * announce, store and then signal, through publish() or, for the vanel list, by the same steps
 * written out. A name request takes one route for the innermost ring and another for rings further
 * out; where a search would be needed, both look in the model's cache and then in the process-wide
 * one first. Only finished searches are remembered. Publishing and placing names belong on the
 * main thread, since neither the fields nor the caches are locked.
 */
#include "OrvalinUI/Ring/RingModel.h"

#include "OrvalinUI/Ring/NamePlacementSearch.h"
#include "OrvalinUI/Ring/RingBand.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

RingModel::Placed::Placed(const QUuid& id_, const Vanel& vanel_, const QPointF& point_, double angle_,
                          double length_, int siblings_, int slot_, int ring_)
    : ring(ring_), id(id_), vanel(vanel_), point(point_), angle(angle_), length(length_), siblings(siblings_),
      slot(slot_)
{
}

RingModel::RingModel(QObject* parent) : QObject(parent)
{
}

void RingModel::assertMainThread()
{
    // Without an application object there is no main thread to compare with, so the check passes.
    // Q_ASSERT vanishes from release builds.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

template <typename T, typename Signal>
void RingModel::publish(T& field, const T& value, Signal changed)
{
    assertMainThread();
    // Announced before the value changes, and always: observers re-read the
    // model after the announcement, whatever it was set to.
    emit objectWillChange();
    // Slots called directly by the announcement above still read the old value; those of the
    // property's own signal read the new one.
    field = value;
    emit(this->*changed)(field);
}

void RingModel::setReduceMotion(std::function<bool()> query)
{
    // No signal goes out, so a new query takes effect when something next asks about motion.
    m_reduceMotion = std::move(query);
}

void RingModel::takeLookOf(const RingModel& other)
{
    // The query goes first, so slots set off by the setters below already ask the new one. Each
    // setter signals on its own, and a slot may meanwhile see some values taken over and others
    // not yet.
    m_reduceMotion = other.m_reduceMotion;
    setBloom(other.bloom());
    setStyle(other.style());
    setTextScale(other.textScale());
    setVanelLabels(other.vanelLabels());
    setShowsPreviewOnHover(other.showsPreviewOnHover());
    setButtonDiameter(other.buttonDiameter());
    setVanelDiameter(other.vanelDiameter());
    setAnimationDuration(other.animationDuration());
    setHasSelection(other.hasSelection());
    setBoardName(other.boardName());
}

bool RingModel::reducesMotion() const
{
    // The first test matters: calling an empty std::function throws.
    return m_reduceMotion && m_reduceMotion();
}

double RingModel::effectiveDuration() const
{
    assertMainThread();
    return reducesMotion() ? 0 : m_animationDuration;
}

bool RingModel::namesInside() const
{
    return m_vanelLabels != VanelLabels::iconOnly;
}

double RingModel::delay(int index, int count) const
{
    assertMainThread();
    if (count < 1 || reducesMotion())
        return 0;
    // Waits grow by 12 ms a vanel up to 60 ms: number 3 waits 0.036 s, and from number 5 on all
    // start together. The count only rules out an empty ring.
    return std::min(index * 0.012, 0.06);
}

std::optional<int> RingModel::slot(const QPointF& local) const
{
    assertMainThread();
    // The rings' angles are measured with y upwards.
    const RadialPoint point{local.x(), 2 * m_ringCenter.y() - local.y()};
    // The centre needs no flip, because the point is mirrored about its height: with the centre at
    // y 100, a point at 70 becomes 130, still 30 above it.
    const RadialPoint centre{m_ringCenter.x(), m_ringCenter.y()};
    // The button's radius and 6 points more: a 46-point button gives 29.
    const double deadZone = m_buttonDiameter * 0.5 + 6;
    return RadialGeometry::slot(point, centre, m_rings, deadZone);
}

RingModel::Placed RingModel::atHub(const Placed& placed) const
{
    // The copy keeps its id, angle and slot, so it still counts as the same item.
    Placed hub = placed;
    hub.point = m_ringCenter;
    hub.length = m_buttonDiameter;
    return hub;
}

QCache<QString, RingModel::NamePlacement>& RingModel::keptPlacements()
{
    // A flower built again after a reload lays out the same rings; its
    // model starts with an empty cache, and a thousand names took a second
    // to place again. Main thread only.
    static QCache<QString, NamePlacement> kept(keptPlacementLimit);
    assertMainThread();
    return kept;
}

std::optional<RingModel::NamePlacement> RingModel::cached(const QString& key)
{
    // A copy is handed out, as the cache owns its entries and may delete them at a later insert.
    if (const NamePlacement* found = m_placementCache.object(key))
        return *found;
    if (const NamePlacement* kept = keptPlacements().object(key)) {
        const NamePlacement placement = *kept;
        // A find in the process-wide cache is copied into this model's own, where the next ask
        // meets it first.
        m_placementCache.insert(key, new NamePlacement(placement));
        return placement;
    }
    return std::nullopt;
}

void RingModel::remember(const QString& key, const NamePlacement& placement)
{
    // Each cache takes ownership of what it is given, so the two need separate allocations.
    m_placementCache.insert(key, new NamePlacement(placement));
    keptPlacements().insert(key, new NamePlacement(placement));
}

RingModel::NamePlacement RingModel::namePlacement(const Placed& placed)
{
    assertMainThread();
    // Only Search::never can come back empty, so the optional holds a value here and in
    // provisionalNamePlacement().
    return *namePlacementAmong(*m_placed, placed);
}

std::optional<RingModel::NamePlacement> RingModel::knownNamePlacement(const Placed& placed)
{
    assertMainThread();
    return namePlacementAmong(*m_placed, placed, Search::never);
}

RingModel::NamePlacement RingModel::provisionalNamePlacement(const Placed& placed)
{
    assertMainThread();
    return *namePlacementAmong(*m_placed, placed, Search::provisional);
}

void RingModel::placeNamesAhead(const std::vector<Placed>& ring, std::size_t first, std::size_t count)
{
    assertMainThread();
    if (!namesInside())
        return;
    // Room is made before placing, or a large ring's first names would be pushed out by its last.
    // The limit only rises: 1000 vanels lift it from 400 to 1000, and a later ring of 200 leaves
    // it there.
    m_placementCache.setMaxCost(std::max(int(m_placementCache.maxCost()), int(ring.size())));
    // A slice may run past the end: 200 from 900 in a ring of 1000 places 900 to 999. Results are
    // dropped here, since the search has already stored them.
    for (std::size_t i = first; i < std::min(first + count, ring.size()); ++i)
        if (ring[i].siblings < RingBand::sliversFrom)
            namePlacementAmong(ring, ring[i]);
}

std::optional<RingModel::NamePlacement> RingModel::namePlacementAmong(const std::vector<Placed>& all,
                                                                      const Placed& placed, Search search)
{
    if (placed.ring < 1)
        return frontPlacement(all, placed, search);
    // The first record found one ring further in stands for that whole ring. If the list has none,
    // the vanel is treated like one of the innermost ring.
    const auto inner = std::find_if(all.begin(), all.end(),
                                    [&](const Placed& other) { return other.ring == placed.ring - 1; });
    if (inner == all.end())
        return frontPlacement(all, placed, search);
    // Used when the name is not searched for: an inner vanel 60 long shifts it by 9.
    const double fallbackShift = inner->length * 0.15;
    if (!namesInside())
        return NamePlacement{fallbackShift, 0, false, std::nullopt, 1};

    const NamePlacementSearch names(all, m_bloom.kind, m_vanelLabels, m_textScale);
    // Keys also go into the cache shared by all models, so whatever sways the result has to show
    // in them.
    const QString key = names.outerKey(placed);
    if (auto found = cached(key))
        return found;
    if (search == Search::never)
        return std::nullopt;
    if (search == Search::provisional)
        return NamePlacement{fallbackShift, 0, false, std::nullopt, 1};
    const NamePlacement result = names.outerPlacement(placed, fallbackShift);
    remember(key, result);
    return result;
}

std::optional<RingModel::NamePlacement> RingModel::frontPlacement(const std::vector<Placed>& all,
                                                                  const Placed& placed, Search search)
{
    // Only icon and text together need a search here; otherwise the name stays centred and counts
    // as clear.
    if (m_vanelLabels != VanelLabels::iconAndText)
        return NamePlacement{0, 0, true, std::nullopt, 1};
    const NamePlacementSearch names(all, m_bloom.kind, m_vanelLabels, m_textScale);
    const QString key = names.frontKey(placed);
    if (auto found = cached(key))
        return found;
    if (search == Search::never)
        return std::nullopt;
    if (search == Search::provisional)
        return NamePlacement{0, 0, true, std::nullopt, 1};
    const NamePlacement result = names.frontPlacement(placed);
    remember(key, result);
    return result;
}

void RingModel::setBloom(const Bloom& value)
{
    // Neither this nor setVanelLabels() or setTextScale() empties the name caches, though the
    // search takes all three values.
    publish(m_bloom, value, &RingModel::bloomChanged);
}

void RingModel::setIsOpen(bool value)
{
    publish(m_isOpen, value, &RingModel::isOpenChanged);
}

void RingModel::setPlaced(const std::vector<Placed>& value)
{
    // The explicit copy picks the overload that moves, so both share one body.
    setPlaced(std::vector<Placed>(value));
}

void RingModel::setPlaced(std::vector<Placed>&& value)
{
    assertMainThread();
    // A ring larger than the limit would otherwise place every name afresh
    // at each opening; the closed ring, placing nothing, keeps them too.
    m_placementCache.setMaxCost(std::max(int(m_placementCache.maxCost()), int(value.size())));
    emit objectWillChange();
    // A new list replaces the old one instead of changing it, so holders of sharedPlaced() go on
    // reading the list they took.
    m_placed = std::make_shared<const std::vector<Placed>>(std::move(value));
    emit placedChanged(*m_placed);
}

void RingModel::setButtonPoint(const QPointF& value)
{
    publish(m_buttonPoint, value, &RingModel::buttonPointChanged);
}

void RingModel::setRingCenter(const QPointF& value)
{
    // Moves the centre used by slot() and atHub(); placed records carry their own points and stay
    // where they are.
    publish(m_ringCenter, value, &RingModel::ringCenterChanged);
}

void RingModel::setRingRadius(double value)
{
    publish(m_ringRadius, value, &RingModel::ringRadiusChanged);
}

void RingModel::setRings(const std::vector<RadialGeometry::Ring>& value)
{
    publish(m_rings, value, &RingModel::ringsChanged);
}

void RingModel::setBoardName(const std::optional<QString>& value)
{
    publish(m_boardName, value, &RingModel::boardNameChanged);
}

void RingModel::setOpenGroup(const std::optional<Vanel>& value)
{
    publish(m_openGroup, value, &RingModel::openGroupChanged);
}

void RingModel::setPanelSize(const QSizeF& value)
{
    publish(m_panelSize, value, &RingModel::panelSizeChanged);
}

void RingModel::setButtonDiameter(double value)
{
    // Also sets the dead zone of slot() and the length atHub() gives a record.
    publish(m_buttonDiameter, value, &RingModel::buttonDiameterChanged);
}

void RingModel::setVanelDiameter(double value)
{
    publish(m_vanelDiameter, value, &RingModel::vanelDiameterChanged);
}

void RingModel::setVanelLabels(VanelLabels value)
{
    publish(m_vanelLabels, value, &RingModel::vanelLabelsChanged);
}

void RingModel::setShowsPreviewOnHover(bool value)
{
    publish(m_showsPreviewOnHover, value, &RingModel::showsPreviewOnHoverChanged);
}

void RingModel::setStyle(const RingStyle& value)
{
    publish(m_style, value, &RingModel::styleChanged);
}

void RingModel::setTextScale(double value)
{
    publish(m_textScale, value, &RingModel::textScaleChanged);
}

void RingModel::setLabelWidth(double value)
{
    publish(m_labelWidth, value, &RingModel::labelWidthChanged);
}

void RingModel::setAnimationDuration(double value)
{
    // Stored as given; effectiveDuration() is what turns it into 0 while motion is reduced.
    publish(m_animationDuration, value, &RingModel::animationDurationChanged);
}

void RingModel::setExecutingVanelID(const std::optional<QUuid>& value)
{
    publish(m_executingVanelID, value, &RingModel::executingVanelIDChanged);
}

void RingModel::setPeekVanel(const std::optional<Vanel>& value)
{
    publish(m_peekVanel, value, &RingModel::peekVanelChanged);
}

void RingModel::setErrorMessage(const std::optional<QString>& value)
{
    publish(m_errorMessage, value, &RingModel::errorMessageChanged);
}

void RingModel::setHasSelection(bool value)
{
    publish(m_hasSelection, value, &RingModel::hasSelectionChanged);
}

void RingModel::setIsBlocked(bool value)
{
    publish(m_isBlocked, value, &RingModel::isBlockedChanged);
}

void RingModel::setHighlightedSlot(const std::optional<int>& value)
{
    // The slot is not checked against the placed vanels, so a reader has to allow for one beyond
    // the list.
    publish(m_highlightedSlot, value, &RingModel::highlightedSlotChanged);
}

void RingModel::setShowBlockedPill(bool value)
{
    publish(m_showBlockedPill, value, &RingModel::showBlockedPillChanged);
}

void RingModel::setBlockedPillY(double value)
{
    publish(m_blockedPillY, value, &RingModel::blockedPillYChanged);
}

void RingModel::setDraggingVanelID(const std::optional<QUuid>& value)
{
    // Held by id, so it stays meaningful when setPlaced() swaps the list during a drag.
    publish(m_draggingVanelID, value, &RingModel::draggingVanelIDChanged);
}

void RingModel::setDragPoint(const QPointF& value)
{
    // Both signals go out even when the point has not moved.
    publish(m_dragPoint, value, &RingModel::dragPointChanged);
}
