/*
 * Plays whole sign-ins to Claude and ChatGPT through the sign-in sheet, with fakes in place of the
 * browser, the keyring and the clock. open() shows the sheet over a parent window, and tick()
 * moves the clock by one check interval and lets the answers come back. A check that finds the
 * service's sign-in cookie leads, for Claude by way of the organisation lookup, to the session
 * store and then to the done callback. Tests read the outcome from done, from stored() and from
 * the recorded browser calls. Cookies and script answers have to be in place before the tick that
 * should see them.
 */
#include "OrvalinAppKit/Windows/AISignInWindowController.h"

#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinUI/Widgets/BusyIndicator.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeSignInBrowser.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

WebCookie cookie(const QString& name, const QString& value, const QString& domain)
{
    return WebCookie{name, value, domain};
}

// A sign-in sheet over a fake browser whose page the test plays, a fake
// keyring and the test's own clock; organisation lookups answer at once
// unless held.
struct AISignInTest : ::testing::Test {
    FakeSignInBrowser browser;
    ManualScheduler scheduler;
    FakeKeychain keychain;
    AISessionStore sessions{keychain};
    // What a lookup answers when it is not held; nullopt means that no organisation was found.
    std::optional<QString> organization = QStringLiteral("org-1");
    // The sessions handed to the lookup, in order, as they stood before the organisation was
    // known.
    std::vector<AISession> lookups;
    bool holdLookups = false;
    // Answers kept back while holdLookups is set. Calling one later finishes a check that is still
    // waiting for its organisation.
    std::vector<AISignInWindowController::OrganizationDone> heldLookups;
    // Gets one entry per call of the done callback, true when a session was saved. Tests compare
    // the whole vector or its size, so a second call would fail them as well.
    std::vector<bool> done;
    QWidget parent;
    // Declared last so that it is destroyed first, while the browser, scheduler, session store and
    // parent it was given still exist.
    std::unique_ptr<AISignInWindowController> controller;

    // The parent's height is that of its frame, title bar included.
    void open(AIService service, int parentHeight = 800)
    {
        // Shown before it is resized, because the frame's margins are not known until the window
        // is up. With a frame 30 pixels taller than the content, a parentHeight of 500 gives a
        // content height of 470 and so a frame of 500 again.
        parent.show();
        parent.resize(900, parentHeight - (parent.frameGeometry().height() - parent.height()));
        AISignInWindowController::Services services{
            browser, scheduler, sessions, [this](const AISession& session, auto answer) {
                lookups.push_back(session);
                // Without a hold the answer is given inside the lookup call itself, so the
                // controller has to cope with a reply that comes before the lookup returns.
                if (holdLookups)
                    heldLookups.push_back(std::move(answer));
                else
                    answer(organization);
            }};
        // A repeated open() builds the new controller before the assignment destroys the one
        // before it, so both exist for a moment.
        controller = std::make_unique<AISignInWindowController>(service, std::move(services),
                                                                [this](bool saved) { done.push_back(saved); });
        controller->show(&parent);
    }

    // One firing of the check and every answer it waits for.
    void tick()
    {
        // The fake clock runs what has come due; the results that travel through the Qt event
        // queue arrive only in settle().
        scheduler.advance(AISignInWindowController::checkInterval);
        settle();
    }

    // Deferred deletes too: a finished sheet lets go of its view that way.
    static void settle()
    {
        // One round may post events for the next, so several are run. processEvents() alone does
        // not deliver deferred deletes posted at this loop level, hence the explicit
        // sendPostedEvents().
        for (int i = 0; i < 6; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Reads the session back through the store's own asynchronous load, running the event loop for
    // up to two seconds. The separate answered flag tells a load that found nothing from one that
    // has not replied yet, as both leave found empty.
    std::optional<AISession> stored(AIService service)
    {
        std::optional<AISession> found;
        bool answered = false;
        sessions.load(service, [&](std::optional<AISession> session) {
            found = std::move(session);
            answered = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000));
        return found;
    }

    // Counts the entries equal to the whole string, so a call recorded with other arguments does
    // not match.
    qsizetype calls(const QString& call) const { return browser.calls.count(call); }

    static QString readCall() { return QStringLiteral("read"); }
    // The fake records a script run as the word evaluate and the script's text, so the key is
    // built from the controller's own script.
    static QString textCall() { return QStringLiteral("evaluate ") + AISignInWindowController::textLengthScript; }
};

TEST_F(AISignInTest, TheSheetIsAsTallAsTheParentAllowsUpTo700AndLoadsTheSignInPage)
{
    struct Case {
        int parentHeight;
        int sheetHeight;
    };
    // The three rows fit a margin of 40 pixels under a cap of 700: 500 - 40 is 460, 1000 - 40 is
    // cut to 700, and 741 - 40 is 701, just over the cap.
    for (const Case& c : {Case{500, 460}, Case{1000, 700}, Case{741, 700}}) {
        SCOPED_TRACE(c.parentHeight);
        EXPECT_EQ(AISignInWindowController::sheetHeight(c.parentHeight), c.sheetHeight);
    }
    open(AIService::chatgpt, 500);
    ASSERT_TRUE(controller->window());
    EXPECT_EQ(controller->window()->size(), QSize(520, 460));
    EXPECT_EQ(controller->window()->windowModality(), Qt::WindowModal);
    EXPECT_EQ(controller->window()->parentWidget(), &parent);
    EXPECT_EQ(controller->window()->findChild<QLabel*>(QStringLiteral("signInTitle"))->text(),
              QStringLiteral("Sign in to ChatGPT"));
    // The full list is compared, so opening the sheet must not read cookies or run scripts before
    // the first check.
    EXPECT_EQ(browser.calls, QStringList({QStringLiteral("open"), QStringLiteral("load https://chatgpt.com/auth/login 60")}));
}

TEST_F(AISignInTest, EscapeOrCancelClosesTheSheetAndKeepsTheEarlierSession)
{
    const AISession earlier{{{QStringLiteral("sessionKey"), QStringLiteral("old")}}, QStringLiteral("UA"), std::nullopt};
    // Saved before the sheet opens, so that the last comparison shows both that nothing was
    // overwritten and that nothing was erased.
    sessions.save(earlier, AIService::claude, [](std::optional<QString>) {});
    settle();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        done.clear();
        browser.calls.clear();
        open(AIService::claude);
        // The new cookie is there for the taking: if a check still ran after the close, it would
        // find it and replace the earlier session.
        browser.cookies = {cookie(QStringLiteral("sessionKey"), QStringLiteral("new"), QStringLiteral(".claude.ai"))};
        if (escape)
            QTest::keyClick(controller->window(), Qt::Key_Escape);
        else
            controller->window()->findChild<QPushButton*>(QStringLiteral("signInCancel"))->click();
        settle();
        EXPECT_EQ(done, std::vector<bool>{false});
        EXPECT_FALSE(controller->window());
        EXPECT_FALSE(browser.openedView());
        // Two more intervals pass on the clock. Zero reads show that closing stopped the checks,
        // not just hid the sheet.
        tick();
        tick();
        EXPECT_EQ(calls(readCall()), 0);
        EXPECT_EQ(stored(AIService::claude), earlier);
    }
}

TEST_F(AISignInTest, TheSpinnerTurnsUntilThePageShowsTextWhileTheChecksGoOn)
{
    open(AIService::claude);
    const BusyIndicator* spinner = controller->spinner();
    ASSERT_TRUE(spinner);
    // Four answers that do not count as text on the page: zero, a string, a fraction, and a good
    // number from a script that fails. Each tick still reads the cookies, so the reads reach four
    // while the spinner turns.
    browser.answers[AISignInWindowController::textLengthScript] = 0;
    tick();
    browser.answers[AISignInWindowController::textLengthScript] = QStringLiteral("12");
    tick();
    browser.answers[AISignInWindowController::textLengthScript] = 2.5;
    tick();
    browser.answers[AISignInWindowController::textLengthScript] = 12;
    browser.failingScripts.insert(AISignInWindowController::textLengthScript);
    tick();
    EXPECT_TRUE(spinner->isSpinning());
    EXPECT_FALSE(spinner->isHidden());
    EXPECT_EQ(calls(readCall()), 4);

    // The answer is still 12 from before, so with the script working again this fifth check is the
    // first to see text.
    browser.failingScripts.clear();
    tick();
    EXPECT_FALSE(spinner->isSpinning());
    EXPECT_TRUE(spinner->isHidden());
    tick();
    // The sixth check reads the cookies but does not ask for the text length again, which leaves
    // five text calls against six reads.
    EXPECT_EQ(calls(textCall()), 5);
    EXPECT_EQ(calls(readCall()), 6);
    EXPECT_TRUE(done.empty());
}

TEST_F(AISignInTest, OnlyASessionCookieOfTheServicesOwnSiteCounts)
{
    struct Case {
        const char* domain;
        bool counts;
    };
    // One dot before or after the domain is ignored and subdomains count. A name that merely ends
    // in the same letters, or that has the site as its front part, does not.
    for (const Case& c : {Case{".claude.ai", true}, Case{"claude.ai", true}, Case{"www.claude.ai.", true},
                          Case{"notclaude.ai", false}, Case{"claude.ai.example.com", false},
                          Case{"chatgpt.com", false}}) {
        SCOPED_TRACE(c.domain);
        EXPECT_EQ(AISignInWindowController::isSiteCookie(
                      cookie(QStringLiteral("sessionKey"), QStringLiteral("v"), QString::fromLatin1(c.domain)),
                      AIService::claude),
                  c.counts);
    }

    open(AIService::claude);
    // Each cookie fails for its own reason: the first has the right name on another site, the
    // second the right site but not the sign-in name.
    browser.cookies = {cookie(QStringLiteral("sessionKey"), QStringLiteral("elsewhere"), QStringLiteral("example.com")),
                       cookie(QStringLiteral("lastActiveOrg"), QStringLiteral("o"), QStringLiteral("claude.ai"))};
    tick();
    tick();
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(controller->window());

    browser.cookies.push_back(cookie(QStringLiteral("sessionKey"), QStringLiteral("mine"), QStringLiteral(".claude.ai")));
    tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 2000));
    EXPECT_EQ(done, std::vector<bool>{true});
    const std::optional<AISession> session = stored(AIService::claude);
    ASSERT_TRUE(session);
    // Other cookies of the site are kept next to the sign-in cookie. The value from example.com is
    // absent although it has the same name, so the site filter comes before the cookies are keyed
    // by name.
    const std::map<QString, QString> expected{{QStringLiteral("lastActiveOrg"), QStringLiteral("o")},
                                              {QStringLiteral("sessionKey"), QStringLiteral("mine")}};
    EXPECT_EQ(session->cookies, expected);
}

TEST_F(AISignInTest, OfTwoCookiesOfOneNameTheStoresLaterOneIsKept)
{
    // The two differ in their domain, with and without the leading dot, so a browser can hold
    // both, while the session's map has room for one value per name.
    browser.cookies = {cookie(QStringLiteral("__Secure-next-auth.session-token"), QStringLiteral("first"),
                              QStringLiteral(".chatgpt.com")),
                       cookie(QStringLiteral("__Secure-next-auth.session-token"), QStringLiteral("second"),
                              QStringLiteral("chatgpt.com"))};
    browser.answers[AISignInWindowController::userAgentScript] = QStringLiteral("Agent/1");
    open(AIService::chatgpt);
    tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 2000));
    const std::optional<AISession> session = stored(AIService::chatgpt);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->cookies.at(QStringLiteral("__Secure-next-auth.session-token")), QStringLiteral("second"));
    EXPECT_EQ(session->userAgent, QStringLiteral("Agent/1"));
}

TEST_F(AISignInTest, ASessionPresentAtOnceClosesTheSheetAfterOneSecond)
{
    browser.cookies = {cookie(QStringLiteral("sessionKey"), QStringLiteral("fast"), QStringLiteral(".claude.ai"))};
    open(AIService::claude);
    // One millisecond short of the first check: a cookie that was there from the start is not read
    // early.
    scheduler.advance(999ms);
    settle();
    EXPECT_EQ(calls(readCall()), 0);
    EXPECT_TRUE(controller->window());

    scheduler.advance(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 2000));
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_FALSE(controller->window());
    ASSERT_TRUE(stored(AIService::claude));
    EXPECT_EQ(stored(AIService::claude)->cookies.at(QStringLiteral("sessionKey")), QStringLiteral("fast"));
    // The sheet has finished, so further intervals must neither read the cookies again nor report
    // a second time.
    tick();
    tick();
    EXPECT_EQ(calls(readCall()), 1);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(AISignInTest, ClaudeAlwaysLooksUpTheOrganisationChatGPTNever)
{
    struct Case {
        AIService service;
        std::optional<QString> found;
        std::size_t lookups;
        std::optional<QString> organization;
    };
    const QString agent = QStringLiteral("Agent/2");
    // The second row shows that a failed lookup does not stop the sign-in: the session is saved
    // without an organisation. In the third an organisation is on offer, yet ChatGPT must not ask
    // for it.
    for (const Case& c : {Case{AIService::claude, QStringLiteral("org-9"), 1, QStringLiteral("org-9")},
                          Case{AIService::claude, std::nullopt, 1, std::nullopt},
                          Case{AIService::chatgpt, QStringLiteral("org-9"), 0, std::nullopt}}) {
        SCOPED_TRACE(title(c.service).toStdString());
        lookups.clear();
        done.clear();
        organization = c.found;
        browser.answers[AISignInWindowController::userAgentScript] = agent;
        browser.cookies = {cookie(AISession::signInCookie(c.service), QStringLiteral("v"),
                                  AISession::site(c.service).host())};
        open(c.service);
        tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 2000));
        ASSERT_EQ(lookups.size(), c.lookups);
        // Only the Claude rows get here, which is why the cookie name can be written out. The
        // lookup already receives the cookies and user agent, while the organisation is still
        // unset.
        if (!lookups.empty()) {
            EXPECT_EQ(lookups[0].userAgent, agent);
            EXPECT_EQ(lookups[0].cookies.at(QStringLiteral("sessionKey")), QStringLiteral("v"));
            EXPECT_EQ(lookups[0].organization, std::nullopt);
        }
        const std::optional<AISession> session = stored(c.service);
        ASSERT_TRUE(session);
        EXPECT_EQ(session->organization, c.organization);
    }
}

TEST_F(AISignInTest, AUserAgentThePageCannotTellIsStoredEmpty)
{
    struct Case {
        const char* name;
        std::function<void(FakeSignInBrowser&)> page;
    };
    // Either the script fails or it answers with something other than a string. Both end in an
    // empty user agent and a completed sign-in.
    const Case cases[] = {
        {"failing", [](FakeSignInBrowser& b) { b.failingScripts.insert(AISignInWindowController::userAgentScript); }},
        {"a number", [](FakeSignInBrowser& b) { b.answers[AISignInWindowController::userAgentScript] = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        done.clear();
        // Clears what the last case set up, so that the number is tested with a script that works.
        browser.answers.clear();
        browser.failingScripts.clear();
        c.page(browser);
        browser.cookies = {cookie(QStringLiteral("sessionKey"), QStringLiteral("v"), QStringLiteral("claude.ai"))};
        open(AIService::claude);
        tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !done.empty(); }, 2000));
        ASSERT_TRUE(stored(AIService::claude));
        EXPECT_EQ(stored(AIService::claude)->userAgent, QString());
    }
}

// The app's lookup asks the Claude site as the fresh session, with no renewal.
TEST_F(AISignInTest, TheUsageReadersLookupAsksTheClaudeSiteAsTheNewSession)
{
    LocalHttpServer server;
    LoopbackNetwork network{server};
    server.route("/api/organizations", {200, {}, R"([{"uuid":"org-42"},{"uuid":"org-43"}])"});
    const auto lookup = AISignInWindowController::usageReaderLookup(network, sessions);
    // The outer optional tells whether the callback has run, the inner one whether an organisation
    // was found.
    std::optional<std::optional<QString>> answer;
    lookup(AISession{{{QStringLiteral("sessionKey"), QStringLiteral("sk-new")}}, QStringLiteral("Agent/3"), std::nullopt},
           [&](std::optional<QString> organization) { answer = organization; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    // The server lists two organisations and the first one is taken.
    EXPECT_EQ(*answer, QStringLiteral("org-42"));
    ASSERT_EQ(network.askedFor.size(), 1);
    // The network records the address that was asked for, while the reply comes from the local
    // server. This is how the test sees the real site's URL without contacting it.
    EXPECT_EQ(network.askedFor[0], QUrl(QStringLiteral("https://claude.ai/api/organizations")));
    // Nothing was saved in the session store here, so the cookie and user agent can only come from
    // the session passed to the lookup.
    EXPECT_EQ(server.requests.back().header("Cookie"), "sessionKey=sk-new");
    EXPECT_EQ(server.requests.back().header("User-Agent"), "Agent/3");
}

// A check that saw the cookie before the user cancelled stores nothing after.
TEST_F(AISignInTest, ACheckFinishingAfterTheUserCancelledSavesNothing)
{
    holdLookups = true;
    browser.cookies = {cookie(QStringLiteral("sessionKey"), QStringLiteral("late"), QStringLiteral(".claude.ai"))};
    open(AIService::claude);
    tick();
    // Makes sure the check is really waiting in the lookup; otherwise the cancel below would test
    // an idle sheet.
    ASSERT_EQ(heldLookups.size(), 1u);
    controller->cancel();
    // The answer arrives after the cancel, through a callback the controller gave out earlier.
    heldLookups[0](QStringLiteral("org-1"));
    settle();
    // A short wait in real time, beyond the event rounds of settle(), so that a late write would
    // have time to show up.
    QTest::qWait(20);
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_EQ(stored(AIService::claude), std::nullopt);
    EXPECT_FALSE(keychain.calls.join(u' ').contains(QStringLiteral("write")));
}

TEST_F(AISignInTest, WithoutABrowserEngineTheSignInEndsAtOnceUnsaved)
{
    browser.available = false;
    open(AIService::claude);
    // Checked without a tick or settle(): the refusal is reported before show() returns, and no
    // check is left waiting on the scheduler.
    EXPECT_EQ(done, std::vector<bool>{false});
    EXPECT_FALSE(controller->window());
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// Rendered for a person to look at, in both appearances, with a stand-in page.
TEST_F(AISignInTest, TheSheetRendersItsTitleRowOverThePage)
{
    open(AIService::claude, 600);
    QWidget* page = browser.openedView()->widget();
    page->setAutoFillBackground(true);
    // On screen the window paints its own background; the render starts transparent.
    controller->window()->setAutoFillBackground(true);
    for (const bool dark : {false, true}) {
        QPalette palette = appearancePalette(controller->window()->palette(), dark);
        controller->window()->setPalette(palette);
        // The page gets a window colour of its own, set after the sheet has taken its palette, so
        // that the two areas can be told apart in the picture.
        palette.setColor(QPalette::Window, dark ? QColor(0x30, 0x30, 0x34) : QColor(0xfa, 0xf7, 0xf0));
        page->setPalette(palette);
        const QImage image = ViewRender::widget(*controller->window(), controller->window()->size());
        ViewRender::savePng(image, dark ? QStringLiteral("ai-sign-in-dark") : QStringLiteral("ai-sign-in-light"));
        const QRect titleRow = controller->window()->findChild<QWidget*>(QStringLiteral("signInTitleRow"))->geometry();
        EXPECT_EQ(titleRow.top(), 0);
        // QRect::bottom() is the last row inside the rectangle: a title row 40 pixels high has
        // bottom 39, and the page begins at 40.
        EXPECT_EQ(page->geometry().top(), titleRow.bottom() + 1);
        EXPECT_EQ(page->width(), 520);
        EXPECT_GT(ViewRender::coveredPixels(image, titleRow, 0), 0);
    }
}

} // namespace
