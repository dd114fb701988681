/*
 * Takes the hidden browser and the sign-in browser through three states of the web engine module:
 * no file at its path, a file that cannot be loaded, and the real module. Both browsers are built
 * on the same module object and answer with a null pointer when they cannot open anything. The
 * last test serves its own pages from a local server, then follows a page and a view through
 * loading, cookies, script and real pixels on the screen. Results come by callback, so each step
 * waits on the event loop before the next one reads them.
 */
#include "Platform/ModuleHiddenBrowser.h"
#include "Platform/ModuleSignInBrowser.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/PlatformWebEngine/LocalSites.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Bounds each wait separately: the last test has four, so it can spend up to 32 seconds before
// failing.
constexpr std::chrono::milliseconds pageWait{8000};

// A Qt message handler is a plain function pointer and can capture nothing, so what it hears is
// kept in this function's static list.
QStringList& warningsHeard()
{
    static QStringList heard;
    return heard;
}

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Other kinds of message are dropped while this handler is installed, as nothing is passed on
    // to the previous one.
    if (type == QtWarningMsg)
        warningsHeard().append(text);
}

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
    // Being available only means that the file exists; the failure to load shows when a page is
    // asked for, as a null pointer.
    EXPECT_TRUE(hidden.isAvailable());
    EXPECT_EQ(hidden.openPage(), nullptr);
}

// This program, like the app, made its application without the engine's GL
// set-up: loading the module sets it up, quietly, and pages work and show.
TEST(ModuleBrowsers, OpenWorkingPagesAndViewsFromTheLoadedModule)
{
    routeTestSitesHere();
    LocalHttpServer server;
    server.route("/", {200, {{"Content-Type", "text/html"}, {"Set-Cookie", "kept=1; Path=/"}}, "<html></html>"});
    server.route("/green", {200, {{"Content-Type", "text/html"}}, "<html><body style='background: #1e8f4e'></body></html>"});
    WebEngineModule module(QStringLiteral(ORVALIN_WEB_ENGINE_MODULE));
    ModuleHiddenBrowser hidden(module);
    ModuleSignInBrowser signIn(module);
    ASSERT_TRUE(hidden.isAvailable());
    ASSERT_TRUE(signIn.isAvailable());

    // The handler covers just the first opening, which is what loads the module. It is put back
    // before the assertions, because a failing ASSERT returns at once and would leave it installed
    // for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    std::unique_ptr<HiddenWebPage> page = hidden.openPage();
    qInstallMessageHandler(previous);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    EXPECT_TRUE(warningsHeard().isEmpty()) << warningsHeard().join(u'\n').toStdString();

    bool settled = false;
    page->load(server.url(QStringLiteral("/")), {}, 10, [&settled] { settled = true; });
    ASSERT_TRUE(waitUntil([&] { return settled; }, pageWait));
    std::optional<std::vector<WebCookie>> cookies;
    page->readCookies([&cookies](std::vector<WebCookie> read) { cookies = std::move(read); });
    ASSERT_TRUE(waitUntil([&] { return cookies.has_value(); }, pageWait));
    ASSERT_EQ(cookies->size(), 1u);
    EXPECT_EQ(cookies->front().name, QStringLiteral("kept"));

    std::unique_ptr<SignInWebView> view = signIn.openView();
    ASSERT_NE(view, nullptr);
    std::optional<QVariant> sum;
    // A script that fails still fills sum, with an invalid QVariant: the wait then ends at once
    // and toInt() gives 0, not 2, instead of the test running into its time limit.
    view->evaluate(QStringLiteral("1 + 1"), [&sum](std::optional<QVariant> result) { sum = result.value_or(QVariant()); });
    ASSERT_TRUE(waitUntil([&] { return sum.has_value(); }, pageWait));
    EXPECT_EQ(sum->toInt(), 2);

    // As the sign-in sheet shows it: in a dialog over a window already on screen.
    QWidget settings;
    settings.resize(640, 480);
    settings.show();
    QDialog sheet(&settings);
    sheet.setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(&sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view->widget());
    sheet.resize(480, 320);
    sheet.show();
    view->load(server.url(QStringLiteral("/green")), 10);
    const QColor background(0x1e, 0x8f, 0x4e);
    QImage onScreen;
    EXPECT_TRUE(waitUntil(
        [&] {
            // Grabs what the screen shows, not what the widget would paint, so the test passes
            // only once the page's colour has really reached the display. An empty grab yields an
            // invalid colour, which does not match, and the polling goes on.
            onScreen = QGuiApplication::primaryScreen()->grabWindow(sheet.winId()).toImage();
            return onScreen.pixelColor(onScreen.width() / 2, onScreen.height() / 2) == background;
        },
        pageWait));
}

} // namespace
