#pragma once

#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/SharedDefaults.h"
#include "OrvalinCore/Support/Clock.h"

#include <functional>
#include <memory>

// What the widget reads: the store folder and the shared defaults, both opened
// afresh for every use so that the widget follows whatever another program
// last wrote, and the clock.
struct WidgetStore {
    std::function<JSONFileStore()> openStore;
    // Nothing when the shared defaults cannot be opened.
    std::function<std::unique_ptr<SharedDefaults>()> openDefaults;
    const Clock& clock = Clock::system();

    // ORVALIN_STORE, else the folder every program shares; the shared defaults file.
    static WidgetStore standard();
};
