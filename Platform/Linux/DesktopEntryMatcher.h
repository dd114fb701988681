#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Finds the installed application a window belongs to, the way desktops tie
// windows to their entries, so that an app is known by the same id whether
// it is chosen from the list of applications or found in front. The entries
// are read once and read again only when an applications folder changes.
class DesktopEntryMatcher {
public:
    struct Window {
        // WM_CLASS: the class, then the instance.
        QString windowClass;
        QString instance;
        // The process behind the window; 0 when unknown.
        qint32 pid = 0;
    };

    // The id of the application's entry without ".desktop", or nothing when
    // no entry claims the window. In order: an entry whose StartupWMClass is
    // the class or the instance; one whose id, or the id's last dotted part,
    // is either of them, ignoring case; one whose command is the instance or
    // the process's program (entries run in a terminal aside).
    std::optional<QString> entryFor(const Window& window) const;

    // The program an Exec line starts, by its file name, looking through
    // the launchers that run another program ("env", "flatpak run").
    static QString programName(const QString& exec);
    // The file names of a process's executable and of the program its
    // command line names; empty when the process is gone or not ours to read.
    static QStringList processProgramNames(qint32 pid);

private:
    struct FolderStamp {
        QString path;
        qint64 modified = -1;
        bool operator==(const FolderStamp&) const = default;
    };

    void loadWhenChanged() const;
    void load() const;
    static std::vector<FolderStamp> stampsOf(const QStringList& folders);
    static QStringList foldersToWatch(const QStringList& folders);
    std::optional<QString> byProgram(const Window& window) const;

    mutable QStringList m_folders;
    mutable std::vector<FolderStamp> m_stamps;
    mutable bool m_loaded = false;
    mutable QHash<QString, QString> m_byStartupClass;
    mutable QHash<QString, QString> m_byID;
    mutable QHash<QString, QString> m_byLastIDPart;
    mutable QHash<QString, QString> m_byProgram;
};
