/*
 * Turns start at login on and off by writing or deleting a desktop entry in the autostart folder.
 * The entry's command passes through two rounds of escaping, first word by word for the Exec line,
 * then over the joined line as a string value. The folder is read afresh at each query, so changes
 * made by the desktop's own settings are seen. Two file names are in play: the current one decides
 * whenever it can be read, and the earlier one is asked only otherwise.
 */
#include "Platform/AutostartLoginItem.h"

#include "Platform/DesktopEntry.h"
#include "Platform/OwnProgramFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace {

// A word of an Exec line: quoted when it holds a character that the desktop
// would otherwise read as a separator or a shell character.
QString execWord(const QString& word)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped;
    bool needsQuotes = word.isEmpty();
    for (const QChar c : word) {
        if (reserved.contains(c))
            needsQuotes = true;
        // These four need a backslash even inside quotes. All are in `reserved` too, so a word
        // with an escape is also quoted.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped.append(u'\\');
        escaped.append(c);
        // A lone "%" would start a field code.
        if (c == u'%')
            escaped.append(u'%');
    }
    // For example, `/opt/my app` becomes `"/opt/my app"`, while `50%` becomes `50%%` and needs no
    // quotes.
    return needsQuotes ? u'"' + escaped + u'"' : escaped;
}

// The escapes of every string value, applied over the whole Exec line.
QString stringValue(const QString& text)
{
    // Must run after execWord(), whose backslashes are doubled here: a `$` in an argument leaves
    // there as `\$` and stands in the file as `\\$`.
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': value.append(QStringLiteral("\\\\")); break;
        case '\n': value.append(QStringLiteral("\\n")); break;
        case '\t': value.append(QStringLiteral("\\t")); break;
        case '\r': value.append(QStringLiteral("\\r")); break;
        default: value.append(c);
        }
    }
    return value;
}

// An entry that is there and that the desktop did not switch off.
std::optional<bool> entryOn(const QString& path)
{
    QFile file(path);
    // Absent is not the same as off: it sends isEnabled() on to the earlier entry.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto keys = DesktopEntry::mainGroup(QString::fromUtf8(file.read(DesktopEntry::maximumFileSize)));
    const auto hidden = keys.find(QStringLiteral("Hidden"));
    return hidden == keys.end() || hidden->second != u"true";
}

bool removed(const QString& path)
{
    // A file that was not there counts as removed, so disabling twice succeeds.
    QFile file(path);
    return !file.exists() || file.remove();
}

} // namespace

const QString AutostartLoginItem::fileName = appDesktopID + QStringLiteral(".desktop");

AutostartLoginItem::AutostartLoginItem(QString program, QStringList arguments, QString folder)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
    , m_folder(folder.isEmpty() ? userFolder() : std::move(folder))
{
}

QString AutostartLoginItem::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString AutostartLoginItem::path() const
{
    return m_folder + u'/' + fileName;
}

QString AutostartLoginItem::earlierPath() const
{
    return m_folder + u'/' + earlierFileName;
}

QByteArray AutostartLoginItem::entryText(const QString& program, const QStringList& arguments)
{
    QStringList words{execWord(program)};
    for (const QString& argument : arguments)
        words.append(execWord(argument));
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Orvalin\n"
                                        "Comment=Your prompts one click away\n"
                                        "Exec=%1\n"
                                        "Icon=orvalin\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(stringValue(words.join(u' ')));
    return text.toUtf8();
}

bool AutostartLoginItem::isEnabled() const
{
    // A current entry that is switched off answers false here, even if an earlier one is on.
    if (const std::optional<bool> on = entryOn(path()))
        return *on;
    return entryOn(earlierPath()).value_or(false);
}

bool AutostartLoginItem::enable()
{
    if (!QDir().mkpath(m_folder))
        return false;
    // The text goes to a temporary file that commit() renames into place. If writing fails,
    // commit() returns false, the old entry stays, and the earlier one is not removed.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entryText(m_program, m_arguments));
    // The earlier entry would start the app a second time.
    return file.commit() && removed(earlierPath());
}

bool AutostartLoginItem::disable()
{
    // Kept in a variable so that a failure here does not skip the removal of the current entry.
    const bool earlierGone = removed(earlierPath());
    return removed(path()) && earlierGone;
}
