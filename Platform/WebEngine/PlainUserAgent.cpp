/*
 * Cuts the toolkit's token out with the space before it: "A QtWebEngine/6 B" gives "A B".
 */
#include "Platform/WebEngine/PlainUserAgent.h"

#include <QRegularExpression>

QString PlainUserAgent::from(const QString& engineUserAgent)
{
    static const QRegularExpression toolkitToken(QStringLiteral("\\s*\\bQtWebEngine/[^\\s]*"));
    return QString(engineUserAgent).remove(toolkitToken).simplified();
}
