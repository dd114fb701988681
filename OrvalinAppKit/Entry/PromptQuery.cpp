/*
 * Filters the list that m_all returns, by id or by name, keeping that list's order.
 */
#include "OrvalinAppKit/Entry/PromptQuery.h"

#include <algorithm>

PromptEntities PromptQuery::entities(const QStringList& ids) const
{
    PromptEntities found;
    for (const PromptEntity& entity : m_all()) {
        if (ids.contains(entity.id))
            found.push_back(entity);
    }
    return found;
}

PromptEntities PromptQuery::entities(const QString& matching) const
{
    PromptEntities found;
    // Each name contains the empty string, so without this check an empty text would return the
    // whole list.
    if (matching.isEmpty())
        return found;
    const QString wanted = matching.toCaseFolded();
    for (const PromptEntity& entity : m_all()) {
        if (entity.name.toCaseFolded().contains(wanted))
            found.push_back(entity);
    }
    return found;
}
