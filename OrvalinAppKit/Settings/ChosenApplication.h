#pragma once

#include <QString>

// An app the user picked for a board: the identifier its windows are known
// by, and the name to show for it.
struct ChosenApplication {
    QString bundleID;
    QString name;

    bool operator==(const ChosenApplication&) const = default;
};
