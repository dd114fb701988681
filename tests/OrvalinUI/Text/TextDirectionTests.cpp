/*
 * Checks how the launch language is picked from the user's preferences and how it sets the layout
 * direction of the application.
 */
#include "OrvalinUI/Text/TextDirection.h"
#include "tests/Support/QStringPrinter.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(TextDirectionTest, LaunchLanguageIsTheFirstPreferredTheAppSpeaks)
{
    struct Case {
        QStringList preferred;
        const char* language;
        bool rightToLeft;
    };
    // Languages the app lacks are skipped, and an empty list gives English. The direction belongs
    // to the language picked: with fa-IR before de-DE the answer is German, so left to right,
    // although Persian is written from right to left.
    const Case cases[]{
        {{QStringLiteral("he-IL")}, "he", true},
        {{QStringLiteral("iw")}, "he", true},
        {{QStringLiteral("ar_EG"), QStringLiteral("en-US")}, "ar", true},
        {{QStringLiteral("xx-YY"), QStringLiteral("ar")}, "ar", true},
        {{QStringLiteral("en-GB"), QStringLiteral("he")}, "en", false},
        {{QStringLiteral("fa-IR"), QStringLiteral("de-DE")}, "de", false},
        {{QStringLiteral("pt")}, "pt-BR", false},
        {{}, "en", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextDirection::launchLanguage(c.preferred), QString::fromUtf8(c.language)) << c.preferred.join(u',').toStdString();
        EXPECT_EQ(TextDirection::isRightToLeft(c.preferred), c.rightToLeft) << c.preferred.join(u',').toStdString();
    }
}

TEST(TextDirectionTest, OnlyHebrewAndArabicTurnTheApplicationRightToLeft)
{
    // The direction is global to the application, so the test starts from a known one and restores
    // it at the end.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    TextDirection::applyForLaunchLanguage({QStringLiteral("fr-FR")});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    TextDirection::applyForLaunchLanguage({QStringLiteral("ar")});
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
