/*
 * Checks the links and the share text behind rating and sharing without reaching a real browser or
 * clipboard. The actions are static and receive the link opener or clipboard as an argument, so
 * each test passes in a fake and then reads what that fake recorded. Expected links are put
 * together from SiteLink::base(), which leaves the path and the query as the parts pinned here.
 */
#include "OrvalinAppKit/Menus/RateAndShareActions.h"
#include "OrvalinCore/Models/Reports/RateAndShare.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "tests/Support/QStringPrinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(RateAndShareActionsTest, ReviewPageByBuild)
{
    const auto direct = RateAndShareActions::reviewLink(false, QStringLiteral("2.4.1"));
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->toString(QUrl::FullyEncoded),
              SiteLink::base() + QStringLiteral("/review?platform=linux&v=2.4.1&ref=app-linux"));

    // The store build opens the store's own review page; the version plays no part.
    const auto store = RateAndShareActions::reviewLink(true, QStringLiteral("2.4.1"));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->toString(QUrl::FullyEncoded), RateAndShare::appStoreReview());
    EXPECT_EQ(RateAndShareActions::reviewLink(true, QStringLiteral("9")), store);
}

TEST(RateAndShareActionsTest, RateOpensTheReviewPageOfTheRunningVersion)
{
    const QString before = QCoreApplication::applicationVersion();
    // The version belongs to the whole process, so it is saved first and put back straight after
    // the call, before an assertion can end the test early.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0"));
    FakeLinkOpener links;
    RateAndShareActions::rate(links, false);
    QCoreApplication::setApplicationVersion(before);

    // Stops here when nothing was opened, because front() on an empty vector is undefined.
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened.front().toString(QUrl::FullyEncoded),
              SiteLink::base() + QStringLiteral("/review?platform=linux&v=3.0&ref=app-linux"));
}

TEST(RateAndShareActionsTest, ShareLeavesOnlyTheShareTextOnTheClipboard)
{
    struct Case {
        bool sandboxed;
        QString ending;
    };
    const Case cases[] = {
        {false, QStringLiteral("Free on Mac, Windows, Linux, iPhone, iPad and Android: ")},
        {true, QStringLiteral("Free on iPhone, iPad and Linux: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sandboxed);
        FakeClipboard clipboard;
        // The old content has two formats. If share() replaced just the plain text, the HTML would
        // survive, and a program that prefers rich text would paste "old".
        clipboard.copyFromAnotherProgram(
            {ClipboardItem{{QStringLiteral("text/html"), "<b>old</b>"}, {QStringLiteral("text/plain"), "old"}}});
        RateAndShareActions::share(clipboard, c.sandboxed);

        const QString link = SiteLink::base() + QStringLiteral("/?ref=share-linux");
        const QString expected = QStringLiteral("Stop retyping the same AI instructions. Orvalin keeps your best "
                                                "prompts on a small flower in every app: pick a vanel and the prompt "
                                                "lands where you type. ") +
                                 c.ending + link;
        EXPECT_EQ(RateAndShareActions::shareText(c.sandboxed), expected);
        // One write means the new text replaces the old content in a single step.
        ASSERT_EQ(clipboard.writes.size(), 1u);
        ASSERT_EQ(clipboard.contents.size(), 1);
        EXPECT_EQ(clipboard.formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ(clipboard.plainText(), expected);
    }
}

} // namespace
