#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"

#include <QString>

#include <optional>
#include <vector>

class Clock;
class QMenu;
class StatusMenuActions;
class UsageCoordinator;
class VanelRepository;

// The tray menu's AI usage: while the usage meter is on, a row at the top for
// each service the user keeps in the menu, and the "AI Usage" submenu with
// every web service's status. Built from the coordinator's answers of the
// moment, like the rest of the menu, and holding none of them.
class UsageMenuItems {
public:
    struct Sources {
        const UsageCoordinator& usage;
        const VanelRepository& repository;
        const Clock& clock;
        // A sandboxed app reads no usage and has no usage settings to offer.
        bool sandboxed = false;
    };

    UsageMenuItems(Sources sources, StatusMenuActions& actions);

    // The services with a row, in menu order; a focused one comes first even
    // when it would have none.
    std::vector<AIService> rowServices(std::optional<AIService> focus) const;
    // The rows and a separator after them; nothing while the meter is off.
    void addRows(QMenu& menu, std::optional<AIService> focus) const;
    void addSubmenu(QMenu& menu) const;
    // A service's item in the submenu: its name, status and usage line.
    QString submenuTitle(AIService service) const;

private:
    bool meterShows() const;
    bool hasRow(AIService service) const;
    void addRow(QMenu& menu, AIService service) const;
    void addClaudeSignIn(QMenu& menu) const;
    QString submenuLine(AIService service) const;
    void addServiceItem(QMenu& submenu, AIService service) const;

    Sources m_sources;
    StatusMenuActions& m_actions;
};
