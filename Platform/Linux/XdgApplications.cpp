/*
 * Finds the desktop entries of the XDG applications folders and turns them into applications. A
 * file passes from folders() through readEntry(), which checks it on disk, to parseEntry(), which
 * sees only its bytes. installedEntries() walks all the folders and applications() filters and
 * sorts its result, while application() goes straight to the paths an id can stand for. On both
 * ways the first folder that holds an id settles it, even when the entry there is hidden or cannot
 * be read.
 */
#include "Platform/Linux/XdgApplications.h"

#include "Platform/DesktopEntry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace {

// A variable that is set but empty counts as unset and gets the fallback too.
QString environmentOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// The id of the entry at a path below an "applications" folder: its relative
// path with each "/" turned into "-".
QString entryID(const QDir& folder, const QString& path)
{
    // "kde/viewer.desktop" below the folder gets the id "kde-viewer.desktop"; application() goes
    // the other way.
    return folder.relativeFilePath(path).replace(u'/', u'-');
}

} // namespace

QStringList XdgApplications::folders()
{
    QStringList result;
    result << environmentOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    // The fallback is chosen before the split, so it too becomes two folders. An empty piece, as
    // in "/a::/b", is dropped, since it would turn into "/applications" below.
    result << environmentOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                  .split(u':', Qt::SkipEmptyParts);
    for (QString& folder : result)
        folder = QDir::cleanPath(folder + QStringLiteral("/applications"));
    // Works on the cleaned paths, so "/usr/share" and "/usr/share/" count as one folder; the first
    // mention stays and keeps its rank.
    result.removeDuplicates();
    return result;
}

// The shown name goes from the closest match to the plainest: for "de_AT" it is Name[de_AT], then
// Name[de], then Name. An entry with none of them, or of another type than Application, gives
// nothing.
std::optional<XdgApplications::Entry> XdgApplications::parseEntry(const QByteArray& data,
                                                                  const QString& id,
                                                                  const QString& localeName)
{
    const QString language = localeName.section(u'_', 0, 0);
    const QString exactKey = QStringLiteral("Name[") + localeName + u']';
    const QString languageKey = QStringLiteral("Name[") + language + u']';
    const std::map<QString, QString> keys = DesktopEntry::mainGroup(QString::fromUtf8(data));
    const auto value = [&keys](const QString& key) {
        const auto found = keys.find(key);
        return found == keys.end() ? QString() : found->second;
    };
    const QString type = value(QStringLiteral("Type"));
    const QString name = value(QStringLiteral("Name"));
    // Without a locale name the key would read "Name[]", so it is not looked up.
    const QString exactName = localeName.isEmpty() ? QString() : value(exactKey);
    const QString languageName = language.isEmpty() ? QString() : value(languageKey);
    Entry entry;
    // Only the exact text "true" hides an entry from the menus; a missing key leaves it shown.
    entry.shownInMenus = value(QStringLiteral("NoDisplay")) != u"true";
    entry.hidden = value(QStringLiteral("Hidden")) == u"true";
    entry.startupWMClass = value(QStringLiteral("StartupWMClass"));
    entry.exec = value(QStringLiteral("Exec"));
    entry.runsInTerminal = value(QStringLiteral("Terminal")) == u"true";
    entry.mimeTypes = value(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    if (type != u"Application")
        return std::nullopt;
    const QString shownName = !exactName.isEmpty() ? exactName : !languageName.isEmpty() ? languageName : name;
    if (shownName.isEmpty())
        return std::nullopt;
    entry.application = DesktopApplication{id, shownName, value(QStringLiteral("Icon"))};
    return entry;
}

std::optional<XdgApplications::Entry> XdgApplications::readEntry(const QString& path, const QString& id)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maximumEntrySize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The read is bounded as well, because the file may have grown since its size was checked.
    return parseEntry(file.read(maximumEntrySize), id, QLocale().name());
}

std::vector<XdgApplications::Entry> XdgApplications::installedEntries()
{
    // Shared by all folders, which is what lets an earlier folder's id hide a later one.
    QSet<QString> seen;
    std::vector<Entry> result;
    for (const QString& folderPath : folders()) {
        const QDir folder(folderPath);
        std::vector<std::pair<QString, QString>> idsAndPaths;
        QDirIterator files(folderPath, {QStringLiteral("*.desktop")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            idsAndPaths.emplace_back(entryID(folder, path), path);
        }
        // Two files of one folder can share an id: "a-b.desktop" and "a/b.desktop". Sorting by id
        // and then path makes the winner independent of the order the disk lists them in; here it
        // is the plain file, as "-" sorts before "/".
        std::sort(idsAndPaths.begin(), idsAndPaths.end());
        for (const auto& [id, path] : idsAndPaths) {
            if (seen.contains(id))
                continue;
            // Marked before the entry is read, so a hidden or unreadable one still keeps its
            // namesakes in later folders out.
            seen.insert(id);
            auto entry = readEntry(path, id);
            if (entry && !entry->hidden)
                result.push_back(std::move(*entry));
        }
    }
    return result;
}

std::vector<DesktopApplication> XdgApplications::applications() const
{
    std::vector<DesktopApplication> result;
    for (const Entry& entry : installedEntries()) {
        if (entry.shownInMenus)
            result.push_back(entry.application);
    }
    std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        // Equal names fall back to the id, so their order stays the same from call to call.
        return byName != 0 ? byName < 0 : a.id < b.id;
    });
    return result;
}

std::optional<DesktopApplication> XdgApplications::application(const QString& id) const
{
    // An id holds no slash by its making in entryID(); one given here could lead out of the
    // applications folder.
    if (id.isEmpty() || id.contains(u'/') || !id.endsWith(QStringLiteral(".desktop")))
        return std::nullopt;
    for (const QString& folderPath : folders()) {
        const QDir folder(folderPath);
        // An id's dashes may stand for sub-folders: try each split, plain first.
        QString candidate = id;
        // Starting at -1 tries the id as it stands first. "kde-foo-bar.desktop" is then looked for
        // as "kde/foo-bar.desktop" and "kde-foo/bar.desktop".
        for (qsizetype dash = -1;;) {
            const QString path = folder.filePath(candidate);
            if (QFileInfo::exists(path)) {
                const auto entry = readEntry(path, id);
                // Ends the whole search rather than going on to the next folder, so a hidden entry
                // in the user's folder removes the system's one.
                if (!entry || entry->hidden)
                    return std::nullopt;
                return entry->application;
            }
            dash = id.indexOf(u'-', dash + 1);
            if (dash < 0)
                break;
            candidate = id;
            candidate[dash] = u'/';
        }
    }
    return std::nullopt;
}
