#pragma once

#include "Platform/InstalledApplications.h"

#include <QStringList>

// The desktop entries under $XDG_DATA_HOME/applications and each
// $XDG_DATA_DIRS/applications, read afresh on every call. An entry found
// earlier in that order hides one with the same id found later.
class XdgApplications final : public InstalledApplications {
public:
    // Entries larger than this are not read.
    static constexpr qint64 maximumEntrySize = 256 * 1024;

    std::vector<DesktopApplication> applications() const override;
    std::optional<DesktopApplication> application(const QString& id) const override;

    // The "applications" folders, most important first.
    static QStringList folders();

    struct Entry {
        DesktopApplication application;
        bool shownInMenus = true;
        // Hidden entries count as deleted.
        bool hidden = false;
        // What windows of the application say they are, when the entry knows.
        QString startupWMClass;
        QString exec;
        // Its program runs inside a terminal, whose window it is.
        bool runsInTerminal = false;
        // The types of files and links it opens ("x-scheme-handler/mailto").
        QStringList mimeTypes;
    };
    // Every installed application entry, one per id, the earlier folder's
    // winning, in folder order and by id within a folder; hidden ones drop
    // out after hiding their namesakes.
    static std::vector<Entry> installedEntries();
    // Reads one entry's [Desktop Entry] group; nothing when it is no
    // application entry or cannot be read.
    static std::optional<Entry> readEntry(const QString& path, const QString& id);
    static std::optional<Entry> parseEntry(const QByteArray& data, const QString& id,
                                           const QString& localeName);
};
