#pragma once

#include "Platform/ClickMonitor.h"

// Where the desktop shows a program no presses made in other programs' windows
// (Wayland), nothing can be watched: the open ring closes by a choice, its
// button or Escape instead.
class UnavailableClickMonitor final : public ClickMonitor {
public:
    std::optional<Handle> install(Handler) override { return std::nullopt; }
    void remove(Handle) override {}
};
