/*
 * Picks the application that opens a MIME type or link scheme. handler() takes one snapshot of the
 * installed entries and of the list files' texts, then looks in three rounds: the defaults, the
 * added associations and the types the entries name themselves. An id from a list counts only when
 * it is installed. The removals gathered in the second round also filter the third, so the rounds
 * cannot trade places.
 */
#include "Platform/Linux/XdgMimeApps.h"

#include "Platform/DesktopEntry.h"
#include "Platform/Linux/XdgApplications.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

QString configFolderOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// The desktops named by XDG_CURRENT_DESKTOP, in lower case ("gnome", "kde").
QStringList currentDesktops()
{
    QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(u':', Qt::SkipEmptyParts);
    desktops.removeDuplicates();
    return desktops;
}

// A file that is absent or cannot be opened reads as empty text, so listFiles() may name files
// without checking that they exist.
QString readList(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(XdgMimeApps::maximumListSize));
}

// "a.desktop;b.desktop;" gives two ids: skipping empty parts drops the one after the closing
// semicolon.
QStringList idsFor(const QString& text, QStringView group, const QString& mimeType)
{
    const std::map<QString, QString> keys = DesktopEntry::group(text, group);
    const auto found = keys.find(mimeType);
    return found == keys.end() ? QStringList() : found->second.split(u';', Qt::SkipEmptyParts);
}

} // namespace

QStringList XdgMimeApps::listFiles()
{
    QStringList folders;
    folders << configFolderOr("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    folders << configFolderOr("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")).split(u':', Qt::SkipEmptyParts);
    folders << XdgApplications::folders();
    const QStringList desktops = currentDesktops();
    QStringList files;
    // With XDG_CURRENT_DESKTOP at "ubuntu:GNOME" each folder gives ubuntu-mimeapps.list,
    // gnome-mimeapps.list and mimeapps.list, in that order, before the next folder has its turn.
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            files << QDir::cleanPath(folder + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        files << QDir::cleanPath(folder + QStringLiteral("/mimeapps.list"));
    }
    files.removeDuplicates();
    return files;
}

std::optional<QString> XdgMimeApps::handler(const QString& mimeType)
{
    // Read once for the whole call, as isInstalled() is asked about many ids and each reading
    // walks all the folders.
    const std::vector<XdgApplications::Entry> installed = XdgApplications::installedEntries();
    const auto isInstalled = [&installed](const QString& id) {
        return std::any_of(installed.begin(), installed.end(),
                           [&id](const XdgApplications::Entry& entry) { return entry.application.id == id; });
    };
    QStringList lists;
    for (const QString& path : listFiles())
        lists << readList(path);

    // A default that is not installed gives way to the next id in its list, then to the next file.
    // Removed associations play no part in this round.
    for (const QString& text : lists) {
        for (const QString& id : idsFor(text, u"Default Applications", mimeType)) {
            if (isInstalled(id))
                return id;
        }
    }
    // A file removes an association only for the less important files after it.
    QSet<QString> removed;
    for (const QString& text : lists) {
        for (const QString& id : idsFor(text, u"Added Associations", mimeType)) {
            if (!removed.contains(id) && isInstalled(id))
                return id;
        }
        // Comes after the file's own additions were tried: an id that one file both adds and
        // removes still counts there, and is barred only from the next file on.
        for (const QString& id : idsFor(text, u"Removed Associations", mimeType))
            removed.insert(id);
    }
    // The entries come in folder order, so the most important folder's match wins. One kept out of
    // the menus can still be chosen.
    for (const XdgApplications::Entry& entry : installed) {
        if (entry.mimeTypes.contains(mimeType) && !removed.contains(entry.application.id))
            return entry.application.id;
    }
    return std::nullopt;
}
