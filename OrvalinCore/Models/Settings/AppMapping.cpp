/*
 * Finds the mapping that belongs to an app and describes a mapping's JSON form; the lookup hands
 * out a copy, so changing the result leaves the list as it was.
 */
#include "OrvalinCore/Models/Settings/AppMapping.h"

#include <algorithm>

std::optional<AppMapping> AppMapping::forApp(const std::vector<AppMapping>& mappings,
                                             const QString& bundleID)
{
    const auto it = std::find_if(mappings.begin(), mappings.end(),
                                 [&](const AppMapping& m) { return m.bundleID == bundleID; });
    // Tested before the iterator is read, since end() points at no mapping; an empty list ends
    // here too.
    if (it == mappings.end())
        return std::nullopt;
    return *it;
}

const JsonRecord<AppMapping>& AppMapping::jsonRecord()
{
    static const JsonRecord<AppMapping> record = JsonRecord<AppMapping>()
        .field("id", &AppMapping::id)
        .field("bundleID", &AppMapping::bundleID)
        .field("applicationName", &AppMapping::applicationName)
        .field("boardID", &AppMapping::boardID)
        .field("updatedAt", &AppMapping::updatedAt);
    return record;
}
