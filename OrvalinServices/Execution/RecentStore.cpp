/*
 * Keeps a list of UUIDs in QSettings; `record` reads the list, has RecentVanels reorder it and
 * writes it back whole.
 */
#include "OrvalinServices/Execution/RecentStore.h"

#include "OrvalinCore/Models/Vanels/RecentVanels.h"

#include <QSettings>
#include <QStringList>

const QString RecentStore::key = QStringLiteral("recentVanelIDs");

std::vector<QUuid> RecentStore::load() const
{
    std::vector<QUuid> ids;
    for (const QString& text : m_settings.value(key).toStringList()) {
        const QUuid id = QUuid::fromString(text);
        if (!id.isNull())
            ids.push_back(id);
    }
    return ids;
}

void RecentStore::record(const QUuid& id)
{
    QStringList texts;
    // Works from what `load` accepted, so an unreadable entry disappears from the settings here.
    for (const QUuid& recent : RecentVanels::adding(id, load()))
        texts.append(recent.toString(QUuid::WithoutBraces).toUpper());
    m_settings.setValue(key, texts);
}
