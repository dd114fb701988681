#include "Platform/ClipboardFormats.h"

#include <QStringList>

bool ClipboardFormats::isSelectionProtocolTarget(const QString& format)
{
    static const QStringList targets = {QStringLiteral("TARGETS"), QStringLiteral("MULTIPLE"),
                                        QStringLiteral("TIMESTAMP"), QStringLiteral("SAVE_TARGETS"),
                                        QStringLiteral("DELETE"), QStringLiteral("INSERT_SELECTION"),
                                        QStringLiteral("INSERT_PROPERTY")};
    return targets.contains(format);
}

bool ClipboardFormats::isMadeUpByQt(const QString& format)
{
    return format == u"application/x-qt-image";
}
