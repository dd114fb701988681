/*
 * Keeps a map of tray items in step with the coordinator's pictures, making, repainting or
 * removing one per service.
 */
#include "OrvalinAppKit/Menus/UsageTrayIcons.h"

#include "OrvalinAppKit/Menus/StatusItem.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"

UsageTrayIcons::UsageTrayIcons() = default;

// Defined here because destroying the map's items needs the complete StatusItem, which the header
// only declares.
UsageTrayIcons::~UsageTrayIcons() = default;

void UsageTrayIcons::apply(const UsageCoordinator& usage)
{
    for (const AIService service : UsageCoordinator::services()) {
        const std::optional<UsageCoordinator::Image> flower = usage.menuBarImage(service);
        if (!flower) {
            m_items.erase(service);
            continue;
        }
        // A new service gets an empty entry, filled at once; an item already there only changes
        // its picture.
        std::unique_ptr<StatusItem>& item = m_items[service];
        if (!item)
            item = makeItem(service);
        item->setImage(flower->image, flower->description);
    }
}

std::unique_ptr<StatusItem> UsageTrayIcons::makeItem(AIService service)
{
    auto item = std::make_unique<StatusItem>();
    // populate is read when the menu opens, so it may be set after the item is made.
    item->populate = [this, service](QMenu& menu) {
        if (populate)
            populate(menu, service);
    };
    return item;
}
