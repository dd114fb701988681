/*
 * Builds one icon from a compiled-in PNG per listed side, such as 32 by 32 pixels.
 */
#include "OrvalinAppKit/Startup/AppIcon.h"

const QList<int>& AppIcon::sizes()
{
    static const QList<int> shipped{32, 48, 64, 128, 256};
    return shipped;
}

QIcon AppIcon::standard()
{
    QIcon icon;
    for (const int side : sizes())
        icon.addFile(QStringLiteral(":/icons/%1/orvalin.png").arg(side), QSize(side, side));
    return icon;
}
