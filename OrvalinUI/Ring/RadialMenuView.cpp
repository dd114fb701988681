/*
 * Shows the flower and turns the mouse's work on it into callbacks. A change in the model queues
 * one refresh, which reconciles the vanels, the centre button, the card and the pills with the
 * model, restacks them, and finds the drawn area last. Vanels are items painted by two layers, one
 * for the ring and one for a dragged vanel, while those of a crowded ring merge into a band and
 * get an item only when needed. Presses come to the view itself, which decides by its own hit test
 * what they landed on. Names that take long to place are filled in after the first frame, a few at
 * a time.
 */
#include "OrvalinUI/Ring/RadialMenuView.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinUI/Ring/CenterButton.h"
#include "OrvalinUI/Ring/DelayedSpring.h"
#include "OrvalinUI/Ring/FlowerSpring.h"
#include "OrvalinUI/Ring/LayerTransition.h"
#include "OrvalinUI/Ring/MessagePill.h"
#include "OrvalinUI/Ring/PeekCard.h"
#include "OrvalinUI/Ring/RingAccessible.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "OrvalinUI/Ring/VanelPreviewView.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Ring items get the negated ring number as their order, so nothing else is above zero. restack
// sorts by this exact value, and hitAt takes any positive order for a dragged vanel.
constexpr int draggedZ = 100;

ColorScheme schemeOf(const QWidget& widget)
{
    // Lightness runs from 0 to 255, so the darker half counts as dark.
    return widget.palette().color(QPalette::Window).lightness() < 128 ? ColorScheme::dark : ColorScheme::light;
}

} // namespace

// The model is held by reference and has to outlive the view. The first refresh runs last, once
// the layers, the button and the band it uses are set up.
RadialMenuView::RadialMenuView(RingModel& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_ringLayer(new RingVanelLayer(this))
    , m_draggedLayer(new RingVanelLayer(this))
    , m_centre(new CenterButton([this] { if (m_callbacks.onCenterTap) m_callbacks.onCenterTap(); },
                                [this](QPointF p) { if (m_callbacks.onCenterDragBegan) m_callbacks.onCenterDragBegan(p); },
                                [this](QPointF p) { if (m_callbacks.onCenterDragMoved) m_callbacks.onCenterDragMoved(p); },
                                [this] { if (m_callbacks.onCenterDragEnded) m_callbacks.onCenterDragEnded(); }, this))
{
    RingAccessible::install();
    // The flower is laid out the same in every language.
    setLayoutDirection(Qt::LeftToRight);
    setMouseTracking(false);
    // The button takes no mouse events of its own; the view's handlers pass presses on to it
    // through pressChanged and pressEnded, so the hit test alone decides who gets a press.
    m_centre->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_centre->setDragThreshold(centreDragThreshold);
    connect(&m_model, &RingModel::objectWillChange, this, &RadialMenuView::scheduleRefresh);
    connect(m_centre, &CenterButton::drawnShapeChanged, this, &RadialMenuView::scheduleDrawnArea);
    m_ringLayer->setBand(&m_band);
    refresh();
}

RadialMenuView::~RadialMenuView()
{
    // The vanels are the view's own but not its children: each child added
    // is an event sent, a thousand of them at a large ring's opening.
    for (const QPointer<RingVanelItem>& item : m_items) {
        if (item) {
            // Cleared before the delete, so that an item on its way out cannot call back into a
            // view that is being destroyed.
            item->setOnDrawnShapeChanged(nullptr);
            delete item.data();
        }
    }
    forgetBandVanels();
}

void RadialMenuView::scheduleRefresh()
{
    // The model announces a change before it stores it: read it once the
    // writes of this turn of the event loop are done.
    if (m_refreshQueued)
        return;
    // Stays set until refresh runs, so a hundred changes in one turn still queue a single call.
    // The queued call checks it again and does nothing if takeInNow was quicker.
    m_refreshQueued = true;
    // Taken in already when someone asked for it at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_refreshQueued)
                refresh();
        },
        Qt::QueuedConnection);
}

// For callers that need the view to match the model before the event loop turns. Without a waiting
// change it costs nothing.
void RadialMenuView::takeInNow()
{
    if (m_refreshQueued)
        refresh();
}

// The order matters: restack needs the items, card and pills that the steps before it made or
// removed, and the drawn area needs them all in their new places.
void RadialMenuView::refresh()
{
    m_refreshQueued = false;
    const QSizeF panel = m_model.panelSize();
    // Rounded up, so a panel of 400.2 gets 401 and no part of it is cut off.
    setFixedSize(int(std::ceil(panel.width())), int(std::ceil(panel.height())));
    m_ringLayer->setGeometry(rect());
    m_draggedLayer->setGeometry(rect());
    // The view itself paints the catcher alone, over the whole panel; its
    // children repaint what changes in them. Repainted at every refresh, any
    // change to an open ring sent the window system the whole ring again.
    const bool showsCatcher = m_model.isOpen() && !m_model.isPicture();
    if (std::exchange(m_showsCatcher, showsCatcher) != showsCatcher)
        update();
    refreshVanels();
    refreshCentreButton();
    refreshPeekCard();
    refreshPills();
    restack();
    // Before the first frame of what changed is painted.
    updateDrawnArea();
}

// Switching the mode needs a whole refresh, since it also decides on shadows and on whether things
// fade in. Setting the same value again only finds the area anew.
void RadialMenuView::setFindsDrawnArea(bool finds)
{
    if (std::exchange(m_findsDrawnArea, finds) == finds) {
        updateDrawnArea();
        return;
    }
    // The vanels and the button cast shadows only where nothing is cut.
    refresh();
}

void RadialMenuView::setKeepsVanelImages(bool keeps)
{
    m_ringLayer->setKeepsImages(keeps);
    m_draggedLayer->setKeepsImages(keeps);
}

void RadialMenuView::scheduleDrawnArea()
{
    // The mode is tested first, so the queued flag is not set when no call will follow to clear
    // it.
    if (!m_findsDrawnArea || std::exchange(m_drawnAreaQueued, true))
        return;
    // Found once for all the changes of a turn, and not again where a
    // refresh found it meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_drawnAreaQueued)
                updateDrawnArea();
        },
        Qt::QueuedConnection);
}

// Gathers the shapes of what is drawn into one region in the view's coordinates and announces it
// only when it differs from the last. With the mode off, a region left from before is emptied and
// announced once.
void RadialMenuView::updateDrawnArea()
{
    m_drawnAreaQueued = false;
    if (!m_findsDrawnArea) {
        if (!std::exchange(m_drawnArea, QRegion()).isEmpty())
            emit drawnAreaChanged();
        return;
    }
    DrawnArea& drawn = m_drawnAreaFinder;
    drawn.start(size());
    drawn.add(m_centre->drawnShape().translated(m_centre->pos()));
    // An item painted wholly outside the window shows nothing; its shape is
    // not built.
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && item->geometry().intersects(rect()))
            item->addDrawnArea(drawn);
    if (!m_band.isEmpty())
        drawn.add(m_band.outline());
    if (m_peek)
        drawn.add(m_peek->hitShape().translated(m_peek->pos()));
    for (const MessagePill* pill : {m_blockedPill, m_errorPill})
        if (pill)
            drawn.add(pill->hitShape().translated(pill->pos()));
    QRegion area = drawn.region();
    if (area == m_drawnArea)
        return;
    m_drawnArea = std::move(area);
    emit drawnAreaChanged();
}

// What is the same for each vanel of the ring, read from the model once per pass. Shadows are left
// out while the drawn area is being found.
RadialMenuView::RingLook RadialMenuView::ringLook() const
{
    return {schemeOf(*this), m_model.bloom(), m_model.style(), m_model.textScale(),
            m_model.vanelLabels() != VanelLabels::textOnly, m_model.namesInside(), !m_findsDrawnArea};
}

// Joins the ring's common look with one vanel's record and name placement. refreshVanels,
// bandVanel and showPlacedNames all build looks here, so a vanel looks the same whichever way it
// was made.
VanelView::Look RadialMenuView::lookOf(const RingModel::Placed& record, const QString& displayName,
                                       const RingModel::NamePlacement& placement, const RingLook& ring) const
{
    VanelView::Look look;
    look.vanel = record.vanel;
    look.bloom = ring.bloom;
    look.angle = record.angle;
    look.diameter = record.length;
    look.siblings = record.siblings;
    look.showsIcon = ring.showsIcon;
    // The placement may carry its own wording for the name; without one the full display name is
    // used. With names not drawn inside, the look's name stays at its default.
    if (ring.namesInside)
        look.name = placement.text.value_or(displayName);
    look.style = ring.style;
    look.textScale = ring.textScale;
    look.nameShift = placement.shift;
    look.nameSide = placement.side;
    look.nameClear = placement.clear;
    look.nameScale = placement.scale;
    look.isExecuting = m_model.executingVanelID() == record.id;
    look.isHighlighted = m_model.draggingVanelID() == record.id || m_model.highlightedSlot() == record.slot;
    look.colorScheme = ring.scheme;
    look.castsShadows = ring.castsShadows;
    return look;
}

std::optional<RingModel::NamePlacement> RadialMenuView::placementNow(const RingModel::Placed& record)
{
    if (!m_model.namesInside())
        return RingModel::NamePlacement{};
    // A picture is drawn once, whole; a live ring shows before its names
    // are all placed, and places the rest in the frames that follow.
    if (m_model.isPicture() || !m_placesNamesLater)
        return m_model.namePlacement(record);
    return m_model.knownNamePlacement(record);
}

// Matches the items to the model's ring by id: known vanels move, new ones appear, and those no
// longer in the ring leave. A closed ring keeps none, so each live item starts to leave. Crowded
// vanels skip having an item and go to the band.
void RadialMenuView::refreshVanels()
{
    const auto& placed = m_model.placed();
    const int count = int(placed.size());
    const double response = m_model.effectiveDuration();
    const double entry = entranceDuration();
    const RingLook ring = ringLook();
    // Translated once for the ring rather than once per vanel.
    const HintFormats formats = hintFormats();
    std::vector<QPointer<RingVanelItem>> kept;
    // Looked up once each: a search of the list per vanel grows with the
    // square of a large ring.
    std::erase_if(m_items, [](const QPointer<RingVanelItem>& item) { return !item; });
    // Leaving items are not entered, so a vanel that returns while its old item is still going out
    // gets a fresh one.
    QHash<QUuid, RingVanelItem*> live;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (!item->isLeaving())
            live.insert(item->id(), item);
    std::vector<UnplacedName> unplaced;
    // Both this and the band flag further down are taken before the band is changed: the first
    // tells whether a new item was already visible in it.
    const bool wasBand = !m_band.isEmpty();
    std::vector<std::size_t> banded;

    if (m_model.isOpen()) {
        for (int i = 0; i < count; ++i) {
            const RingModel::Placed& record = placed[size_t(i)];
            // A vanel goes into the band once its ring holds m_sliversFrom siblings or more,
            // unless it is being dragged, highlighted or executed. Indices are added in rising
            // order, which accessibleVanel relies on for its binary search.
            if (record.siblings >= m_sliversFrom && !isReached(record)) {
                banded.push_back(std::size_t(i));
                continue;
            }
            const bool dragged = m_model.draggingVanelID() == record.id;
            const QString displayName = StarterText::name(record.vanel);
            const std::optional<RingModel::NamePlacement> placement = placementNow(record);
            // Listed here without an item, because the item may not exist yet; the end of this
            // same pass fills it in.
            if (!placement)
                unplaced.push_back({i, nullptr});
            // The stand-in only where none is known: finding it costs a key and a look-up per vanel.
            VanelView::Look look =
                lookOf(record, displayName, placement ? *placement : m_model.provisionalNamePlacement(record), ring);
            const QPointF centre = dragged ? m_model.dragPoint() : record.point;
            const double delay = m_model.delay(i, count);

            const QString hint = accessibleHint(record.vanel, displayName, formats);
            RingVanelItem* item = live.value(record.id);
            if (!item) {
                item = newItem(record.id);
                // Nothing has seen it yet: no change to announce.
                item->describe(displayName, hint);
                item->place(std::move(look), centre);
                // Reached in a band already shown, it was shown already.
                if (!wasBand)
                    item->appear(entry, delay);
            } else {
                // A dragged vanel is put straight at the drag point, as easing towards it would
                // lag behind the pointer. The others glide to their places.
                if (dragged)
                    item->place(std::move(look), centre);
                else
                    item->moveTo(look, centre, response, delay);
                item->setAccessibleName(displayName);
                item->setAccessibleDescription(hint);
            }
            item->setRing(record.ring);
            // Ring 0 gets 0, ring 2 gets -2 and a dragged vanel 100, so inner rings lie above
            // outer ones.
            item->setOrder(dragged ? draggedZ : -record.ring);
            if (!placement)
                unplaced.back().item = item;
            kept.push_back(item);
        }
    }
    // Read before the list is moved away on the next line.
    const bool band = !banded.empty();
    showBand(std::move(banded), ring, entry, count);
    const QSet<const RingVanelItem*> stays(kept.begin(), kept.end());
    // Each leaving vanel waits as its place in the ring says; looked up in
    // one table, not by a search of the ring per vanel.
    QHash<QUuid, int> indexOf;
    for (const QPointer<RingVanelItem>& item : m_items) {
        if (!item || item->isLeaving() || stays.contains(item))
            continue;
        // Filled only once something is found to leave, so an ordinary refresh does not pay for
        // it. It runs from the end because a later insert replaces an earlier one: should an id
        // occur twice, the lowest index stays.
        if (indexOf.isEmpty() && count > 0) {
            indexOf.reserve(count);
            for (int i = count - 1; i >= 0; --i)
                indexOf.insert(placed[size_t(i)].id, i);
        }
        // Back in the band, it is drawn there at once.
        item->leave(band ? 0 : entry, m_model.delay(indexOf.value(item->id(), 0), count));
    }
    listUnplacedNames(std::move(unplaced));
    // Leaving items stay listed until they are gone, under the live ones.
    std::vector<QPointer<RingVanelItem>> all;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && item->isLeaving())
            all.push_back(item);
    all.insert(all.end(), kept.begin(), kept.end());
    m_items = std::move(all);
}

// Such a vanel has something of its own to show, which the band's shared painting does not carry,
// so it is given an item even in a crowded ring.
bool RadialMenuView::isReached(const RingModel::Placed& record) const
{
    return m_model.draggingVanelID() == record.id || m_model.highlightedSlot() == record.slot
           || m_model.executingVanelID() == record.id;
}

void RadialMenuView::setSliversFrom(int count)
{
    m_sliversFrom = count;
    refresh();
}

// Takes over the ring indices to be drawn as one band. Only a band that was empty before comes in
// with a transition; a change to one already showing is swapped at once.
void RadialMenuView::showBand(std::vector<std::size_t> indices, const RingLook& ring, double entry, int count)
{
    const RingBand::Look look{m_model.bloom(), m_model.style().fill, ring.scheme};
    // The ring is compared by address, not by content, so a newly stored ring rebuilds the band
    // even if its records are equal. Leaving early also keeps the items made by bandVanel alive.
    const bool same = !m_band.isEmpty() && m_band.indices() == indices && &m_band.ring() == &m_model.placed()
                      && m_band.look() == look;
    if (same)
        return;
    const bool opening = m_band.isEmpty();
    // The old bounds are repainted here and the new ones after show(), since the band may shrink
    // or move and would otherwise leave its old edge behind.
    if (!m_band.isEmpty())
        m_ringLayer->update(m_band.bounds());
    // These items are filed by their position in the band, which means nothing once the indices
    // change.
    forgetBandVanels();
    if (indices.empty()) {
        m_band.clear();
        // A spring still running would go on setting the appearance of an empty band.
        if (m_bandSpring)
            m_bandSpring->stop();
        return;
    }
    m_band.show(m_model.sharedPlaced(), std::move(indices), m_model.ringCenter(), look);
    m_ringLayer->update(m_band.bounds());
    if (!opening)
        return;
    m_band.setAppearance(1);
    if (entry <= 0)
        return;
    // Comes in as its vanels would: faded and grown after the last one's wait.
    if (!m_bandSpring) {
        m_bandSpring = new DelayedSpring(
            [this](double progress) {
                // A spring may swing past its end, while an appearance above 1 or below 0 makes no
                // sense for the band.
                m_band.setAppearance(std::clamp(progress, 0.0, 1.0));
                m_ringLayer->update(m_band.bounds());
            },
            [this] {
                m_band.setAppearance(1);
                m_ringLayer->update(m_band.bounds());
            },
            this);
    }
    m_band.setAppearance(0);
    const double delay = m_model.delay(count - 1, count);
    // The delay is in seconds and the spring wants milliseconds: 0.12 becomes 120.
    m_bandSpring->run(int(std::lround(delay * 1000)), FlowerSpring::milliseconds(entry));
}

// The view owns these items and deletes them here. Both tables are emptied together, since the
// second is keyed by the pointers just deleted.
void RadialMenuView::forgetBandVanels()
{
    for (RingVanelItem* item : std::as_const(m_bandVanels))
        delete item;
    m_bandVanels.clear();
    m_bandPositions.clear();
}

// Makes the item for position k of the band when first asked and keeps it for later calls, so a
// large ring pays only for the vanels someone looks at. The item belongs to the view and lasts
// until the band changes, so callers should not hold on to it.
RingVanelItem* RadialMenuView::bandVanel(std::size_t k)
{
    if (k >= m_band.indices().size())
        return nullptr;
    if (RingVanelItem* made = m_bandVanels.value(k))
        return made;
    // k counts within the band, not within the ring: with indices 4, 7 and 9, k = 1 means record
    // 7.
    const RingModel::Placed& record = m_band.ring()[m_band.indices()[k]];
    RingVanelItem* item = newItem(record.id);
    // The band paints it and holds its place in the window's cut.
    item->setOnDrawnShapeChanged(nullptr);
    const QString displayName = StarterText::name(record.vanel);
    item->describe(displayName, accessibleHint(record.vanel, displayName, hintFormats()));
    item->place(lookOf(record, displayName, m_model.provisionalNamePlacement(record), ringLook()), record.point);
    item->setRing(record.ring);
    item->setOrder(-record.ring);
    item->setSurface(m_ringLayer);
    m_bandVanels.insert(k, item);
    m_bandPositions.insert(item, k);
    return item;
}

// The object serves only as a key and is not read, so a foreign pointer simply gives no position.
std::optional<std::size_t> RadialMenuView::bandPosition(const QObject* object) const
{
    const auto found = m_bandPositions.constFind(object);
    return found == m_bandPositions.constEnd() ? std::nullopt : std::optional(*found);
}

// A vanel's own item comes first; a banded vanel gets one made on demand. Null means the id is in
// neither.
RingVanelItem* RadialMenuView::accessibleVanel(const QUuid& id)
{
    if (RingVanelItem* shown = liveItem(id))
        return shown;
    const std::optional<std::size_t> index = m_band.indexOf(id);
    if (!index)
        return nullptr;
    // Turns the index in the ring back into a position in the band: with indices 4, 7 and 9, index
    // 7 is position 1. This needs the indices in rising order.
    const auto k = std::ranges::lower_bound(m_band.indices(), *index) - m_band.indices().begin();
    return bandVanel(std::size_t(k));
}

// Looks where hitAt looks, in the live items and then in the band, but without making an item for
// a banded vanel.
std::optional<Vanel> RadialMenuView::vanelOf(const QUuid& id) const
{
    if (const RingVanelItem* shown = liveItem(id))
        return shown->look().vanel;
    if (const std::optional<std::size_t> index = m_band.indexOf(id))
        return m_band.ring()[*index].vanel;
    return std::nullopt;
}

// An empty text means no tip, which is the answer for groups and whenever previews on hover are
// turned off.
QString RadialMenuView::toolTipOf(const Vanel& vanel) const
{
    return m_model.showsPreviewOnHover() && !vanel.isGroup() ? previewText(vanel) : QString();
}

// Starts afresh with the names that the last refresh could not place. Entries are indices into the
// ring held here, so ring and list are always replaced together.
void RadialMenuView::listUnplacedNames(std::vector<UnplacedName> unplaced)
{
    // A ring closed before its names were all placed goes on placing them
    // while the app is idle: its next opening finds them.
    if (!m_model.isOpen())
        return;
    m_unplacedNames = std::move(unplaced);
    m_namingRing = m_model.sharedPlaced();
    // Two counters run through the list: names placed so far, and names already put on their
    // items. The second does not pass the first.
    m_placedNameCount = 0;
    m_shownNameCount = 0;
    // The frame count at this moment; placeSomeNames waits for it to change before it starts work.
    m_namesShownFrom = m_ringLayer->paintedFrames();
    if (!m_unplacedNames.empty())
        scheduleNamePlacing();
}

void RadialMenuView::scheduleNamePlacing()
{
    // The flag allows one timer at a time. placeSomeNames clears it on entry and sets it again
    // whenever it starts a timer itself.
    if (std::exchange(m_namePlacingQueued, true))
        return;
    m_namesWaited.start();
    QTimer::singleShot(0, this, &RadialMenuView::placeSomeNames);
}

void RadialMenuView::placeSomeNames()
{
    m_namePlacingQueued = false;
    if (m_unplacedNames.empty())
        return;
    // Not before the ring's first frame is painted and handed over: the
    // summon waits for nothing that can come after it. A view that is never
    // painted places them all the same, a little later.
    constexpr qint64 longestWait = 50;
    constexpr qint64 afterFrame = 4;
    const bool painted = m_ringLayer->paintedFrames() != m_namesShownFrom;
    const qint64 sincePainted = m_ringLayer->sincePainted();
    // Painted 1 ms ago, it waits 3 ms more; not painted yet, it looks again every millisecond.
    // After 50 ms in all it goes ahead regardless.
    if ((!painted || sincePainted < afterFrame) && m_namesWaited.elapsed() < longestWait) {
        m_namePlacingQueued = true;
        const qint64 wait = painted ? afterFrame - sincePainted : 1;
        QTimer::singleShot(int(wait), Qt::PreciseTimer, this, &RadialMenuView::placeSomeNames);
        return;
    }
    // A few milliseconds a turn of the event loop, so that the opening's
    // frames go on meanwhile.
    constexpr qint64 batchNanoseconds = 3'000'000;
    QElapsedTimer batch;
    batch.start();
    // The clock is read before each name, so a slow one may run past the 3 ms but no further name
    // is begun after that.
    while (m_placedNameCount < m_unplacedNames.size() && batch.nsecsElapsed() < batchNanoseconds)
        m_model.placeNamesAhead(*m_namingRing, std::size_t(m_unplacedNames[m_placedNameCount++].index), 1);
    const bool done = m_placedNameCount >= m_unplacedNames.size();
    // Where the window is cut to what the ring draws, each change of it is
    // costly to the window system: the names come in all at once.
    if (done || !m_findsDrawnArea)
        showPlacedNames(done);
    if (!done) {
        m_namePlacingQueued = true;
        QTimer::singleShot(1, Qt::PreciseTimer, this, &RadialMenuView::placeSomeNames);
    }
}

// Restyles the items whose names were placed since the last call, or the whole rest of the list
// when all is true, and then forgets the finished list.
void RadialMenuView::showPlacedNames(bool all)
{
    const std::size_t placed = all ? m_unplacedNames.size() : m_placedNameCount;
    // Only on the ring they were listed for, while it shows.
    if (m_model.isOpen() && m_model.sharedPlaced() == m_namingRing) {
        const RingLook ring = ringLook();
        const std::vector<RingModel::Placed>& records = *m_namingRing;
        for (std::size_t k = m_shownNameCount; k < placed; ++k) {
            const RingModel::Placed& record = records[std::size_t(m_unplacedNames[k].index)];
            RingVanelItem* item = m_unplacedNames[k].item;
            // The item may be gone or leaving by now. A dragged one is left alone here, and the
            // next refresh gives it its look with the name in place.
            if (!item || item->isLeaving() || m_model.draggingVanelID() == record.id)
                continue;
            if (const std::optional<RingModel::NamePlacement> placement = m_model.knownNamePlacement(record))
                item->restyle(lookOf(record, StarterText::name(record.vanel), *placement, ring));
        }
        // The window's cut follows before the frame that shows them.
        if (m_findsDrawnArea)
            updateDrawnArea();
    }
    // Moves on even when the ring has closed or changed meanwhile, so names passed over are not
    // tried again; the next refresh reads them from the model.
    m_shownNameCount = placed;
    if (all) {
        m_unplacedNames.clear();
        m_namingRing.reset();
        m_placedNameCount = 0;
        m_shownNameCount = 0;
    }
}

// True from the listing until the last name is shown, the pauses between batches included.
bool RadialMenuView::isPlacingNames() const
{
    return !m_unplacedNames.empty();
}

// The item gets no parent, so whoever calls this has to file it in m_items or m_bandVanels, the
// two places the destructor clears.
RingVanelItem* RadialMenuView::newItem(const QUuid& id)
{
    auto* item = new RingVanelItem(id, nullptr);
    item->setOnDrawnShapeChanged([this] { scheduleDrawnArea(); });
    // Of the vanel the item shows now.
    item->setToolTip([this, item] { return toolTipOf(item->look().vanel); });
    item->setOnPress([this, item] {
        if (m_callbacks.onVanelTap)
            m_callbacks.onVanelTap(item->look().vanel);
    });
    return item;
}

// With a group open, the button carries the group's icon and name and its hint speaks of going
// back; otherwise the hint follows whether the flower is open.
void RadialMenuView::refreshCentreButton()
{
    CenterButtonView look;
    look.bloom = m_model.bloom();
    look.diameter = m_model.buttonDiameter();
    look.isOpen = m_model.isOpen();
    look.hasSelection = m_model.hasSelection();
    look.isBlocked = m_model.isBlocked();
    look.castsShadow = !m_findsDrawnArea;
    if (m_model.openGroup())
        look.groupIcon = m_model.openGroup()->iconSystemName;
    m_centre->setLook(look, m_model.effectiveDuration());
    m_centre->centreOn(m_model.buttonPoint());
    if (m_model.openGroup()) {
        m_centre->setAccessibleName(m_model.openGroup()->name);
        m_centre->setAccessibleDescription(GlanceText::tr("Goes back to your actions", "Flower button hint"));
    } else {
        m_centre->setAccessibleName(QStringLiteral("Orvalin"));
        m_centre->setAccessibleDescription(m_model.isOpen()
                                               ? GlanceText::tr("Closes your actions", "Flower button hint")
                                               : GlanceText::tr("Opens your actions", "Flower button hint"));
    }
}

double RadialMenuView::entranceDuration() const
{
    // Where the window is cut to what it draws, whatever fades or grows in or
    // out shows black around it: there it comes and goes at once.
    return m_findsDrawnArea ? 0 : m_model.effectiveDuration();
}

void RadialMenuView::refreshPeekCard()
{
    const std::optional<Vanel>& peeked = m_model.peekVanel();
    const bool shows = peeked && m_model.isOpen();
    const double seconds = entranceDuration();
    bool replaced = false;
    // An edit to the peeked vanel or a new bloom also counts as a change, because the card builds
    // its content once in its constructor.
    if (m_peek && (!shows || !(m_peek->vanel() == *peeked) || !(m_peek->bloom() == m_model.bloom()))) {
        // Another vanel peeked takes the card's place without a transition.
        replaced = shows;
        // The transition is made from the card, so it has to come before the card is hidden and
        // given up.
        if (!shows)
            track(LayerTransition::out(*m_peek, LayerTransition::Effect::fadeAndScale, seconds), Layer::peekCard);
        // Deleted later because a click on one of the card's own buttons may have led here and
        // still be running. Hidden now, so that it does not show until then.
        m_peek->deleteLater();
        m_peek->hide();
        m_peek = nullptr;
    }
    if (shows && !m_peek) {
        // Copied for the two callbacks, which may run after the model's own peeked value has
        // changed or been cleared.
        const Vanel vanel = *peeked;
        m_peek = new PeekCard(
            vanel, m_model.bloom(),
            [this, vanel] { if (m_callbacks.onPeekInsert) m_callbacks.onPeekInsert(vanel); },
            [this, vanel] { if (m_callbacks.onPeekCopy) m_callbacks.onPeekCopy(vanel); }, this);
        // Placed before it is shown and before the transition starts, so that both begin at the
        // right spot.
        m_peek->centreOn(m_model.ringCenter());
        m_peek->show();
        if (!replaced)
            track(LayerTransition::in(*m_peek, LayerTransition::Effect::fadeAndScale, seconds), Layer::peekCard);
    }
    if (m_peek)
        m_peek->centreOn(m_model.ringCenter());
}

void RadialMenuView::refreshPills()
{
    const std::optional<QString>& message = m_model.errorMessage();
    const double seconds = entranceDuration();
    // Takes the pill by reference to the member's pointer, so it can create the pill and reset it
    // to null. A pill whose text or tone changes is updated in place, without a new transition.
    auto showPill = [this, seconds](MessagePill*& pill, bool shows, const QString& text, MessagePill::Tone tone,
                                    const QPointF& centre, Layer layer, LayerTransition::Effect effect) {
        if (!shows) {
            // As with the card, the way out starts while the pill still exists. Deleting a pill
            // that was never made does nothing.
            if (pill)
                track(LayerTransition::out(*pill, effect, seconds), layer);
            delete pill;
            pill = nullptr;
            return;
        }
        if (!pill) {
            pill = new MessagePill(text, tone, this);
            pill->setAttribute(Qt::WA_TransparentForMouseEvents);
            pill->centreOn(centre);
            pill->show();
            track(LayerTransition::in(*pill, effect, seconds), layer);
        } else if (pill->text() != text || pill->tone() != tone) {
            pill->setMessage(text, tone);
        }
        pill->centreOn(centre);
    };
    const QString text = message.value_or(QString());
    showPill(m_blockedPill, m_model.showBlockedPill() && message.has_value(), text, MessagePill::Tone::blocked,
             QPointF(m_model.panelSize().width() * 0.5, m_model.blockedPillY()), Layer::blockedPill,
             LayerTransition::Effect::fadeFromTop);
    const QPointF centre = m_model.ringCenter();
    // Shown only while the blocked pill is not asked for, so the two do not carry the same message
    // at once. It sits below the centre by 0.28 of a vanel's diameter: 28 for a diameter of 100.
    showPill(m_errorPill, message.has_value() && m_model.isOpen() && !m_model.showBlockedPill(), text,
             MessagePill::Tone::error, QPointF(centre.x(), centre.y() + m_model.vanelDiameter() * 0.28),
             Layer::errorPill, LayerTransition::Effect::fade);
}

void RadialMenuView::track(LayerTransition* transition, Layer layer)
{
    // Transitions that have ended are dropped before a new one is added, which keeps the list
    // short. A null transition is accepted and adds nothing.
    std::erase_if(m_transitions, [](const auto& entry) { return !entry.second; });
    if (transition)
        m_transitions.emplace_back(layer, transition);
}

std::vector<LayerTransition*> RadialMenuView::transitions(Layer layer) const
{
    std::vector<LayerTransition*> result;
    for (const auto& [of, transition] : m_transitions)
        if (of == layer && transition)
            result.push_back(transition);
    return result;
}

std::vector<RingVanelItem*> RadialMenuView::itemsTopDown() const
{
    // Highest z first; among equal z the later one lies on top.
    std::vector<RingVanelItem*> items;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && !item->isLeaving())
            items.push_back(item);
    // The stable sort keeps the list's order among equals, and the reversal puts the later ones
    // first: a(0), b(-1), c(0) sorts to b, a, c and ends as c, a, b.
    std::stable_sort(items.begin(), items.end(),
                     [](RingVanelItem* a, RingVanelItem* b) { return a->order() < b->order(); });
    std::reverse(items.begin(), items.end());
    return items;
}

// Hands each layer its items and puts the child widgets in the right order. Hit testing follows
// the same order, so a change here needs one in hitAt.
void RadialMenuView::restack()
{
    // Drawn bottom up: leaving vanels, outer rings, the innermost ring, the
    // button, the card, the pills, and a dragged vanel above everything.
    std::vector<RingVanelItem*> ring;
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && item->isLeaving())
            ring.push_back(item);
    std::vector<RingVanelItem*> dragged;
    std::vector<RingVanelItem*> bottomUp = itemsTopDown();
    std::reverse(bottomUp.begin(), bottomUp.end());
    // Goes through the live items bottom up, so each of the two lists keeps its drawing order.
    for (RingVanelItem* item : bottomUp)
        (item->order() == draggedZ ? dragged : ring).push_back(item);
    m_ringLayer->setItems(ring);
    m_draggedLayer->setItems(dragged);

    std::vector<QWidget*> above{m_ringLayer, m_centre};
    // A layer's transition is drawn where the layer lies.
    const std::pair<QWidget*, Layer> layers[] = {
        {m_peek, Layer::peekCard}, {m_blockedPill, Layer::blockedPill}, {m_errorPill, Layer::errorPill}};
    // A card or pill that is not there is skipped, but its transition may outlive it and is still
    // stacked at its level.
    for (const auto& [widget, layer] : layers) {
        if (widget)
            above.push_back(widget);
        for (LayerTransition* transition : transitions(layer))
            above.push_back(transition);
    }
    above.push_back(m_draggedLayer);
    // A child raised repaints all it covers, and the ring's layer covers the
    // whole panel: raised at every refresh, each change repainted the ring.
    if (liesOnTopInOrder(above))
        return;
    // Raised from the lowest up, so the last one ends on top and the whole order comes out right.
    for (QWidget* widget : above)
        widget->raise();
}

// Qt keeps child widgets in their stacking order, the topmost last, so it is enough to compare the
// end of that list. Other children may lie below, and windows such as an open menu are left out.
bool RadialMenuView::liesOnTopInOrder(const std::vector<QWidget*>& bottomUp) const
{
    std::vector<QWidget*> stacked;
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            stacked.push_back(widget);
    return stacked.size() >= bottomUp.size()
           && std::equal(bottomUp.begin(), bottomUp.end(), stacked.end() - std::ptrdiff_t(bottomUp.size()));
}

// The visible children bottom up, with each vanel layer replaced by the items it paints.
// RadialMenuAccessible numbers its children by this order.
QObjectList RadialMenuView::drawingOrder() const
{
    QObjectList order;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isHidden() || widget->isWindow())
            continue;
        if (auto* layer = qobject_cast<RingVanelLayer*>(widget)) {
            for (RingVanelItem* item : layer->items())
                order << item;
        } else {
            order << widget;
        }
    }
    return order;
}

RingVanelItem* RadialMenuView::liveItem(const QUuid& id) const
{
    // Searches the list from the start, which suits single questions; refreshVanels builds a table
    // instead. Leaving items do not count as shown.
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && !item->isLeaving() && item->id() == id)
            return item;
    return nullptr;
}

RingVanelItem* RadialMenuView::item(const QUuid& id) const
{
    return liveItem(id);
}

std::vector<QUuid> RadialMenuView::shownVanels() const
{
    std::vector<QUuid> ids;
    // Each vanel of a ring with a band is either in the band or an item.
    if (!m_band.isEmpty()) {
        // The band holds the entire ring, including the vanels that have items, so its records
        // alone are the complete answer.
        for (const RingModel::Placed& record : m_band.ring())
            ids.push_back(record.id);
        return ids;
    }
    for (const QPointer<RingVanelItem>& item : m_items)
        if (item && !item->isLeaving())
            ids.push_back(item->id());
    return ids;
}

// Asks from the top down and returns the first match: a dragged vanel, the pills, the card, the
// button, the innermost ring, the catcher, and then the outer rings. With the catcher showing, a
// press on an outer ring therefore belongs to the catcher.
std::optional<RadialMenuView::Hit> RadialMenuView::hitAt(const QPointF& point) const
{
    const std::vector<RingVanelItem*> items = itemsTopDown();
    auto vanelHit = [&point](RingVanelItem* item) {
        // The rectangle is tested first, as it is cheap and rules out most items before an outline
        // is needed.
        return item->geometry().contains(point.toPoint()) && item->outline().contains(point);
    };
    auto inWidget = [&point](const QWidget* widget, const QPainterPath& shape) {
        // The shapes are in their widget's own coordinates, so the point is moved there: 120 in
        // the view is 20 in a widget placed at 100.
        return widget && shape.contains(point - QPointF(widget->pos()));
    };

    for (RingVanelItem* item : items)
        if (item->order() > 0 && vanelHit(item))
            return Hit{Layer::vanel, item->id()};
    if (m_errorPill && inWidget(m_errorPill, m_errorPill->hitShape()))
        return Hit{Layer::errorPill, {}};
    if (m_blockedPill && inWidget(m_blockedPill, m_blockedPill->hitShape()))
        return Hit{Layer::blockedPill, {}};
    if (m_peek && inWidget(m_peek, m_peek->hitShape()))
        return Hit{Layer::peekCard, {}};
    if (inWidget(m_centre, m_centre->hitShape()))
        return Hit{Layer::centreButton, {}};
    for (RingVanelItem* item : items)
        if (item->order() == 0 && vanelHit(item))
            return Hit{Layer::vanel, item->id()};
    // The band lies under the items, its innermost ring above the catcher.
    const std::optional<std::size_t> banded = m_band.at(point);
    if (banded && m_band.ringOf(*banded) == 0)
        return Hit{Layer::vanel, m_band.ring()[*banded].id};
    if (m_showsCatcher && rect().contains(point.toPoint()))
        return Hit{Layer::catcher, {}};
    // Reached where no catcher covers the point, as with a picture or a closed flower.
    for (RingVanelItem* item : items)
        if (item->order() < 0 && vanelHit(item))
            return Hit{Layer::vanel, item->id()};
    if (banded)
        return Hit{Layer::vanel, m_band.ring()[*banded].id};
    return std::nullopt;
}

void RadialMenuView::paintEvent(QPaintEvent*)
{
    if (!m_showsCatcher)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, catcherAlpha));
}

// Remembers what was pressed, and the moves and the release that follow act on that, wherever the
// pointer is by then. Another button, or a press on nothing, is ignored and goes on to the parent.
void RadialMenuView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const std::optional<Hit> hit = hitAt(event->position());
    if (!hit) {
        event->ignore();
        return;
    }
    Press press{*hit, event->position(), false, {}};
    if (hit->layer == Layer::vanel)
        press.vanel = *vanelOf(hit->id);
    m_press = press;
    if (hit->layer == Layer::centreButton)
        m_centre->pressChanged(event->globalPosition());
    event->accept();
}

void RadialMenuView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_press)
        return;
    if (m_press->hit.layer == Layer::centreButton) {
        m_centre->pressChanged(event->globalPosition());
    } else if (m_press->hit.layer == Layer::vanel) {
        const QPointF delta = event->position() - m_press->start;
        // Measured in a straight line from the press: a move by 3 and 4 counts as 5. Once reached,
        // it stays a drag even if the pointer returns, so its release is no tap.
        if (!m_press->dragging && std::hypot(delta.x(), delta.y()) >= vanelDragDistance)
            m_press->dragging = true;
        if (m_press->dragging) {
            // The model's answer decides, not a flag of the view: the beginning is announced on
            // each move until the model names a dragged vanel.
            if (!m_model.draggingVanelID() && m_callbacks.onVanelDragBegan)
                m_callbacks.onVanelDragBegan(m_press->vanel);
            if (m_callbacks.onVanelDragMoved)
                m_callbacks.onVanelDragMoved(event->position());
        }
    }
}

void RadialMenuView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_press || event->button() != Qt::LeftButton)
        return;
    // Copied and cleared before any callback runs, so one that leads back into the view finds no
    // press still under way.
    const Press press = *m_press;
    m_press.reset();
    switch (press.hit.layer) {
    case Layer::centreButton:
        m_centre->pressEnded();
        break;
    case Layer::vanel:
        if (press.dragging) {
            if (m_callbacks.onVanelDragEnded)
                m_callbacks.onVanelDragEnded();
        } else if (m_callbacks.onVanelTap) {
            m_callbacks.onVanelTap(press.vanel);
        }
        break;
    case Layer::catcher:
        if (m_callbacks.onBackgroundTap)
            m_callbacks.onBackgroundTap(event->position());
        break;
    case Layer::blockedPill:
        // Counts only if the release is over the pill too, so sliding off it cancels the tap.
        if (m_blockedPill && hitAt(event->position()) == Hit{Layer::blockedPill, {}} && m_callbacks.onBlockedTap)
            m_callbacks.onBlockedTap();
        break;
    case Layer::peekCard:
    case Layer::errorPill:
        break;
    }
}

QString RadialMenuView::previewText(const Vanel& vanel) const
{
    // The text comes from the callback where one is set, otherwise from the standard preview.
    return m_callbacks.previewText ? m_callbacks.previewText(vanel) : VanelPreviewView::text(vanel);
}

QString RadialMenuView::editTitle(const Vanel& vanel)
{
    //: %@ is a vanel's name
    return GlanceText::filled(GlanceText::tr("Edit %@...", "Context menu item on a vanel"), {vanel.name});
}

QString RadialMenuView::duplicateTitle()
{
    return GlanceText::tr("Duplicate", "Context menu item on a vanel");
}

QString RadialMenuView::hideTitle(const Vanel& vanel)
{
    //: %@ is a vanel's name
    return GlanceText::filled(GlanceText::tr("Hide %@", "Context menu item on a vanel"), {vanel.name});
}

RadialMenuView::HintFormats RadialMenuView::hintFormats()
{
    //: %@ is the group's name
    return {GlanceText::tr("Opens %@", "Accessibility hint of a group on the flower"),
            //: %@ is the vanel's name
            GlanceText::tr("Inserts the %@ instruction", "Accessibility hint of a vanel")};
}

QString RadialMenuView::accessibleHint(const Vanel& vanel)
{
    // For a single vanel; a caller with a whole ring fetches the formats once and uses the other
    // overload.
    return accessibleHint(vanel, StarterText::name(vanel), hintFormats());
}

QString RadialMenuView::accessibleHint(const Vanel& vanel, const QString& name, const HintFormats& formats)
{
    return GlanceText::filled(vanel.isGroup() ? formats.group : formats.vanel, {name});
}

// The caller owns the menu, through the parent or by deleting it. Each action holds a copy of the
// vanel, so it acts on the right one even if the ring changes while the menu is open.
QMenu* RadialMenuView::contextMenu(const Vanel& vanel, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    connect(menu->addAction(editTitle(vanel)), &QAction::triggered, this, [this, vanel] {
        if (m_callbacks.onEditVanel)
            m_callbacks.onEditVanel(vanel);
    });
    // The opener is no prompt of the user's: a copy of it would open nothing.
    if (vanel.id != Vanel::clipboardOpenerID) {
        connect(menu->addAction(duplicateTitle()), &QAction::triggered, this, [this, vanel] {
            if (m_callbacks.onDuplicateVanel)
                m_callbacks.onDuplicateVanel(vanel);
        });
    }
    menu->addSeparator();
    connect(menu->addAction(hideTitle(vanel)), &QAction::triggered, this, [this, vanel] {
        if (m_callbacks.onHideVanel)
            m_callbacks.onHideVanel(vanel);
    });
    return menu;
}

void RadialMenuView::contextMenuEvent(QContextMenuEvent* event)
{
    const std::optional<Hit> hit = hitAt(event->pos());
    if (!hit || hit->layer != Layer::vanel) {
        event->ignore();
        return;
    }
    QMenu* menu = contextMenu(*vanelOf(hit->id), this);
    // Closing deletes the menu; without this each right click would leave one more behind as a
    // child of the view.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu;
    if (m_callbacks.popUpMenu)
        m_callbacks.popUpMenu(*menu, event->globalPos());
    else
        menu->popup(event->globalPos());
    event->accept();
}

bool RadialMenuView::event(QEvent* event)
{
    // Tips are handled here because the vanels are not widgets and get no help events of their
    // own.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<Hit> hit = hitAt(help->pos());
    const std::optional<Vanel> vanel = hit && hit->layer == Layer::vanel ? vanelOf(hit->id) : std::nullopt;
    const QString text = vanel ? toolTipOf(*vanel) : QString();
    if (!text.isEmpty()) {
        // Within a sliver's own area the pointer would leave it at once: the
        // tip stays while the pointer rests near.
        const RingVanelItem* item = liveItem(hit->id);
        // The square of 9 has the pointer in its middle: at (100, 50) it covers 96 to 104 across
        // and 46 to 54 down.
        const QRect area = item ? item->geometry() : QRect(help->pos() - QPoint(4, 4), QSize(9, 9));
        QToolTip::showText(help->globalPos(), PlainToolTip::of(text), this, area);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

QSize RadialMenuView::sizeHint() const
{
    // refresh fixes the size to the model's panel, so the present size is also the wanted one.
    return size();
}
