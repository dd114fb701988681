#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"

#include <functional>
#include <map>
#include <memory>

class QMenu;
class StatusItem;
class UsageCoordinator;

// The extra tray icons: one usage flower for each AI service the user put in
// the tray, beside the app's own icon. Each opens the whole tray menu with
// its service's usage row first.
class UsageTrayIcons {
public:
    UsageTrayIcons();
    ~UsageTrayIcons();
    UsageTrayIcons(const UsageTrayIcons&) = delete;
    UsageTrayIcons& operator=(const UsageTrayIcons&) = delete;

    // Fills a service's menu each time before it opens.
    std::function<void(QMenu& menu, AIService focus)> populate;

    // An icon for each service the coordinator draws a tray flower for, with
    // that picture; the others' icons go. An icon that stays keeps its menu.
    void apply(const UsageCoordinator& usage);

    const std::map<AIService, std::unique_ptr<StatusItem>>& items() const { return m_items; }

private:
    std::unique_ptr<StatusItem> makeItem(AIService service);

    std::map<AIService, std::unique_ptr<StatusItem>> m_items;
};
