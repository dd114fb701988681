#pragma once

#include "OrvalinAppKit/Flower/DismissMonitors.h"
#include "OrvalinAppKit/Flower/FlowerPlacement.h"
#include "OrvalinAppKit/Flower/InnerRings.h"
#include "OrvalinAppKit/Flower/PanelEnvironment.h"
#include "OrvalinAppKit/Flower/RingRearrangement.h"
#include "OrvalinAppKit/Flower/RingVanelEdits.h"
#include "OrvalinCore/Geometry/RadialGeometry.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/State/MenuStateMachine.h"
#include "OrvalinCore/Storage/JSONFileStore.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LockGate;
class PermissionsManager;
class QMouseEvent;
class RingSurface;
class VanelRepository;

// Owns the flower: the floating panel with its centre button and, on demand,
// the ring of vanels around it. It drives the menu's state machine through
// opening, choosing, the run of the chosen vanel and closing, but never runs
// a vanel itself: the app does, and reports back through finishExecution().
class VanelPanelController {
public:
    using Milliseconds = std::chrono::milliseconds;

    VanelPanelController(VanelRepository& repository, PermissionsManager& permissions, LockGate& gate,
                         RingSurface& surface, PanelEnvironment environment);
    ~VanelPanelController();
    VanelPanelController(const VanelPanelController&) = delete;
    VanelPanelController& operator=(const VanelPanelController&) = delete;

    // Starts the run of the vanel; the app calls finishExecution() when it ends.
    std::function<void(const Vanel&)> onExecute;
    // Freezes the app in front as the target of the coming run; tells whether
    // text is selected there.
    std::function<bool()> onPeekSelection;
    // The app in front other than this one.
    std::function<std::optional<QString>()> onActiveBundleID;
    // True once the ring is shown, false as it starts to hide.
    std::function<void(bool)> onRingVisibilityChanged;
    // How far the names of these vanels reach beyond the button's rim for a
    // ring of `siblings` vanels of diameter `base`; absent, names never grow
    // the ring.
    std::function<double(const std::vector<Vanel>& vanels, int siblings, double base)> nameReach;
    // The clipboard history, newest first, for the clipboard ring.
    std::function<QStringList()> clipboardHistory;
    // Why a ring with nothing to show is empty, when something is wrong
    // (its store file did not read); shown in place of the ring.
    std::function<std::optional<QString>()> emptyRingReason;
    // A label's size for the ring's bounds; absent, a rough estimate.
    RingArrangement::Measure labelMeasure;
    // Opens the vanel in the editor.
    std::function<void(const Vanel&)> onRequestEdit;
    // Pops up the app's menu at a desktop point (Qt's global coordinates).
    std::function<void(const QPoint& where)> onButtonMenu;
    // A change made on the ring did not reach the disk; the text says why.
    std::function<void(const QString& reason)> onWriteFailed;
    // Where each placement is written for inspection; the app sets it only
    // with the debug log on. A failed write is ignored.
    std::optional<JSONFileStore> runtimeStore;

    // `ownerConfirmed`: the app lock was passed for this very opening by the
    // caller, so it is not asked again.
    void open(bool ownerConfirmed = false);
    // Steps back one level: the peek card, else an inner ring, else the whole
    // ring.
    void close();
    // The summon key: opens at the pointer, or closes.
    void summon(bool ownerConfirmed = false);
    void screensChanged();
    // The settings or the stored vanels changed: the flower follows them, and
    // a ring shown stays open with the new ones in place.
    void reloadSettings();
    // Lays out the ring of the app in front while the flower is closed, at the
    // button and where a ring has room all round (a summon at the pointer
    // away from the screen's edges), so that its names are placed before the
    // summon that shows them.
    void prepareRing();
    void refreshBlockState();
    // Absent means the run succeeded.
    void finishExecution(const std::optional<QString>& error);
    // A click on a vanel, or Insert on its peek card (`peeked`).
    void select(const Vanel& vanel, bool peeked);

    // Whether close() would leave an inner ring rather than close the ring.
    bool isInnerRingOpen() const { return m_innerRings.isOpen(); }
    // Drawn open: open, running a vanel or showing its error.
    bool isRingShown() const;

    // Puts the button's centre at the point, kept on a screen.
    void moveButton(const QPointF& screenPoint);
    // Saves the button's place as the anchor; a tap right after it is not a click.
    void finishButtonDrag();

    // Dragging the centre button, in screen points: the flower, open or
    // closed, follows it with the offset of the grab, unless the settings
    // lock it in place.
    void beginButtonDrag(const QPointF& pointer);
    void dragButtonTo(const QPointF& pointer);
    void endButtonDrag();

    // Dragging a placed vanel onto another's place, in panel points: on the
    // drop the two exchange their stored slots.
    void beginVanelDrag(const Vanel& vanel);
    void vanelDragMoved(const QPointF& panelPoint);
    void endVanelDrag();

    // Both ask the owner first while the app lock guards changes.
    void hide(const Vanel& vanel);
    void duplicate(const Vanel& vanel);

    // Offered the panel's left-button events before the view: true when the
    // event rearranges the outer ring and must not reach the view.
    bool arrangeOnRing(const QMouseEvent& event);
    bool arrangeOnRing(RingRearrangement::Phase phase, const QPointF& panelPoint);

    // What the flower's view reports, in panel points.
    void centreTapped();
    // A press on the ring's background: within a vanel's wedge it chooses
    // that vanel, clearly beyond the outer ring it closes the flower.
    void backgroundTapped(const QPointF& panelPoint);
    void editVanel(const Vanel& vanel);
    void blockedTapped();
    void peekInsert(const Vanel& vanel);
    // Runs the vanel as a copy to the clipboard; the stored vanel is unchanged.
    void peekCopy(const Vanel& vanel);
    // A right-button press on the panel; true when it was on the centre
    // button and the app's menu was shown.
    bool rightMouseDown(const QPointF& panelPoint, const QPoint& where);

    // The ring's keys. A direction is in screen terms, y growing upward: the
    // vanel lying best that way is highlighted, the earlier one on a tie.
    void highlightTowards(double dx, double dy);
    void activateHighlighted();
    // Runs the vanel in that slot (the digit key 1 gives 0).
    void activateSlot(int slot);

    const MenuStateMachine& machine() const { return m_machine; }
    QPointF buttonScreenPoint() const { return m_buttonScreenPoint; }
    const RadialGeometry& geometry() const { return m_geometry; }
    bool areDismissMonitorsInstalled() const { return m_dismiss.isInstalled(); }

    static bool canPeek(const Vanel& vanel);

private:
    void showRing();
    void finishOpening();
    void hideRing();
    // The inner rings of a group and of the clipboard history open here.
    void enterInnerRing(const Vanel& vanel);
    void showBlocked(MenuState::BlockReason reason);
    void showPill(const QString& message);
    void applyVanelSize(const Settings& settings);
    void applyPresence();
    void applyButtonFrame();
    void applyOpenFrame(std::vector<Vanel> vanels);
    // The geometry grown to fit the vanels' names.
    RadialGeometry fittedGeometry(const Settings& settings, const std::vector<Vanel>& vanels) const;
    // The open ring's layout around `centre`, in screen points.
    FlowerPlacement::RingLayout ringLayout(const RadialGeometry& geometry, int count, const QPointF& centre) const;
    void persistAnchor();
    Board activeBoard() const;
    void hidePeekCard();
    // The vanel placed in that slot.
    std::optional<Vanel> placedInSlot(int slot) const;
    void refreshOpenRing();
    // Lays the open ring out again; the vanel highlighted stays highlighted
    // wherever it now stands.
    void relayRing(const std::vector<Vanel>& vanels);
    // Runs the action now, or after the owner's check while changes are guarded.
    void changeGuarded(std::function<void(VanelPanelController&)> action);
    void tellIfNotWritten(const std::optional<StoreFileError>& failure);
    void hideNow(const Vanel& vanel);
    void makeDuplicate(const Vanel& vanel);
    void writeRuntimeSnapshot(const QPointF& ringCenter, double radius, const std::vector<QPointF>& slotCentres) const;
    void writeRuntimeSnapshotOnceShown(bool ringShown, const QPointF& ringCenter, double radius,
                                       const std::vector<QPointF>& slotCentres);
    Milliseconds animation(double seconds) const;
    // Runs the step later, unless this controller is gone by then.
    void later(Milliseconds delay, std::function<void()> step);
    double elapsedSince(Milliseconds start) const;

    VanelRepository& m_repository;
    PermissionsManager& m_permissions;
    LockGate& m_gate;
    RingSurface& m_surface;
    PanelEnvironment m_environment;
    FlowerPlacement m_placement;
    DismissMonitors m_dismiss;
    MenuStateMachine m_machine;
    RadialGeometry m_geometry{58, 12, 92, 190};
    // The ring's last layout, told to others once it shows.
    FlowerPlacement::RingLayout m_ringLayout;
    std::optional<QPointF> m_summonPoint;
    Milliseconds m_openStarted{0};
    std::optional<Milliseconds> m_lastDragEnded;
    Milliseconds m_executionStarted{0};
    QPointF m_buttonScreenPoint;
    // Button centre minus pointer while the button is dragged.
    std::optional<QPointF> m_grabOffset;
    InnerRings m_innerRings;
    RingVanelEdits m_edits;
    RingRearrangement m_rearrangement;
    std::shared_ptr<VanelPanelController*> m_self;
};
