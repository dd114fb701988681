#pragma once

#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"

#include <QString>

#include <vector>

// Writes down every callback of a hot-key coordinator as a line of text, in
// order: "summon", "direction dx dy", "activate", "slot n", "cancel".
struct HotkeyCallRecorder {
    std::vector<QString> calls;

    void attach(HotkeyCoordinator& coordinator)
    {
        coordinator.onSummon = [this] { calls.push_back(QStringLiteral("summon")); };
        coordinator.onDirection = [this](double dx, double dy) {
            calls.push_back(QStringLiteral("direction %1 %2").arg(dx).arg(dy));
        };
        coordinator.onActivate = [this] { calls.push_back(QStringLiteral("activate")); };
        coordinator.onSlot = [this](int slot) { calls.push_back(QStringLiteral("slot %1").arg(slot)); };
        coordinator.onCancel = [this] { calls.push_back(QStringLiteral("cancel")); };
    }
};
