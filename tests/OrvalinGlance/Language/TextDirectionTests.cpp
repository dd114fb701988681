/*
 * Checks how a list of preferred languages becomes one launch language, and how that language
 * turns the whole application. The first test is a plain lookup. The second changes the
 * process-wide layout direction and interface language, then reads them back together with the
 * isolation of names, which depends on them.
 */
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Support/InterfaceLanguage.h"
#include "OrvalinCore/Support/UnicodeText.h"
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
    // Entries the app lacks are skipped, and the direction follows the language found, not the
    // first one listed: "fa-IR" before "de-DE" gives German, left to right. The older code "iw"
    // counts as Hebrew, an underscore works like a hyphen, and an empty list gives English.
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
            // The interface language follows, and names put into its
            // sentences are set apart from them in a right-to-left one only.
            EXPECT_EQ(InterfaceLanguage::code(), code);
            const QString name = QStringLiteral("Claude");
            // U+2068 and U+2069 open and close an isolate, so a Latin name does not disturb the
            // order of the right-to-left text around it.
            EXPECT_EQ(UnicodeText::isolated(name), rightToLeft ? QStringLiteral("\u2068Claude\u2069") : name)
                << code.toStdString();
        }
    }
    // Leaves the process in English, left to right, whichever language the loop ended on.
    TextDirection::applyForLaunchLanguage(QStringLiteral("en"));
    EXPECT_EQ(UnicodeText::isolated(QString()), QString());
}

} // namespace
