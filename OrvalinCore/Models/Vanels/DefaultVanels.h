#pragma once

#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <array>
#include <vector>

// The fixed content an empty store is seeded with: one starter board and five
// starter vanels. Every program and device seeds the same ids, times and
// revision, so seeded records never conflict.
class DefaultVanels {
public:
    struct Starter {
        const char* id;
        const char* name;
        const char* icon;
        const char* templateText;
    };

    static const QUuid boardID;
    static const QString boardName;
    static const QString boardIcon;
    // 2026-01-01T00:00:00Z: the created and updated time of everything seeded.
    static const QDateTime seededAt;
    static const std::array<Starter, 5>& starters();

    // The five starters for a board, in slot order.
    static std::vector<Vanel> make(const QUuid& boardID);
    // The starter board as seeding writes it.
    static Board makeBoard();
    // True while a starter's name and template are exactly the stored English
    // text; nothing else of the vanel counts.
    static bool isUntouchedStarter(const Vanel& vanel);
};
