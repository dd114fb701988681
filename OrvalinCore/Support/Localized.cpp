/*
 * Asks Qt's translators for a text by its UTF-8 bytes, under one fixed context.
 */
#include "OrvalinCore/Support/Localized.h"

#include <QCoreApplication>

QString Localized::tr(const QString& key)
{
    if (key.isEmpty())
        return key;
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate("Localized", utf8.constData());
}
