/*
 * Reads the build from ORVALIN_BUILD, which must be a string literal.
 */
#include "OrvalinAppKit/Startup/AppBuild.h"

#include "OrvalinBuildNumber.h"

QString AppBuild::number()
{
    const QString number = QStringLiteral(ORVALIN_BUILD);
    return number.isEmpty() ? QStringLiteral("?") : number;
}
