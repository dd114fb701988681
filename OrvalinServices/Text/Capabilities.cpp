#include "OrvalinServices/Text/Capabilities.h"

#include <QFile>

namespace {

// The sockets line of the [Context] group, in the key file form Flatpak writes
// ("sockets=x11;wayland;"). The file is small; anything past 64 KB is ignored.
QStringList flatpakSockets(QFile& file)
{
    QString group;
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    for (const QByteArray& rawLine : lines) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            group = line.mid(1, line.size() - 2);
        else if (group == u"Context" && line.startsWith(u"sockets="))
            return line.mid(8).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

bool Capabilities::isSandboxed()
{
    static const bool sandboxed = sandboxedBy(QStringLiteral("/.flatpak-info"));
    return sandboxed;
}

bool Capabilities::sandboxedBy(const QString& flatpakInfoPath)
{
    QFile file(flatpakInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return !flatpakSockets(file).contains(QStringLiteral("x11"));
}
