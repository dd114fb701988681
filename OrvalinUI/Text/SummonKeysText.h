#pragma once

#include "OrvalinCore/Models/Settings/SummonShortcut.h"

#include <QKeySequence>
#include <QString>

// The summon shortcut as the user reads it: its keys named as the desktop's
// menus name them, in the language the app shows.
class SummonKeysText {
public:
    SummonKeysText() = delete;

    // Empty for `off`.
    static QKeySequence keys(SummonShortcut shortcut);
    static QString shown(SummonShortcut shortcut);
};
