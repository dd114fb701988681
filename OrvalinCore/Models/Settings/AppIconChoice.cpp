/*
 * Labels the icon choices; the app's own name stays the same in every language, the flower's label
 * is translated.
 */
#include "OrvalinCore/Models/Settings/AppIconChoice.h"

#include <QCoreApplication>

QString title(AppIconChoice choice)
{
    switch (choice) {
    case AppIconChoice::standard: return QStringLiteral("Orvalin");
    case AppIconChoice::flower:
        return QCoreApplication::translate("AppIconChoice", "Your flower", "Dock icon choice");
    }
    return {};
}
