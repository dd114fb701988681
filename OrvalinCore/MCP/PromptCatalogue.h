#pragma once

#include "OrvalinCore/Models/Vanel.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

// The user's vanels as AI apps see them over MCP: which are offered, in what
// order, under which unique name (slug), how a name sent back is matched, and
// the one-line summary of each. Rebuilt on every request, so slugs always
// follow the store as it is.
class PromptCatalogue {
public:
    struct Item {
        Vanel vanel;
        QString slug;
    };
    using GroupMembers = std::function<std::vector<Vanel>(const QUuid& groupID)>;

    // From the live boards' top-level vanels in display order; each group is
    // opened one level deep in its place.
    static std::vector<Item> items(const std::vector<Vanel>& walked, const GroupMembers& groupMembers);

    static QString slug(const QString& name);
    // The first item named `name` by slug, by stored name in any case, or by id.
    static std::optional<Item> find(const QString& name, const std::vector<Item>& items);
    // The first non-empty line, at most 120 characters.
    static QString firstLine(const QString& text);
    // Spaces (every Unicode space separator) and tabs off both ends; line breaks stay.
    static QString trimmedOfSpaces(const QString& text);
};
