/*
 * Chooses a language from the preferred list and, if it reads right to left, turns the whole
 * application's layout round.
 */
#include "OrvalinUI/Text/TextDirection.h"

#include "OrvalinCore/Models/Settings/AppLanguage.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>

QString TextDirection::launchLanguage(const QStringList& preferred)
{
    // For "xx", "en_GB" the first resolves to "en" but does not start with it, so it is passed
    // over; the second is accepted.
    for (const QString& identifier : preferred) {
        const QString code = AppLanguage::resolve(identifier);
        // resolve() answers English for what it does not know; only an
        // English identifier means English.
        if (code != u"en" || identifier.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0).toLower() == u"en")
            return code;
    }
    return QStringLiteral("en");
}

bool TextDirection::isRightToLeft(const QStringList& preferred)
{
    return AppLanguage::isRightToLeft(launchLanguage(preferred));
}

void TextDirection::applyForLaunchLanguage()
{
    applyForLaunchLanguage(QLocale::system().uiLanguages());
}

void TextDirection::applyForLaunchLanguage(const QStringList& preferred)
{
    // Otherwise the layout direction is left untouched.
    if (isRightToLeft(preferred))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}
