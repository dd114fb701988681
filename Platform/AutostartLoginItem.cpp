#include "Platform/AutostartLoginItem.h"

#include "Platform/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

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
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped.append(u'\\');
        escaped.append(c);
        // A lone "%" would start a field code.
        if (c == u'%')
            escaped.append(u'%');
    }
    return needsQuotes ? u'"' + escaped + u'"' : escaped;
}

// The escapes of every string value, applied over the whole Exec line.
QString stringValue(const QString& text)
{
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

} // namespace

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
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto keys = DesktopEntry::mainGroup(QString::fromUtf8(file.read(DesktopEntry::maximumFileSize)));
    const auto hidden = keys.find(QStringLiteral("Hidden"));
    return hidden == keys.end() || hidden->second != u"true";
}

bool AutostartLoginItem::enable()
{
    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(entryText(m_program, m_arguments));
    return file.commit();
}

bool AutostartLoginItem::disable()
{
    QFile file(path());
    return !file.exists() || file.remove();
}
