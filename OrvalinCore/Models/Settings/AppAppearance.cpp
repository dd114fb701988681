/*
 * Gives each appearance its label in the current language; the stored raw values are separate.
 */
#include "OrvalinCore/Models/Settings/AppAppearance.h"

#include <QCoreApplication>

QString title(AppAppearance appearance)
{
    switch (appearance) {
    case AppAppearance::system:
        return QCoreApplication::translate("AppAppearance", "Match System", "Appearance setting");
    case AppAppearance::light:
        return QCoreApplication::translate("AppAppearance", "Light", "Appearance setting");
    case AppAppearance::dark:
        return QCoreApplication::translate("AppAppearance", "Dark", "Appearance setting");
    }
    // Only a value outside the enumerators gets here and yields an empty label.
    return {};
}
