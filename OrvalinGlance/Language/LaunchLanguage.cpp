/*
 * Picks the interface language for this run and applies it. The choice flows one way: a supported
 * code in the stored settings wins, otherwise the system's preferred list decides, and the
 * resulting code goes to both the string tables and the layout direction.
 */
#include "OrvalinGlance/Language/LaunchLanguage.h"

#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinGlance/Language/TextDirection.h"

#include <QCoreApplication>
#include <QLocale>

QString LaunchLanguage::chosen(const JSONFileStore& store, const QStringList& systemPreferred)
{
    // Read only: an unreadable settings file is the repository's to set aside.
    const std::optional<Settings> settings = store.load<Settings>(QStringLiteral("settings"));
    // No settings, no language in them, or a code that is not supported all fall through to the
    // system list.
    if (settings && settings->language && AppLanguage::supported().contains(*settings->language))
        return *settings->language;
    return TextDirection::launchLanguage(systemPreferred);
}

QString LaunchLanguage::apply(InterfaceTranslations& tables, const JSONFileStore& store, const QStringList& folders,
                              const QStringList& systemPreferred)
{
    const QString code = chosen(store, systemPreferred);
    tables.use(code, folders);
    TextDirection::applyForLaunchLanguage(code);
    return code;
}

QString LaunchLanguage::applyForProgram(InterfaceTranslations& tables, const JSONFileStore& store)
{
    return apply(tables, store, InterfaceTranslations::foldersBeside(QCoreApplication::applicationDirPath()),
                 QLocale::system().uiLanguages());
}
