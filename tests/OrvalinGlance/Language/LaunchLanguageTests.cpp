/*
 * Checks which language the app starts in and what applying it changes. Each case writes a
 * settings file into a fresh temporary store, passes a made-up list of system languages, and reads
 * the result from LaunchLanguage or from the global texts and layout direction. A usable choice in
 * the settings wins, then a system language the app has, then English. The layout direction
 * belongs to the whole process, so the second test puts it back at its end.
 */
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Support/InterfaceTranslations.h"
#include "OrvalinCore/Support/Localized.h"
#include "OrvalinGlance/Language/LaunchLanguage.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// The path to the tables is a string literal defined by the build.
const QString fixtureTables = QStringLiteral(ORVALIN_TEST_TRANSLATIONS);

enum class SettingsFile { none, withoutLanguage, withLanguage, unreadable };

// A failed ASSERT leaves only this helper; the calling test goes on with whatever is in the store.
void writeSettings(const JSONFileStore& store, SettingsFile kind, const QString& language)
{
    if (kind == SettingsFile::none)
        return;
    if (kind == SettingsFile::unreadable) {
        // The file gets the same name that save uses below, so the loader finds it and fails on
        // its content, not on its absence.
        QFile file(store.filePath(QStringLiteral("settings")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
        return;
    }
    Settings settings;
    if (kind == SettingsFile::withLanguage)
        settings.language = language;
    ASSERT_EQ(store.save(settings, QStringLiteral("settings")), std::nullopt);
}

TEST(LaunchLanguageTest, TheSettingsChoiceComesBeforeTheSystemsLanguage)
{
    struct Case {
        const char* name;
        SettingsFile file;
        const char* language;
        QStringList system;
        const char* chosen;
    };
    // An explicit "en" must beat an Arabic system, so English cannot be treated as no choice. An
    // unknown "xx" and a broken file both fall through to the system's list.
    const Case cases[]{
        {"chosen", SettingsFile::withLanguage, "de", {QStringLiteral("ar-EG")}, "de"},
        {"chosen English on an Arabic system", SettingsFile::withLanguage, "en", {QStringLiteral("ar")}, "en"},
        {"never chosen", SettingsFile::withoutLanguage, "", {QStringLiteral("zh-TW")}, "zh-Hant"},
        {"no settings yet", SettingsFile::none, "", {QStringLiteral("es-419")}, "es-MX"},
        {"a language this build lacks", SettingsFile::withLanguage, "xx", {QStringLiteral("pl-PL")}, "pl"},
        {"unreadable settings", SettingsFile::unreadable, "", {QStringLiteral("ja-JP")}, "ja"},
        {"a system language the app lacks", SettingsFile::none, "", {QStringLiteral("ru-RU")}, "en"},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps an earlier settings file out of "no settings yet".
        TemporaryStore store;
        writeSettings(store.store, c.file, QString::fromUtf8(c.language));
        EXPECT_EQ(LaunchLanguage::chosen(store.store, c.system), QString::fromUtf8(c.chosen)) << c.name;
    }
}

TEST(LaunchLanguageTest, TheLanguageShownSetsTheTextsAndTheDirection)
{
    struct Case {
        const char* language;
        QStringList system;
        const char* summarize;
        Qt::LayoutDirection direction;
    };
    const Case cases[]{
        {"ar", {QStringLiteral("en-US")}, "لخّص", Qt::RightToLeft},
        // An English app on an Arabic desktop is not mirrored.
        {"en", {QStringLiteral("ar-SA")}, "Summarize", Qt::LeftToRight},
        {"", {QStringLiteral("ar-SA")}, "لخّص", Qt::RightToLeft},
        {"", {QStringLiteral("de-AT")}, "Zusammenfassen", Qt::LeftToRight},
        {"pt-BR", {QStringLiteral("he-IL")}, "Resuma", Qt::LeftToRight},
    };
    // One object serves all the cases, so the English case also shows that the Arabic texts before
    // it are replaced.
    InterfaceTranslations tables;
    for (const Case& c : cases) {
        TemporaryStore store;
        const QString language = QString::fromUtf8(c.language);
        writeSettings(store.store, language.isEmpty() ? SettingsFile::none : SettingsFile::withLanguage, language);
        // Starting from the opposite direction means a case passes only if apply really sets it.
        QGuiApplication::setLayoutDirection(c.direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
        LaunchLanguage::apply(tables, store.store, {fixtureTables}, c.system);
        EXPECT_EQ(Localized::tr(QStringLiteral("Summarize")), QString::fromUtf8(c.summarize)) << c.language;
        EXPECT_EQ(QGuiApplication::layoutDirection(), c.direction) << c.language;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
