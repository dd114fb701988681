#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinUI/Ring/DrawnArea.h"
#include "OrvalinUI/Ring/RingBand.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/VanelView.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CenterButton;
class DelayedSpring;
class LayerTransition;
class MessagePill;
class PeekCard;

class RingVanelItem;
class RingVanelLayer;

// The whole content of the flower panel: the open ring of vanels, the centre
// button, the peek card and the two message pills, drawn from the ring model
// and re-read whenever the model announces a change. It decides nothing: every
// click, drag and menu choice leaves through a callback. Presses go through
// the shapes, in the layers' order from the top: a dragged vanel, the error
// pill, the blocked pill, the peek card, the centre button, the innermost
// ring's vanels, the catcher that takes every other press while the ring is
// open, and last the outer rings' vanels, which lie under the catcher.
// Points are panel points (top left origin, y downwards) except the centre
// button's, which are the pointer's place on the desktop.
class RadialMenuView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onCenterTap;
        std::function<void(QPointF)> onCenterDragMoved;
        std::function<void(QPointF)> onCenterDragBegan;
        std::function<void()> onCenterDragEnded;
        std::function<void(const Vanel&)> onVanelTap;
        std::function<void(QPointF)> onBackgroundTap;
        std::function<void(const Vanel&)> onVanelDragBegan;
        std::function<void(QPointF)> onVanelDragMoved;
        std::function<void()> onVanelDragEnded;
        std::function<void(const Vanel&)> onHideVanel;
        std::function<void(const Vanel&)> onEditVanel;
        std::function<void(const Vanel&)> onDuplicateVanel;
        std::function<void()> onBlockedTap;
        std::function<void(const Vanel&)> onPeekInsert;
        std::function<void(const Vanel&)> onPeekCopy;
        // The text of a vanel's hover tooltip; without it, the vanel
        // preview's plain text.
        std::function<QString(const Vanel&)> previewText;
        // Pops a vanel's menu up at the press, in Qt's global coordinates;
        // without it, the menu pops up as any menu does.
        std::function<void(QMenu&, const QPoint&)> popUpMenu;
    };

    enum class Layer { catcher, vanel, centreButton, peekCard, blockedPill, errorPill };
    struct Hit {
        Layer layer;
        // The vanel's id for a vanel.
        QUuid id;

        bool operator==(const Hit&) const = default;
    };

    static constexpr double centreDragThreshold = 10;
    static constexpr double vanelDragDistance = 8;
    // Invisible, but a window system that looks at alpha still sends the press.
    static constexpr int catcherAlpha = 1;

    explicit RadialMenuView(RingModel& model, QWidget* parent = nullptr);
    ~RadialMenuView() override;

    RingModel& model() const { return m_model; }
    // Set once by the owner after construction; every callback may be empty.
    void setCallbacks(Callbacks callbacks)
    {
        m_callbacks = std::move(callbacks);
        scheduleRefresh();
    }
    const Callbacks& callbacks() const { return m_callbacks; }

    // Brings the view in step with the model now; it also happens by itself
    // once the event loop runs after a change.
    void refresh();

    // What a press at a panel point lands on; nothing where no layer takes it.
    std::optional<Hit> hitAt(const QPointF& point) const;
    // What it shows, in its own coordinates: the button, each vanel as it
    // stands once fully in (an opening ring covers its whole area from the
    // start, a closing one until its vanels are gone), the card and the
    // pills; not the invisible catcher nor the faint shadows. Told by
    // drawnAreaChanged(): at once when the model's change is taken in, and
    // once per turn of the event loop while vanels move.
    const QRegion& drawnArea() const { return m_drawnArea; }
    // Whether the drawn area is found, for a window cut to it (at first it is
    // not). Where nothing is cut to it, it is left empty (a large ring takes
    // many milliseconds to find) and the soft shadows are drawn; where it is
    // found, they would show black over nothing, and are left out.
    void setFindsDrawnArea(bool finds);
    bool findsDrawnArea() const { return m_findsDrawnArea; }
    // Whether the images its vanels are drawn from are kept for later
    // openings (at first they are).
    void setKeepsVanelImages(bool keeps);
    // Takes in the model's changes stored so far now rather than on the next
    // turn of the event loop, drawn area included.
    void takeInNow();
    // Whether names that were not placed when the ring was taken in are
    // placed in the frames after its first (at first they are); otherwise
    // every name is placed before, as a picture's always are.
    void setPlacesNamesLater(bool later) { m_placesNamesLater = later; }
    // Names of the vanels shown are still to be placed.
    bool isPlacingNames() const;
    // Where the ring is drawn as a band (at first from
    // RingBand::sliversFrom): items only for the vanels something reaches
    // (dragged, highlighted, running), the others drawn as one band.
    void setSliversFrom(int count);

    // The layers shown now.
    bool showsCatcher() const { return m_showsCatcher; }
    // The vanels shown (not leaving), in the model's order.
    std::vector<QUuid> shownVanels() const;
    // The item of a vanel shown; none for one drawn in the band.
    RingVanelItem* item(const QUuid& id) const;
    // The vanels drawn in the band, while the ring shows one.
    const RingBand& band() const { return m_band; }
    // What assistive technology is given for the k-th vanel of the band: an
    // item made when first asked for, kept while the ring shows, painted by
    // the band rather than by itself.
    RingVanelItem* bandVanel(std::size_t k);
    // Where an item of bandVanel stands in the band; none for another.
    std::optional<std::size_t> bandPosition(const QObject* object) const;
    // The item of a vanel shown, the band's included.
    RingVanelItem* accessibleVanel(const QUuid& id);
    CenterButton* centreButton() const { return m_centre; }
    PeekCard* peekCard() const { return m_peek; }
    MessagePill* blockedPill() const { return m_blockedPill; }
    MessagePill* errorPill() const { return m_errorPill; }
    // The show and hide effects of a layer still playing.
    std::vector<LayerTransition*> transitions(Layer layer) const;
    // What it shows from the bottom up, as it is drawn: the child widgets
    // and the vanels, which are painted on surfaces of their own.
    QObjectList drawingOrder() const;

    // A vanel's context menu; the caller owns it.
    QMenu* contextMenu(const Vanel& vanel, QWidget* parent);
    // The menu the last right-click opened, while it is open.
    QMenu* openMenu() const { return m_menu; }
    static QString editTitle(const Vanel& vanel);
    static QString duplicateTitle();
    static QString hideTitle(const Vanel& vanel);
    static QString accessibleHint(const Vanel& vanel);
    // A vanel's hover tooltip.
    QString previewText(const Vanel& vanel) const;

    QSize sizeHint() const override;

signals:
    void drawnAreaChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The wordings of a vanel's and a group's hints.
    struct HintFormats {
        QString group;
        QString vanel;
    };
    static HintFormats hintFormats();
    static QString accessibleHint(const Vanel& vanel, const QString& name, const HintFormats& formats);

    struct Press {
        Hit hit;
        QPointF start;
        bool dragging = false;
        Vanel vanel;
    };

    // What every vanel's look takes from the ring and the view.
    struct RingLook {
        ColorScheme scheme;
        Bloom bloom;
        RingStyle style;
        double textScale;
        bool showsIcon;
        bool namesInside;
        bool castsShadows;

        bool operator==(const RingLook&) const = default;
    };
    // A vanel shown in the ring but not yet named: its index in the ring
    // as it was taken in, and its item.
    struct UnplacedName {
        int index;
        QPointer<RingVanelItem> item;
    };
    RingLook ringLook() const;
    VanelView::Look lookOf(const RingModel::Placed& record, const QString& displayName,
                           const RingModel::NamePlacement& placement, const RingLook& ring) const;
    // The name's placement when it is known or must be drawn at once;
    // absent when it is placed in a later frame.
    std::optional<RingModel::NamePlacement> placementNow(const RingModel::Placed& record);
    // The names an open ring shows before they are placed; the ring's list
    // is kept until they are.
    void listUnplacedNames(std::vector<UnplacedName> unplaced);
    void scheduleNamePlacing();
    void placeSomeNames();
    // Gives the vanels the names placed so far, or every one.
    void showPlacedNames(bool all);

    void scheduleRefresh();
    void scheduleDrawnArea();
    void updateDrawnArea();
    void refreshVanels();
    // Whether a vanel of a ring drawn as a band has an item.
    bool isReached(const RingModel::Placed& record) const;
    void showBand(std::vector<std::size_t> indices, const RingLook& ring, double entry, int count);
    void forgetBandVanels();
    // The vanel a hit landed on, from its item or the band.
    std::optional<Vanel> vanelOf(const QUuid& id) const;
    // What a vanel's hover tooltip shows.
    QString toolTipOf(const Vanel& vanel) const;
    // The item for a vanel newly shown.
    RingVanelItem* newItem(const QUuid& id);
    void refreshCentreButton();
    // Seconds for a vanel, the card or a pill to come in or leave.
    double entranceDuration() const;
    void refreshPeekCard();
    void refreshPills();
    void restack();
    // Whether these children lie above all others, in this order from the bottom.
    bool liesOnTopInOrder(const std::vector<QWidget*>& bottomUp) const;
    void track(LayerTransition* transition, Layer layer);
    RingVanelItem* liveItem(const QUuid& id) const;
    std::vector<RingVanelItem*> itemsTopDown() const;

    RingModel& m_model;
    Callbacks m_callbacks;
    bool m_refreshQueued = false;
    bool m_drawnAreaQueued = false;
    bool m_findsDrawnArea = false;
    QRegion m_drawnArea;
    DrawnArea m_drawnAreaFinder;
    bool m_showsCatcher = false;
    std::vector<QPointer<RingVanelItem>> m_items;
    int m_sliversFrom = RingBand::sliversFrom;
    RingBand m_band;
    DelayedSpring* m_bandSpring = nullptr;
    // Items made for assistive technology, by the band's position, and
    // their positions.
    QHash<std::size_t, RingVanelItem*> m_bandVanels;
    QHash<const QObject*, std::size_t> m_bandPositions;
    // The ring's vanels under the button, and a dragged one above everything.
    RingVanelLayer* m_ringLayer;
    RingVanelLayer* m_draggedLayer;
    CenterButton* m_centre;
    PeekCard* m_peek = nullptr;
    MessagePill* m_blockedPill = nullptr;
    MessagePill* m_errorPill = nullptr;
    std::vector<std::pair<Layer, QPointer<LayerTransition>>> m_transitions;
    std::optional<Press> m_press;
    QPointer<QMenu> m_menu;
    bool m_placesNamesLater = true;
    std::vector<UnplacedName> m_unplacedNames;
    std::shared_ptr<const std::vector<RingModel::Placed>> m_namingRing;
    // Of the names above, how many are placed and how many shown.
    std::size_t m_placedNameCount = 0;
    std::size_t m_shownNameCount = 0;
    bool m_namePlacingQueued = false;
    QElapsedTimer m_namesWaited;
    // The ring layer's frames painted when the names were listed.
    quint64 m_namesShownFrom = 0;
};
