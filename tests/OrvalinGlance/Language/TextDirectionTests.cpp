#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinGlance/Language/TextDirection.h"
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

// Whatever the direction was before: a process starts in one language, and a
// test may have left the other direction behind.
TEST(TextDirectionTest, OnlyHebrewAndArabicTurnTheApplicationRightToLeft)
{
    for (const Qt::LayoutDirection before : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QString& code : AppLanguage::supported()) {
            QGuiApplication::setLayoutDirection(before);
            TextDirection::applyForLaunchLanguage(code);
            const bool rightToLeft = code == u"he" || code == u"ar";
            EXPECT_EQ(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
                << code.toStdString();
        }
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
