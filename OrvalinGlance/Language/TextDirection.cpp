#include "OrvalinGlance/Language/TextDirection.h"

#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Support/InterfaceLanguage.h"

#include <QGuiApplication>
#include <QRegularExpression>

QString TextDirection::launchLanguage(const QStringList& preferred)
{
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

void TextDirection::applyForLaunchLanguage(const QString& code)
{
    // Set either way: left to Qt, the direction would follow whichever of its
    // own tables is loaded, and a later language change would flip it.
    const bool rightToLeft = AppLanguage::isRightToLeft(code);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    InterfaceLanguage::set(code, rightToLeft);
}

Qt::Alignment TextDirection::leadingEdge(Qt::LayoutDirection layout)
{
    return (layout == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}
