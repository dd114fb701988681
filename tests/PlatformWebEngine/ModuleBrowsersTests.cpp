/*
 * Takes the two browsers that depend on a separately built web engine module through three states:
 * the module's file is absent, the file is there but cannot be loaded, and the module works. Both
 * browsers refer to one WebEngineModule, which is declared before them and so outlives them and
 * the pages they open. Failure shows as a null page or view, which a caller has to check even
 * after isAvailable() said yes.
 */
#include "Platform/ModuleHiddenBrowser.h"
#include "Platform/ModuleSignInBrowser.h"
#include "tests/OrvalinServices/LocalHttpServer.h"
#include "tests/PlatformWebEngine/LocalSites.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shorter than the 10 second limit given to the page load, so a load that only ends by its own
// limit fails the test.
constexpr int waitMs = 8000;

TEST(ModuleBrowsers, OpenNothingWithoutTheModule)
{
    WebEngineModule module(QStringLiteral(ORVALIN_WEB_ENGINE_MODULE) + QStringLiteral(".missing"));
    ModuleHiddenBrowser hidden(module);
    ModuleSignInBrowser signIn(module);
    EXPECT_FALSE(hidden.isAvailable());
    EXPECT_FALSE(signIn.isAvailable());
    EXPECT_EQ(hidden.openPage(), nullptr);
    EXPECT_EQ(signIn.openView(), nullptr);
}

TEST(ModuleBrowsers, OpenNothingWhenTheModuleCannotBeLoaded)
{
    // A file that is there but is no module.
    WebEngineModule module(QStringLiteral(ORVALIN_TEST_DATA_DIR "/not-a-module.so"));
    ModuleHiddenBrowser hidden(module);
    // Being available says no more than that the file is there; that it cannot be loaded shows
    // only when a page is opened.
    EXPECT_TRUE(hidden.isAvailable());
    EXPECT_EQ(hidden.openPage(), nullptr);
}

TEST(ModuleBrowsers, OpenWorkingPagesAndViewsFromTheLoadedModule)
{
    routeTestSitesHere();
    LocalHttpServer server;
    server.route("/", {200, {{"Content-Type", "text/html"}, {"Set-Cookie", "kept=1; Path=/"}}, "<html></html>"});
    WebEngineModule module(QStringLiteral(ORVALIN_WEB_ENGINE_MODULE));
    ModuleHiddenBrowser hidden(module);
    ModuleSignInBrowser signIn(module);
    ASSERT_TRUE(hidden.isAvailable());
    ASSERT_TRUE(signIn.isAvailable());

    std::unique_ptr<HiddenWebPage> page = hidden.openPage();
    ASSERT_NE(page, nullptr);
    bool settled = false;
    // The cookies are read only after the load settles, since the one expected comes with the
    // response.
    page->load(server.url(QStringLiteral("/")), {}, 10, [&settled] { settled = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled; }, waitMs));
    std::optional<std::vector<WebCookie>> cookies;
    page->readCookies([&cookies](std::vector<WebCookie> read) { cookies = std::move(read); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return cookies.has_value(); }, waitMs));
    ASSERT_EQ(cookies->size(), 1u);
    EXPECT_EQ(cookies->front().name, QStringLiteral("kept"));

    std::unique_ptr<SignInWebView> view = signIn.openView();
    ASSERT_NE(view, nullptr);
    std::optional<QVariant> sum;
    // A failed script becomes an empty QVariant, which ends the wait and then reads as 0 instead
    // of 2. Without this a failure would look like no answer at all.
    view->evaluate(QStringLiteral("1 + 1"), [&sum](std::optional<QVariant> result) { sum = result.value_or(QVariant()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sum.has_value(); }, waitMs));
    EXPECT_EQ(sum->toInt(), 2);
}

} // namespace
