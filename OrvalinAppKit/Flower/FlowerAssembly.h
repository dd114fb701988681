#pragma once

#include "OrvalinAppKit/Flower/VanelPanelController.h"
#include "OrvalinCore/Support/MonotonicClock.h"
#include "OrvalinUI/Ring/RadialMenuView.h"

#include <functional>
#include <memory>

class ActiveApplicationService;
class ClickMonitor;
class ExecutionCoordinator;
class FrontApp;
class FullScreenWatcher;
class HotkeyCoordinator;
class LockGate;
class MotionPreference;
class PermissionsManager;
class RecentStore;
class Scheduler;
class ScreenWindows;
class Screens;
class VanelHostingView;
class VanelPanel;
class VanelRepository;

// The whole flower, built and wired in one place: the floating panel with its
// view, the panel controller, the dismiss monitors and the ring's keys. The
// app only builds one, once, and calls open() or summon(); the summon key and
// the ring's arrow keys, digits, Return and Escape work from start().
//
// The app builds the hot-key coordinator first, so that the key sender of the
// insertion and selection services can let go of the ring's keys before any
// synthetic key is sent:
//
//     HotkeyCoordinator hotkeys(xcbHotKeys);
//     GrabReleasingKeySender keys(xtestKeys, [&] { hotkeys.releaseForSyntheticKeys(); });
//     ... SelectionService and InsertionService over `keys`, then the ExecutionCoordinator ...
//     FlowerAssembly flower({repository, permissions, gate, execution, activeApp, recent, hotkeys,
//                            screens, clicks, frontApp, screenWindows, scheduler, motion});
//     flower.start();
//
// A chosen vanel runs through the execution coordinator; a run that ends
// without a message is recorded as recently used and counted.
class FlowerAssembly {
public:
    // Each outlives the assembly.
    struct Parts {
        VanelRepository& repository;
        PermissionsManager& permissions;
        LockGate& gate;
        ExecutionCoordinator& execution;
        ActiveApplicationService& activeApp;
        RecentStore& recent;
        HotkeyCoordinator& hotkeys;
        Screens& screens;
        ClickMonitor& clicks;
        FrontApp& frontApp;
        ScreenWindows& screenWindows;
        Scheduler& scheduler;
        // Asked afresh whenever the flower animates, so a change on the
        // desktop counts from the next animation on.
        const MotionPreference& motion;
        const MonotonicClock& clock = MonotonicClock::system();
    };

    explicit FlowerAssembly(Parts parts);
    ~FlowerAssembly();
    FlowerAssembly(const FlowerAssembly&) = delete;
    FlowerAssembly& operator=(const FlowerAssembly&) = delete;

    // Registers the summon key of the settings, and prepares the ring once
    // the event loop is idle.
    void start();
    // Until the ring's names are placed ahead of the first summon.
    bool isPreparingRing() const;
    void open() { m_controller->open(); }
    // `ownerConfirmed`: the caller has just passed the app lock for this very
    // opening, so the ring does not ask again.
    void summon(bool ownerConfirmed = false) { m_controller->summon(ownerConfirmed); }
    // The settings changed: the flower's look, place and summon key follow.
    void reloadSettings();
    // The keys a run sends let go of the ring's keys: a ring still shown
    // when the run is over (kept open, or showing its error) takes them again.
    void retakeRingKeys();

    // Also told when the ring shows (true) and starts to hide (false), after
    // the ring's keys were switched on or off.
    std::function<void(bool)> onRingVisibilityChanged;
    // After a run from the flower went well and was remembered and counted.
    std::function<void()> onRunCounted;

    // The app sets the controller's onButtonMenu, onRequestEdit and
    // clipboardHistory.
    VanelPanelController& controller() { return *m_controller; }
    VanelPanel& panel() { return *m_panel; }
    VanelHostingView& view() { return *m_view; }

    // Every report of the flower's view, sent to the controller's operation
    // for it. The view's desktop points become screen points here.
    static RadialMenuView::Callbacks routes(VanelPanelController& controller);

private:
    void wireExecution();
    void wireKeys();
    void wirePanel();
    void wireLayoutMeasures();
    void finishRun(const QUuid& id, const std::optional<QString>& message);

    Parts m_parts;
    std::unique_ptr<FullScreenWatcher> m_fullScreen;
    std::unique_ptr<VanelPanel> m_panel;
    VanelHostingView* m_view;
    std::unique_ptr<VanelPanelController> m_controller;
    bool m_preparationDue = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
