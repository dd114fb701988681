/*
 * Drives the visible sign-in view against a local HTTP server: scripts, cookies, pop-up windows,
 * painting and destruction. The load call takes no callback, so the tests learn of progress by
 * asking again and again, mostly by running a script in the page. The fixture's helpers turn the
 * view's callbacks into plain return values by running the event loop until the answer comes. The
 * login page is shared, and several tests rely on its exact text, colour and cookie.
 */
#include "Platform/WebEngine/WebEngineSignInBrowser.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/PlatformWebEngine/LocalSites.h"

#include <QTest>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr int signInWaitMs = 8000;

class WebEngineSignInWebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        routeTestSitesHere();
        ASSERT_TRUE(browser.isAvailable());
        view = browser.openView();
        ASSERT_NE(view, nullptr);
        // The heading's 7 characters, the background colour and the session cookie are each
        // checked by a test below, so a change here has to be followed there.
        server.route("/login", {200,
                                {{"Content-Type", "text/html"}},
                                "<html><body style='background: #1e8f4e'><h1>Sign in</h1><script>document.cookie = 'session=abc; path=/';</script>"
                                "</body></html>"});
    }

    // Asks for the path together with the ready state, because the blank page before the load can
    // be complete as well. A failed assertion here leaves only this helper, not the test that
    // called it.
    void loadLogin()
    {
        view->load(server.url(QStringLiteral("/login")), 10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate(QStringLiteral("location.pathname + ' ' + document.readyState"))
                                                       == QVariant("/login complete"); },
                                    signInWaitMs));
    }

    std::optional<QVariant> evaluate(const QString& script)
    {
        // A flag of its own is needed because nullopt is a proper answer, meaning that the script
        // failed.
        bool answered = false;
        std::optional<QVariant> result;
        view->evaluate(script, [&](std::optional<QVariant> value) {
            answered = true;
            result = std::move(value);
        });
        EXPECT_FALSE(answered) << "answered before the call returned";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, signInWaitMs)) << script.toStdString();
        return result;
    }

    std::vector<WebCookie> readCookies()
    {
        std::optional<std::vector<WebCookie>> read;
        view->readCookies([&read](std::vector<WebCookie> cookies) { read = std::move(cookies); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, signInWaitMs));
        return read.value_or(std::vector<WebCookie>{});
    }

    LocalHttpServer server;
    WebEngineSignInBrowser browser;
    std::unique_ptr<SignInWebView> view;
};

TEST_F(WebEngineSignInWebViewTest, TellsSitesThePlainChromiumUserAgent)
{
    loadLogin();
    ASSERT_FALSE(server.requests.empty());
    const QByteArray sent = server.requests.front().header("User-Agent");
    EXPECT_TRUE(sent.contains("Chrome/")) << sent.toStdString();
    EXPECT_FALSE(sent.contains("QtWebEngine")) << sent.toStdString();
    // The header and the value scripts can read must agree, so a site sees the same browser both
    // ways.
    EXPECT_EQ(evaluate(QStringLiteral("navigator.userAgent")), QVariant(QString::fromUtf8(sent)));
}

TEST_F(WebEngineSignInWebViewTest, EvaluatesScriptsAndTellsAFailedOneApart)
{
    loadLogin();
    EXPECT_EQ(evaluate(QStringLiteral("6 * 7"))->toInt(), 42);
    // "Sign in" has 7 characters; the text of the script element is not part of innerText.
    EXPECT_EQ(evaluate(QStringLiteral("document.body.innerText.trim().length"))->toInt(), 7);
    EXPECT_EQ(evaluate(QStringLiteral("'sign' + ' in'")), QVariant(QStringLiteral("sign in")));
    // After the C++ escapes the script holds both kinds of quotes and backslashes, which must
    // reach the page unchanged.
    EXPECT_EQ(evaluate(QStringLiteral("var kept = 'a \\\"quoted\\\" ' + \"text\"; kept")),
              QVariant(QStringLiteral("a \"quoted\" text")));
    // Three ways to fail: an error thrown on purpose, a text that does not parse, and a name that
    // does not exist.
    EXPECT_EQ(evaluate(QStringLiteral("throw new Error('no')")), std::nullopt);
    EXPECT_EQ(evaluate(QStringLiteral("this is not a script (")), std::nullopt);
    EXPECT_EQ(evaluate(QStringLiteral("undefinedName.property")), std::nullopt);
    // A script that completes without a value did not fail.
    EXPECT_NE(evaluate(QStringLiteral("undefined")), std::nullopt);
}

TEST_F(WebEngineSignInWebViewTest, ReadsTheCookiesThePageSets)
{
    loadLogin();
    std::vector<WebCookie> cookies;
    // Reads repeatedly, since the cookie can reach the store later than the page reports itself
    // complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(cookies = readCookies()).empty(); }, signInWaitMs));
    EXPECT_EQ(cookies.front(), (WebCookie{QStringLiteral("session"), QStringLiteral("abc"), QStringLiteral("127.0.0.1"),
                                          QStringLiteral("/"), false}));
}

// The view's windows of its own that are on screen.
std::vector<QWidget*> shownPopUps(QWidget* view)
{
    // Searches all descendants, but only those that are windows count, so the widgets that make up
    // the view are left out. A pop-up is found only while it is a child of the view's widget.
    std::vector<QWidget*> shown;
    for (QWidget* child : view->findChildren<QWidget*>())
        if (child->isWindow() && child->isVisible())
            shown.push_back(child);
    return shown;
}

// A sign-in through another site's account opens that site in a window of
// its own, which signs in on the view's profile, tells the page that opened
// it, and closes.
TEST_F(WebEngineSignInWebViewTest, APopUpSignsInOnTheViewsCookiesAndClosesWhenDone)
{
    // The listener is added before the pop-up is opened, so its message cannot arrive unheard.
    server.route("/opener", {200,
                             {{"Content-Type", "text/html"}},
                             "<html><body><script>window.addEventListener('message', e => { document.body.dataset.heard = e.data; });"
                             "window.open('/popup', 'signin', 'width=420,height=520');</script></body></html>"});
    // The delay before closing leaves the window on screen for a while, so that its presence and
    // title can be seen.
    server.route("/popup", {200,
                            {{"Content-Type", "text/html"}},
                            "<html><head><title>Other site</title></head><body><script>"
                            "document.cookie = 'fromPopUp=1; path=/';"
                            "window.opener.postMessage('signed in', '*');"
                            "setTimeout(() => window.close(), 500);</script></body></html>"});
    view->widget()->show();
    view->load(server.url(QStringLiteral("/opener")), 10);

    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPopUps(view->widget()).size() == 1; }, signInWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPopUps(view->widget()).front()->windowTitle() == u"Other site"; },
                                signInWaitMs));
    // The opener writes the message into its own document, where a script run in the view can read
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(QStringLiteral("document.body.dataset.heard")) == QVariant("signed in"); },
                                signInWaitMs));
    std::vector<WebCookie> cookies;
    // The cookie was set in the pop-up but is read through the view, which shows that both use one
    // cookie store.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            cookies = readCookies();
            return std::any_of(cookies.begin(), cookies.end(),
                               [](const WebCookie& cookie) { return cookie.name == u"fromPopUp"; });
        },
        signInWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPopUps(view->widget()).empty(); }, signInWaitMs));
}

TEST_F(WebEngineSignInWebViewTest, ShowsThePageItLoaded)
{
    QWidget* shown = view->widget();
    shown->resize(480, 320);
    shown->show();
    loadLogin();
    // The same colour as the login page's background, #1e8f4e.
    const QColor background(0x1e, 0x8f, 0x4e);
    QImage image;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            image = shown->grab().toImage();
            // Samples the middle, 20 pixels above the lower edge, away from the heading at the
            // top. The view is grabbed anew on each try because painting can follow well after the
            // page has loaded.
            return image.pixelColor(image.width() / 2, image.height() - 20) == background;
        },
        signInWaitMs));
}

// Covers a window that is closed while a sign-in view still has two answers pending.
TEST_F(WebEngineSignInWebViewTest, AnswersNothingOnceDestroyedAlsoWhenItsWindowWentFirst)
{
    loadLogin();
    int answers = 0;
    view->evaluate(QStringLiteral("1"), [&answers](const std::optional<QVariant>&) { ++answers; });
    view->readCookies([&answers](const std::vector<WebCookie>&) { ++answers; });
    auto window = std::make_unique<QWidget>();
    // The window becomes the widget's parent and therefore deletes it when it goes.
    view->widget()->setParent(window.get());
    window.reset();
    // The view has to notice that its widget is gone, or its own destruction below would touch a
    // deleted object.
    EXPECT_EQ(view->widget(), nullptr);
    view.reset();
    // Gives answers still on their way a second to arrive; each would raise the count.
    QTest::qWait(1000);
    EXPECT_EQ(answers, 0);
}

} // namespace
