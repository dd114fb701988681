#include "OrvalinUI/Text/SummonKeysText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

// Each choice names its keys as the desktop's menus do; "Off" names none.
TEST(SummonKeysTextTest, NamesTheKeysOfEachChoice)
{
    const std::pair<SummonShortcut, const char*> cases[] = {
        {SummonShortcut::optionSpace, "Alt+Space"},
        {SummonShortcut::controlOptionSpace, "Ctrl+Alt+Space"},
        {SummonShortcut::optionShiftSpace, "Alt+Shift+Space"},
        {SummonShortcut::off, "Off"},
    };
    for (const auto& [shortcut, shown] : cases)
        EXPECT_EQ(SummonKeysText::shown(shortcut).toStdString(), shown) << rawValue(shortcut).toStdString();
    EXPECT_TRUE(SummonKeysText::keys(SummonShortcut::off).isEmpty());
}

// In another language the keys are named in it, from Qt's own table.
TEST(SummonKeysTextTest, NamesTheKeysInTheLanguageShown)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    const QString shown = SummonKeysText::shown(SummonShortcut::controlOptionSpace);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(shown.toStdString(), "Strg+Alt+Leertaste");
}
