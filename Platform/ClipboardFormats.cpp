/*
 * Sorts clipboard formats by their names alone, comparing them, case included, with fixed names
 * and one prefix.
 */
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

bool ClipboardFormats::isText(const QString& format)
{
    // The prefix also takes in subtypes and parameters, such as "text/html" or
    // "text/plain;charset=utf-8"; the other three names must match whole.
    return format.startsWith(QLatin1String("text/")) || format == QLatin1String("UTF8_STRING")
           || format == QLatin1String("STRING") || format == QLatin1String("TEXT");
}
