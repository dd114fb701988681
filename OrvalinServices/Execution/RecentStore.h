#pragma once

#include <QString>
#include <QUuid>

#include <vector>

class QSettings;

// The vanels run last, newest first, kept in the app's own settings under
// "recentVanelIDs" as upper-case UUID strings.
class RecentStore {
public:
    static const QString key;

    explicit RecentStore(QSettings& settings) : m_settings(settings) {}

    // Strings that are not UUIDs are skipped; the rest keep their order.
    std::vector<QUuid> load() const;
    // Moves or adds the id to the front, keeping the list short.
    void record(const QUuid& id);

private:
    QSettings& m_settings;
};
