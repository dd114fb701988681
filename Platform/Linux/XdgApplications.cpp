#include "Platform/Linux/XdgApplications.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace {

QString environmentOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// The escapes a desktop entry's string values may hold.
QString unescaped(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        default: out += next; break;
        }
    }
    return out;
}

// The id of the entry at a path below an "applications" folder: its relative
// path with each "/" turned into "-".
QString entryID(const QDir& folder, const QString& path)
{
    return folder.relativeFilePath(path).replace(u'/', u'-');
}

} // namespace

QStringList XdgApplications::folders()
{
    QStringList result;
    result << environmentOr("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    result << environmentOr("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                  .split(u':', Qt::SkipEmptyParts);
    for (QString& folder : result)
        folder = QDir::cleanPath(folder + QStringLiteral("/applications"));
    result.removeDuplicates();
    return result;
}

std::optional<XdgApplications::Entry> XdgApplications::parseEntry(const QByteArray& data,
                                                                  const QString& id,
                                                                  const QString& localeName)
{
    const QString language = localeName.section(u'_', 0, 0);
    const QString exactKey = QStringLiteral("Name[") + localeName + u']';
    const QString languageKey = QStringLiteral("Name[") + language + u']';
    const QString text = QString::fromUtf8(data);
    bool inMainGroup = false;
    QString type, name, exactName, languageName, icon;
    Entry entry;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = line.left(equals).trimmed();
        const QString value = unescaped(line.mid(equals + 1).trimmed().toString());
        if (key == u"Type")
            type = value;
        else if (key == u"Name")
            name = value;
        else if (!localeName.isEmpty() && key == exactKey)
            exactName = value;
        else if (!language.isEmpty() && key == languageKey)
            languageName = value;
        else if (key == u"Icon")
            icon = value;
        else if (key == u"NoDisplay")
            entry.shownInMenus = entry.shownInMenus && value != u"true";
        else if (key == u"Hidden")
            entry.hidden = value == u"true";
    }
    if (type != u"Application")
        return std::nullopt;
    const QString shownName = !exactName.isEmpty() ? exactName : !languageName.isEmpty() ? languageName : name;
    if (shownName.isEmpty())
        return std::nullopt;
    entry.application = DesktopApplication{id, shownName, icon};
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
    return parseEntry(file.read(maximumEntrySize), id, QLocale().name());
}

std::vector<DesktopApplication> XdgApplications::applications() const
{
    QSet<QString> seen;
    std::vector<DesktopApplication> result;
    for (const QString& folderPath : folders()) {
        const QDir folder(folderPath);
        QDirIterator files(folderPath, {QStringLiteral("*.desktop")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString id = entryID(folder, path);
            if (seen.contains(id))
                continue;
            seen.insert(id);
            const auto entry = readEntry(path, id);
            if (entry && entry->shownInMenus && !entry->hidden)
                result.push_back(entry->application);
        }
    }
    std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        return byName != 0 ? byName < 0 : a.id < b.id;
    });
    return result;
}

std::optional<DesktopApplication> XdgApplications::application(const QString& id) const
{
    if (id.isEmpty() || id.contains(u'/') || !id.endsWith(QStringLiteral(".desktop")))
        return std::nullopt;
    for (const QString& folderPath : folders()) {
        const QDir folder(folderPath);
        // An id's dashes may stand for sub-folders: try each split, plain first.
        QString candidate = id;
        for (qsizetype dash = -1;;) {
            const QString path = folder.filePath(candidate);
            if (QFileInfo::exists(path)) {
                const auto entry = readEntry(path, id);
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
