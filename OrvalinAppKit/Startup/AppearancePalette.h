#pragma once

#include "OrvalinCore/Models/Settings/AppAppearance.h"

#include <QPalette>

// The whole app's colours for the appearance chosen in the settings: the
// desktop's own palette for `system`, a light or a dark one otherwise.
class AppearancePalette {
public:
    AppearancePalette() = delete;

    static QPalette of(AppAppearance appearance, const QPalette& desktop);
    // Remembers the desktop's palette on the first call, to return to it.
    static void apply(AppAppearance appearance);
};
