#include "Platform/Linux/XdgAutostart.h"

#include "Platform/DesktopEntry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

XdgAutostart::XdgAutostart(QString program, QString folder)
    : m_program(std::move(program))
    , m_folder(std::move(folder))
{
}

QString XdgAutostart::defaultFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir(config).filePath(QStringLiteral("autostart"));
}

QString XdgAutostart::entryPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("orvalin.desktop"));
}

// An entry the user hid through their desktop's settings counts as off.
bool XdgAutostart::isEnabled() const
{
    QFile file(entryPath());
    if (file.size() > DesktopEntry::maximumFileSize || !file.open(QIODevice::ReadOnly))
        return false;
    const auto keys = DesktopEntry::mainGroup(QString::fromUtf8(file.readAll()));
    const auto hidden = keys.find(QStringLiteral("Hidden"));
    return hidden == keys.end() || hidden->second != QStringLiteral("true");
}

std::optional<QString> XdgAutostart::setEnabled(bool enabled)
{
    if (!enabled) {
        if (QFile::exists(entryPath()) && !QFile::remove(entryPath()))
            return QStringLiteral("Orvalin could not remove %1.").arg(entryPath());
        return std::nullopt;
    }
    // A line break would end the Exec key early and start another; a per cent
    // sign is read as a field code by some desktops and as itself by others.
    if (m_program.contains(u'\n') || m_program.contains(u'\r') || m_program.contains(u'%'))
        return QStringLiteral("Orvalin cannot start at login from a folder whose name holds a line break or a %.");
    QSaveFile file(entryPath());
    if (!QDir().mkpath(m_folder) || !file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Orvalin could not write %1.").arg(entryPath());
    }
    file.write(entryText(m_program).toUtf8());
    if (!file.commit())
        return QStringLiteral("Orvalin could not write %1.").arg(entryPath());
    return std::nullopt;
}

QString XdgAutostart::entryText(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Orvalin\n"
                          "Comment=Starts Orvalin when you log in\n"
                          "Exec=%1\n"
                          "Icon=orvalin\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quotedForExec(program));
}

// Inside double quotes an Exec key takes \", \`, \$ and \\ as escapes, and a
// desktop entry's value escapes the backslash once more.
QString XdgAutostart::quotedForExec(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\");
        else if (c == u'\\')
            quoted += QStringLiteral("\\\\\\");
        quoted += c;
    }
    return u'"' + quoted + u'"';
}
