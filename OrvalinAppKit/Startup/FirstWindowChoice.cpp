#include "OrvalinAppKit/Startup/FirstWindowChoice.h"

namespace {
const QString settingsFlag = QStringLiteral("--settings");
}

const QStringList& FirstWindowChoice::settingsTabs()
{
    static const QStringList tabs{
        QStringLiteral("Vanels"), QStringLiteral("Workflows"), QStringLiteral("Packs"), QStringLiteral("Apps"),
        QStringLiteral("Clipboard"), QStringLiteral("Design"), QStringLiteral("AI"), QStringLiteral("General"),
    };
    return tabs;
}

std::optional<QString> FirstWindowChoice::settingsTabFrom(const QStringList& arguments)
{
    const qsizetype flag = arguments.indexOf(settingsFlag);
    if (flag < 0 || flag + 1 >= arguments.size())
        return std::nullopt;
    const QString& tab = arguments.at(flag + 1);
    if (!settingsTabs().contains(tab, Qt::CaseSensitive))
        return std::nullopt;
    return tab;
}

FirstWindowChoice FirstWindowChoice::decide(qint64 walkthroughVersion, bool completedOnboarding,
                                            const QStringList& arguments, bool appIsActive)
{
    FirstWindowChoice choice;
    const bool seenWalkthrough = walkthroughVersion >= currentWalkthrough;
    // A fresh install notes its own version at once, so that its notes never
    // come up as news on a later start.
    if (seenWalkthrough || !completedOnboarding)
        choice.whatsNewFirstRun = !completedOnboarding;
    choice.asksAboutTwins = completedOnboarding;

    // A returning user who saw only the new pages hears what is new once they
    // close; everyone else goes on to the settings.
    if (seenWalkthrough || !completedOnboarding)
        choice.afterWalkthrough.showsSettings = true;
    else
        choice.afterWalkthrough.offersWhatsNew = true;

    if (arguments.contains(settingsFlag)) {
        choice.settingsTab = settingsTabFrom(arguments);
        choice.showsSettings = true;
    } else if (!seenWalkthrough) {
        choice.walkthroughOnlyNew = walkthroughVersion == currentWalkthrough - 1;
    } else if (appIsActive) {
        choice.showsSettings = true;
    }
    return choice;
}
