#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <vector>

// Where the flower stands right now, in screen points, written with the debug
// log on so that its geometry can be inspected from outside the app.
struct RuntimeSnapshot {
    struct Slot {
        double x = 0;
        double y = 0;

        bool operator==(const Slot&) const = default;
        static const JsonRecord<Slot>& jsonRecord();
    };

    static const QString fileName;

    double buttonX = 0;
    double buttonY = 0;
    double ringX = 0;
    double ringY = 0;
    // The outermost ring's; 0 while the ring is closed.
    double radius = 0;
    int count = 0;
    // Not "slots": Qt defines that word as a macro.
    std::vector<Slot> vanelSlots;
    // The first screen's; 0 without screens.
    double mainScreenHeight = 0;

    static const JsonRecord<RuntimeSnapshot>& jsonRecord();
};
