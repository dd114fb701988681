/*
 * Starts the app delegate on fake desktop pieces once for each of three languages and looks at
 * what the settings window then shows. Each round saves the language to a fresh store, applies it
 * from there, and only then builds and launches the app. The window's labels and layout direction
 * must follow the saved language, while the flower's menu stays left to right.
 */
#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinAppKit/Startup/AppDelegate.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinGlance/Language/LaunchLanguage.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"
#include "tests/OrvalinAppKit/Startup/FakeAppPlatform.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Searches the whole widget tree below the window, hidden labels included, so a text counts as
// shown wherever it is nested.
QStringList shownNames(const QWidget& window)
{
    QStringList names;
    for (const MiddleElidedLabel* label : window.findChildren<MiddleElidedLabel*>())
        names << label->text();
    return names;
}

// The app as its program starts it: the language first, from the settings it
// was left with (a relaunch for a new language starts just so), then
// everything else.
TEST(LaunchLanguageStartTest, StartedInALanguageTheAppShowsItsTextsInThatLanguageAndDirection)
{
    struct Case {
        const char* language;
        const char* summarize;
        // The desktop language passed below is Hebrew, also right to left. If it won, de and en
        // would fail on direction, while ar would be told apart only by its text.
        Qt::LayoutDirection direction;
    };
    const Case cases[]{
        {"de", "Zusammenfassen", Qt::LeftToRight},
        {"ar", "لخّص", Qt::RightToLeft},
        {"en", "Summarize", Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TemporaryStore store;
        Settings settings;
        settings.language = QString::fromUtf8(c.language);
        settings.hasCompletedOnboarding = true;
        // Has to come before the language is applied, since the store is the only place the choice
        // is handed over.
        ASSERT_EQ(store.store.save(settings, QStringLiteral("settings")), std::nullopt);

        InterfaceTranslations tables;
        // The desktop's own language is another: the settings' choice wins.
        LaunchLanguage::apply(tables, store.store, {QStringLiteral(ORVALIN_TEST_TRANSLATIONS)},
                              {QStringLiteral("he-IL")});
        // Declared after the store and before the app, so that on leaving the round the app is
        // destroyed first and the fakes and store it was given are still there.
        FakeAppPlatform platform;
        AppDelegate app(platform.view(), store.store);
        // Replaced before launching finishes, so that a notice raised during the start goes
        // nowhere.
        app.showNotice = [](const QString&, const QString&) {};
        app.applicationDidFinishLaunching({});

        MainWindowController& settingsWindow = *app.settingsWindow();
        settingsWindow.present();
        // Stops the test here, as the checks below dereference the window.
        ASSERT_NE(settingsWindow.window(), nullptr);
        EXPECT_TRUE(shownNames(*settingsWindow.window()).contains(QString::fromUtf8(c.summarize)))
            << shownNames(*settingsWindow.window()).join(u',').toStdString();
        EXPECT_EQ(settingsWindow.window()->layoutDirection(), c.direction);
        // The ring keeps its clockwise order in every language.
        EXPECT_EQ(app.flower().view().menuView().layoutDirection(), Qt::LeftToRight);
        settingsWindow.hide();
    }
    // The direction belongs to the whole application and outlasts each app delegate, so it is set
    // back for the tests that run later in this process.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
