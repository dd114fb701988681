/*
 * Gives panel controller tests one controller to drive and records what it reports. SetUp puts
 * both screens in place before build makes the controller, whose callbacks then append to the
 * vectors, raise the counter or read activeBundleID. A test edits the settings, drives the
 * controller and compares the records and the state.
 */
#pragma once

#include "OrvalinAppKit/Flower/VanelPanelController.h"
#include "tests/OrvalinAppKit/Flower/FakeRingSurface.h"
#include "tests/OrvalinAppKit/Flower/FlowerDesk.h"

#include <gtest/gtest.h>

// A panel controller over a fresh store, fake desktop pieces and hand-moved
// time, on a laptop screen with a monitor to its right.
namespace PanelControllerFixture {

using namespace std::chrono_literals;
using State = MenuState::Case;

inline const ScreenFrame laptop{QStringLiteral("eDP-1"), QRectF(0, 0, 1440, 900)};
inline const ScreenFrame monitor{QStringLiteral("HDMI-1"), QRectF(1440, 0, 1920, 1080)};
// The settings' animation duration, 0.16 s.
constexpr auto closing = std::chrono::milliseconds(160);

struct VanelPanelControllerTest : ::testing::Test, FlowerDesk {
    FakeRingSurface surface;
    std::unique_ptr<VanelPanelController> controller;
    std::vector<QString> runs;
    std::vector<bool> visibility;
    std::optional<QString> activeBundleID;
    int selectionPeeks = 0;

    void SetUp() override
    {
        screens.frames = {laptop, monitor};
        build();
    }
    void build()
    {
        // Destroys the old controller first: make_unique alone would construct the new one while
        // the old still held the same surface.
        controller.reset();
        controller = std::make_unique<VanelPanelController>(repository, permissions, gate, surface, environment());
        controller->onExecute = [this](const Vanel& v) { runs.push_back(v.name); };
        controller->onRingVisibilityChanged = [this](bool shown) { visibility.push_back(shown); };
        // Reads the member at call time, so a test can set activeBundleID after build.
        controller->onActiveBundleID = [this] { return activeBundleID; };
        controller->onPeekSelection = [this] {
            ++selectionPeeks;
            return true;
        };
    }
    void change(const std::function<void(Settings&)>& edit)
    {
        // Edits a copy and stores it whole, so settings the edit leaves alone keep their values.
        Settings s = repository.settings();
        edit(s);
        repository.update(s);
    }
    State state() const { return controller->machine().state().value(); }
    // Needs at least one ring vanel on the default board, as front() on an empty list is
    // undefined.
    Vanel firstVanel() const { return repository.ringVanels(repository.defaultBoard()).front(); }
    Vanel vanelOfType(const char* type) const
    {
        Vanel v = firstVanel();
        v.actionType = ActionType::fromRawValue(QString::fromLatin1(type));
        return v;
    }
    QRectF closedFrame() const { return FlowerPlacement::closedFrame(controller->buttonScreenPoint(), 46); }
};

} // namespace PanelControllerFixture
