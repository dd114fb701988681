/*
 * Serves application queries from a vector the test fills. Listing hands out a copy, while a
 * lookup first logs the id and then scans for it.
 */
#pragma once

#include "Platform/InstalledApplications.h"

#include <algorithm>

// A fixed list of applications; `lookups` keeps every id asked for.
class FakeInstalledApplications final : public InstalledApplications {
public:
    std::vector<DesktopApplication> installed;
    mutable std::vector<QString> lookups;

    std::vector<DesktopApplication> applications() const override { return installed; }
    std::optional<DesktopApplication> application(const QString& id) const override
    {
        lookups.push_back(id);
        // When two entries share an id, the first wins; an unknown id gives nullopt.
        const auto found = std::find_if(installed.begin(), installed.end(),
                                        [&](const DesktopApplication& app) { return app.id == id; });
        return found == installed.end() ? std::nullopt : std::optional<DesktopApplication>(*found);
    }
};
