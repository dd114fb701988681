/*
 * Supplies the real store, shared defaults and clock as functions, so nothing is opened until the
 * widget reads.
 */
#include "OrvalinWidget/WidgetStore.h"

#include "OrvalinCore/Storage/FileSharedDefaults.h"

WidgetStore WidgetStore::standard()
{
    return WidgetStore{
        [] {
            if (auto chosen = JSONFileStore::fromEnvironment())
                return *chosen;
            return JSONFileStore::appStore(JSONFileStore::appGroup);
        },
        []() -> std::unique_ptr<SharedDefaults> {
            auto defaults = FileSharedDefaults::open(JSONFileStore::appGroup);
            if (!defaults)
                return nullptr;
            // Moved to the heap because callers hold the defaults through their base class.
            return std::make_unique<FileSharedDefaults>(std::move(*defaults));
        },
        Clock::system()};
}
