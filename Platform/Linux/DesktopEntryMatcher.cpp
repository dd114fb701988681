/*
 * Names the application behind a window by looking its class, instance and process up in tables
 * built from the installed desktop entries. A question first compares folder modification times
 * with those of the last load and rebuilds the tables only on a difference, then tries the
 * window's own names, and last the programs of its process. Tables and stamps are mutable and
 * change inside const methods without a lock, so one matcher must not be asked from two threads at
 * once.
 */
#include "Platform/Linux/DesktopEntryMatcher.h"

#include "Platform/DesktopEntry.h"
#include "Platform/Linux/XdgApplications.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

const QString desktopSuffix = QStringLiteral(".desktop");

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The first entry to bring a key keeps it, so the order of the installed entries settles
// duplicates. Empty keys are dropped, or every entry without a startup class would compete for one
// slot.
void insertFirst(QHash<QString, QString>& index, const QString& key, const QString& id)
{
    if (!key.isEmpty() && !index.contains(key))
        index.insert(key, id);
}

std::optional<QString> lookUp(const QHash<QString, QString>& index, const QString& key)
{
    if (key.isEmpty())
        return std::nullopt;
    const auto found = index.constFind(key);
    return found == index.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

// "env -u NAME NAME=value program …": the first word that is neither an
// option, an option's value nor an assignment.
qsizetype programAfterEnv(const QStringList& words)
{
    // Word 0 is the launcher itself. In "env -u LANG A=1 gimp", index 1 is an option that takes
    // LANG with it, index 3 holds "=", and 4 is returned.
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == u"-u" || word == u"--unset" || word == u"-C" || word == u"--chdir")
            ++i;
        else if (!word.startsWith(u'-') && !word.contains(u'='))
            return i;
    }
    return words.size();
}

// "flatpak run [options] ref …" starts the ref's own command unless
// --command names another.
QString flatpakProgram(const QStringList& words)
{
    const qsizetype run = words.indexOf(QStringLiteral("run"));
    // Other flatpak commands start no app, so the launcher itself is the program.
    if (run < 0)
        return fileNameOf(words.first());
    const QString commandOption = QStringLiteral("--command=");
    for (qsizetype i = run + 1; i < words.size(); ++i) {
        if (words[i].startsWith(commandOption))
            return fileNameOf(words[i].sliced(commandOption.size()));
    }
    for (qsizetype i = run + 1; i < words.size(); ++i) {
        // The ref is returned whole, since it is an application id such as "org.gnome.Maps" and
        // not a path.
        if (!words[i].startsWith(u'-'))
            return words[i];
    }
    return {};
}

QString firstArgument(const QByteArray& commandLine)
{
    // The kernel separates the arguments with NUL bytes; without one, all that was read counts as
    // the first argument.
    const qsizetype end = commandLine.indexOf('\0');
    return QString::fromLocal8Bit(end < 0 ? commandLine : commandLine.first(end));
}

} // namespace

QString DesktopEntryMatcher::programName(const QString& exec)
{
    const auto words = DesktopEntry::commandLine(exec, {}, {}, {});
    // An Exec line that cannot be split gives an empty name, which insertFirst later leaves out of
    // the table.
    if (!words || words->isEmpty())
        return {};
    const QString launcher = fileNameOf(words->first());
    if (launcher == u"flatpak")
        return flatpakProgram(*words);
    if (launcher == u"env") {
        const qsizetype program = programAfterEnv(*words);
        return program < words->size() ? fileNameOf(words->at(program)) : QString();
    }
    return launcher;
}

QStringList DesktopEntryMatcher::processProgramNames(qint32 pid)
{
    if (pid <= 0)
        return {};
    const QString process = QStringLiteral("/proc/%1/").arg(pid);
    QStringList names;
    QString executable = fileNameOf(QFile::symLinkTarget(process + QStringLiteral("exe")));
    // A program replaced on disk while it runs.
    executable.remove(QStringLiteral(" (deleted)"));
    if (!executable.isEmpty())
        names << executable;
    // The exe link leads to the real file, while the first argument may keep the name of a
    // symbolic link the program was started through, so both names are worth trying.
    QFile commandLine(process + QStringLiteral("cmdline"));
    if (commandLine.open(QIODevice::ReadOnly)) {
        const QString argument = fileNameOf(firstArgument(commandLine.read(4096)));
        if (!argument.isEmpty() && !names.contains(argument))
            names << argument;
    }
    return names;
}

std::optional<QString> DesktopEntryMatcher::entryFor(const Window& window) const
{
    loadWhenChanged();
    const QString windowClass = window.windowClass.toLower();
    const QString instance = window.instance.toLower();
    // The order of this list is the order of preference. Startup classes are compared with their
    // case, ids in lower case: class "Nautilus" misses the id "org.gnome.Nautilus" but finds its
    // last part, and the id comes back in its original spelling.
    for (const auto& found : {lookUp(m_byStartupClass, window.windowClass), lookUp(m_byStartupClass, window.instance),
                              lookUp(m_byID, windowClass), lookUp(m_byID, instance),
                              lookUp(m_byLastIDPart, windowClass), lookUp(m_byLastIDPart, instance)}) {
        if (found)
            return found;
    }
    return byProgram(window);
}

// /proc is read only when the window's own names find nothing.
std::optional<QString> DesktopEntryMatcher::byProgram(const Window& window) const
{
    if (const auto found = lookUp(m_byProgram, window.instance))
        return found;
    for (const QString& name : processProgramNames(window.pid)) {
        if (const auto found = lookUp(m_byProgram, name))
            return found;
    }
    return std::nullopt;
}

// A few stat calls per question; the folders are walked again only when one
// of them, or the list of them, changed.
void DesktopEntryMatcher::loadWhenChanged() const
{
    if (m_loaded) {
        QStringList watched;
        for (const FolderStamp& stamp : m_stamps)
            watched << stamp.path;
        // Only the folders already stamped are checked, without a new walk: a subfolder added
        // later changes the time of its parent, which is among them.
        if (stampsOf(watched) == m_stamps && m_folders == XdgApplications::folders())
            return;
    }
    load();
}

void DesktopEntryMatcher::load() const
{
    m_folders = XdgApplications::folders();
    // Stamped before the entries are read, so that a change during the reading differs from the
    // stamp at the next question and causes another load.
    m_stamps = stampsOf(foldersToWatch(m_folders));
    m_byStartupClass.clear();
    m_byID.clear();
    m_byLastIDPart.clear();
    m_byProgram.clear();
    for (const XdgApplications::Entry& entry : XdgApplications::installedEntries()) {
        // The list of applications leaves these out, so no app is known by them.
        if (!entry.shownInMenus)
            continue;
        QString id = entry.application.id;
        if (id.endsWith(desktopSuffix))
            id.chop(desktopSuffix.size());
        insertFirst(m_byStartupClass, entry.startupWMClass, id);
        insertFirst(m_byID, id.toLower(), id);
        // "org.gnome.TextEditor" is filed under "texteditor"; an id without dots is its own last
        // part.
        insertFirst(m_byLastIDPart, id.section(u'.', -1).toLower(), id);
        // The window of such an entry is the terminal's, so its command says nothing about who
        // owns a window.
        if (!entry.runsInTerminal)
            insertFirst(m_byProgram, programName(entry.exec), id);
    }
    m_loaded = true;
}

// Each applications folder and every folder below it, which is where a new
// or removed entry shows as a changed modification time.
QStringList DesktopEntryMatcher::foldersToWatch(const QStringList& folders)
{
    QStringList result;
    for (const QString& folder : folders) {
        // Listed even when it does not exist, so that its creation later is noticed.
        result << folder;
        QDirIterator below(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (below.hasNext())
            result << below.next();
    }
    return result;
}

std::vector<DesktopEntryMatcher::FolderStamp> DesktopEntryMatcher::stampsOf(const QStringList& folders)
{
    std::vector<FolderStamp> result;
    result.reserve(folders.size());
    for (const QString& folder : folders) {
        struct stat info {};
        const bool exists = ::stat(QFile::encodeName(folder).constData(), &info) == 0;
        // Nanoseconds in one number: 5 s and 20 ns give 5000000020. A missing folder is -1, which
        // equals itself at the next check and so causes no reload until the folder appears.
        result.push_back({folder, exists ? info.st_mtim.tv_sec * 1'000'000'000LL + info.st_mtim.tv_nsec : -1});
    }
    return result;
}
