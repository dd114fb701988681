/*
 * Drives InsertionService against fake apps, accessibility, clipboard and keys, with a scheduler
 * whose clock moves when a test tells it to. An operation starts with insert() or type(), may wait
 * on that scheduler, and reports through the completion of an Inserted; the test then compares the
 * recorded presses and writes. An insertion tries accessibility first, then borrows the clipboard
 * for a paste key, and types the text where the clipboard cannot be borrowed. The fakes are shared
 * by the rows of a table, so a loop has to reset whatever the row before it recorded or switched.
 */
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/ClipboardClaim.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "Platform/Fakes/FakeHotKeys.h"
#include "tests/Support/FakeTextDevices.h"
#include "tests/Support/ManualScheduler.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Press = FakeKeySender::Press;
using Modifier = KeySender::Modifier;

// The third value is the process id and the fourth the window; 42 and 7 come back in the
// activation request that the service sends for this app.
const RunningApp insertEditor{QStringLiteral("Editor"), QStringLiteral("Editor"), 42, 7};
const RunningApp insertBrowser{QStringLiteral("Browser"), QStringLiteral("Browser"), 77, 9};
// Holds the same four values as insertEditor, so the target counts as being in front while
// insertEditor is; insertBrowser differs in all four.
const TargetApp target{QStringLiteral("Editor"), QStringLiteral("Editor"), 42, 7};

// Set before an operation and compared with afterwards, to see that the user's clipboard was given
// back.
QList<ClipboardItem> insertUsersClipboard()
{
    return {{{QStringLiteral("text/plain"), "what the user copied"}}};
}

// The item a paste of the text puts on the clipboard for a moment.
ClipboardItem pastedItem(const QByteArray& text)
{
    // Compared as a whole with what the service wrote, so the order of the types and the empty
    // values count as much as the text. Clipboard managers that honour these marks keep such an
    // entry out of their history.
    return {
        {QStringLiteral("text/plain"), text},
        {QStringLiteral("org.nspasteboard.TransientType"), QByteArray()},
        {QStringLiteral("org.nspasteboard.ConcealedType"), QByteArray()},
        {QStringLiteral("x-kde-passwordManagerHint"), QByteArray("secret")},
    };
}

// Leaves the text empty, where character() leaves the keysym at 0. A test can thus tell the Return
// key from a line break that was sent as text.
Press key(quint32 keysym, Modifier modifier = Modifier::none)
{
    return {keysym, modifier, {}};
}

// Takes a string and not a single QChar because one press may carry several code points, such as
// an e with a combining accent.
Press character(const QString& text)
{
    return {0, Modifier::none, text};
}

// The outcome of one operation: whether it finished, and with what.
struct Inserted {
    // Kept apart from the error because success is reported as an empty error: without this flag,
    // an operation that never ended would look like one that succeeded.
    bool finished = false;
    std::optional<InsertionError> error;

    // The callback holds a pointer to this object, which therefore has to stay in place until the
    // last scheduled step that may report has run. A second report fails the test instead of
    // quietly replacing the first result.
    InsertionService::Completion completion()
    {
        return [this](std::optional<InsertionError> result) {
            EXPECT_FALSE(finished) << "finished twice";
            finished = true;
            error = result;
        };
    }
};

// The fakes come from a base class, so they are constructed before the members below that are
// handed them, and destroyed after them.
class InsertionServiceTest : public ::testing::Test, protected FakeTextDevices {
protected:
    // With the target already in front an operation needs no activation; a test about switching
    // apps replaces this value first.
    InsertionServiceTest() { frontApp.front = insertEditor; }

    // Runs on the fixture's scheduler, whose requested delays and waiting steps carry over from
    // one service to the next. Tables that compare delays use a ManualScheduler of their own. The
    // PRIMARY clipboard and the keyboard are left out here.
    std::unique_ptr<InsertionService> makeService(bool canUseAccessibilityAPI = true)
    {
        return std::make_unique<InsertionService>(
            permissions, activeApp, canUseAccessibilityAPI,
            InsertionService::Desktop{accessibility, clipboard, keys, scheduler});
    }

    // Puts an app of the given window class in front and returns it as the
    // target; its app id is a desktop entry's, which never names a terminal.
    TargetApp targetInFront(const char* windowClass)
    {
        // Process 42 and window 7 stay as they are, and the front app and the returned target get
        // the same class and app id, so the two still match and no activation is needed. "XTerm",
        // for example, gives the app id org.example.XTerm.
        RunningApp front = insertEditor;
        front.windowClass = QString::fromUtf8(windowClass);
        front.appID = QStringLiteral("org.example.") + *front.windowClass;
        frontApp.front = front;
        TargetApp into = target;
        into.bundleID = front.appID;
        into.windowClass = front.windowClass;
        return into;
    }

    // Types the text into the target to its end, recorded afresh, with the
    // user's clipboard in place before.
    Inserted typeAfresh(const QString& text, const TargetApp& into, bool accessibilityAccepts)
    {
        accessibility.accepts = accessibilityAccepts;
        accessibility.written.clear();
        keys.presses.clear();
        clipboard.contents = insertUsersClipboard();
        clipboard.writes.clear();
        // Holds the steps of this operation alone, so runAll() brings it to its end, with the
        // pauses between characters and the wait after a paste, before the outcome is returned.
        ManualScheduler localScheduler;
        InsertionService service(permissions, activeApp, true, {accessibility, clipboard, keys, localScheduler});
        Inserted outcome;
        service.type(text, into, outcome.completion());
        localScheduler.runAll();
        return outcome;
    }

    // Covers keys, clipboard, accessibility and the activation of the target. It looks at
    // everything recorded so far, so it holds just in a test where nothing has been sent before.
    void expectNothingSent() const
    {
        EXPECT_TRUE(keys.presses.empty());
        EXPECT_TRUE(clipboard.writes.empty());
        EXPECT_TRUE(accessibility.written.isEmpty());
        EXPECT_TRUE(activator.requests.empty());
    }

    ManualScheduler scheduler;
    // Reads the front app through the fake, so a test imitates the user switching windows by
    // assigning frontApp.front.
    ActiveApplicationService activeApp{frontApp, activator};
    PermissionsManager permissions{true, trust, secureInput};
};

TEST_F(InsertionServiceTest, ChecksThePreconditionsInOrderBeforeTouchingAnything)
{
    struct Case {
        bool canUseAccessibilityAPI;
        bool trusted;
        bool secureInput;
        InsertionError expected;
    };
    // Rows in which several conditions fail fix the order. In the first and third, secure input is
    // active too, yet permissionDenied wins; the last row, with access both possible and trusted,
    // is the one that gets as far as secureInputActive.
    const Case cases[] = {
        {false, true, true, InsertionError::permissionDenied},
        {false, false, false, InsertionError::permissionDenied},
        {true, false, true, InsertionError::permissionDenied},
        {true, true, true, InsertionError::secureInputActive},
    };
    frontApp.front = insertBrowser; // the target is away, so a reactivation would show
    for (const Case& c : cases) {
        for (const bool typing : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << (typing ? " type" : " insert"));
            trust.trusted = c.trusted;
            secureInput.active = c.secureInput;
            auto service = makeService(c.canUseAccessibilityAPI);
            Inserted outcome;
            if (typing)
                service->type(QStringLiteral("hello"), target, outcome.completion());
            else
                service->insert(QStringLiteral("hello"), target, outcome.completion());
            // The scheduler has not moved since the call, so the refusal has to be reported before
            // type() or insert() returns.
            EXPECT_TRUE(outcome.finished);
            EXPECT_EQ(outcome.error, c.expected);
            expectNothingSent();
        }
    }
}

TEST_F(InsertionServiceTest, InsertsThroughAccessibilityWithoutWaitingWhenTheTargetIsInFront)
{
    clipboard.contents = {{{QStringLiteral("text/plain"), "mine"}}};
    auto service = makeService();
    Inserted outcome;
    service->insert(QStringLiteral("Hello"), target, outcome.completion());

    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(accessibility.written, QStringList{QStringLiteral("Hello")});
    EXPECT_TRUE(activator.requests.empty());
    // No delay was ever asked for, which shows that the text went out within insert() itself and
    // not in a later step.
    EXPECT_TRUE(scheduler.requestedDelays().empty());
    EXPECT_TRUE(clipboard.writes.empty());
    EXPECT_TRUE(keys.presses.empty());
}

TEST_F(InsertionServiceTest, BringsTheTargetBackAndWaitsBeforeInserting)
{
    frontApp.front = insertBrowser;
    // The editor comes to the front as soon as it is asked for, yet the service has to wait its
    // full 120 ms: nothing may be written at 119 ms, and one more millisecond completes the
    // insertion.
    activator.onActivate = [this](const FakeAppActivator::Request&) { frontApp.front = insertEditor; };
    auto service = makeService();
    Inserted outcome;
    service->insert(QStringLiteral("Hello"), target, outcome.completion());

    EXPECT_EQ(activator.requests, (std::vector<FakeAppActivator::Request>{{42, 7}}));
    scheduler.advance(119ms);
    EXPECT_FALSE(outcome.finished);
    EXPECT_TRUE(accessibility.written.isEmpty());
    scheduler.advance(1ms);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(accessibility.written, QStringList{QStringLiteral("Hello")});
    EXPECT_EQ(scheduler.requestedDelays(), (std::vector<std::chrono::milliseconds>{120ms}));
}

TEST_F(InsertionServiceTest, FailsWithTargetChangedWhenTheTargetCannotBeBroughtBack)
{
    struct Case {
        const char* name;
        bool activationAccepted;
        // The delays the service should ask for: none when the activation is refused outright, and
        // one of 120 ms when it was accepted and the front app has to be looked at again.
        std::vector<std::chrono::milliseconds> waits;
    };
    const Case cases[] = {
        {"activation refused", false, {}},
        {"accepted but another window stays in front", true, {120ms}},
    };
    // No onActivate is set in this test, so the browser stays in front even in the row where the
    // activation is accepted.
    frontApp.front = insertBrowser;
    for (const Case& c : cases) {
        for (const bool typing : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (typing ? " type" : " insert"));
            ManualScheduler localScheduler;
            activator.accepts = c.activationAccepted;
            // The four runs share one activator, and each of them expects exactly one request.
            activator.requests.clear();
            InsertionService service(permissions, activeApp, true,
                                     {accessibility, clipboard, keys, localScheduler});
            Inserted outcome;
            if (typing)
                service.type(QStringLiteral("hi"), target, outcome.completion());
            else
                service.insert(QStringLiteral("hi"), target, outcome.completion());
            localScheduler.runAll();
            EXPECT_TRUE(outcome.finished);
            EXPECT_EQ(outcome.error, InsertionError::targetChanged);
            EXPECT_EQ(localScheduler.requestedDelays(), c.waits);
            EXPECT_EQ(activator.requests.size(), 1u);
            EXPECT_TRUE(keys.presses.empty());
            EXPECT_TRUE(clipboard.writes.empty());
            EXPECT_TRUE(accessibility.written.isEmpty());
        }
    }
}

// Where the ring's window took the keyboard for its keys, nothing goes out
// until the keyboard has left it for the target: keys sent before would land
// in the ring. The user is told when it stays.
TEST_F(InsertionServiceTest, WaitsForTheKeyboardToLeaveOurOwnWindowForTheTarget)
{
    // Carries the process id of the running test, which makes this a window of the same program
    // that does the inserting.
    const RunningApp ownWindow{QStringLiteral("com.orvalin.Orvalin"), QStringLiteral("Orvalin"),
                               qint32(QCoreApplication::applicationPid()), 3};
    struct Case {
        const char* name;
        // How long our window keeps the keyboard before the change. The service has to be waiting
        // still after 1400 ms, and the last row shows that it gives up at some later point.
        std::chrono::milliseconds stillOurs;
        std::optional<RunningApp> then;
        std::optional<InsertionError> error;
    };
    // Where the keyboard goes decides the error: to the target, none; to a third app,
    // targetChanged; nowhere, keyboardNotBack, whose message tells the user to click into the app
    // first.
    const Case cases[] = {
        {"the target gets it back late", 1400ms, insertEditor, std::nullopt},
        {"another app gets it", 400ms, insertBrowser, InsertionError::targetChanged},
        {"it stays with us", 1400ms, ownWindow, InsertionError::keyboardNotBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualScheduler localScheduler;
        frontApp.front = ownWindow;
        accessibility.written.clear();
        InsertionService service(permissions, activeApp, true, {accessibility, clipboard, keys, localScheduler});
        Inserted outcome;
        service.insert(QStringLiteral("Hello"), target, outcome.completion());
        localScheduler.advance(c.stillOurs);
        EXPECT_FALSE(outcome.finished);
        EXPECT_TRUE(accessibility.written.isEmpty()) << "sent while our window had the keyboard";
        frontApp.front = c.then;
        localScheduler.runAll();
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, c.error);
        // A success leaves a written text and both failures leave none, so this one comparison
        // serves all three rows.
        EXPECT_EQ(accessibility.written.isEmpty(), c.error.has_value());
    }
    frontApp.front = insertEditor;
}

TEST_F(InsertionServiceTest, PastesAndGivesTheClipboardBackTypeForTypeWhenAccessibilityCannotWrite)
{
    // Two items, one of them with two types, and bytes with a zero among them: a restore that kept
    // just the plain text or the first item would fail the last comparison. The explicit length of
    // 6 keeps the zero and the byte after it, where a plain C string would end.
    const QList<ClipboardItem> users = {
        {{QStringLiteral("text/plain"), "first"}, {QStringLiteral("text/html"), "<b>first</b>"}},
        {{QStringLiteral("image/png"), QByteArray("\x89PNG\0\1", 6)}},
    };
    struct Case {
        const char* name;
        bool focused;
        bool secure;
        bool accepts;
        QList<ClipboardItem> before;
    };
    // Accessibility is ruled out in a different way in each of the first three rows. The password
    // field has a focus and would accept the write, so its secure flag alone has to turn the
    // service to the clipboard.
    const Case cases[] = {
        {"no focused element", false, false, true, users},
        {"password field", true, true, true, users},
        {"write refused", true, false, false, users},
        {"empty clipboard stays empty", false, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        accessibility.focused = c.focused;
        accessibility.secure = c.secure;
        accessibility.accepts = c.accepts;
        accessibility.written.clear();
        clipboard.contents = c.before;
        clipboard.writes.clear();
        keys.presses.clear();
        ManualScheduler localScheduler;
        InsertionService service(permissions, activeApp, true,
                                 {accessibility, clipboard, keys, localScheduler});
        Inserted outcome;
        service.insert(QStringLiteral("Grüße\n✓"), target, outcome.completion());

        // The fake records a write even when it refuses it, so an empty record can be demanded for
        // the password field but not for the refused write.
        if (c.secure) {
            EXPECT_TRUE(accessibility.written.isEmpty());
        }
        const ClipboardItem transient = pastedItem(QStringLiteral("Grüße\n✓").toUtf8());
        // Ends the test here if nothing was written, because the next line indexes the list.
        ASSERT_EQ(clipboard.writes.size(), 1u);
        EXPECT_EQ(clipboard.writes[0], QList<ClipboardItem>{transient});
        EXPECT_EQ(keys.presses, std::vector<Press>{key(SyntheticEvents::keyV, Modifier::control)});

        // The borrowed clipboard is held for 250 ms. At 249 ms the pasted item is still there and
        // nothing has been reported; the next millisecond brings the second write, which puts the
        // user's items back, and the completion.
        localScheduler.advance(249ms);
        EXPECT_FALSE(outcome.finished);
        EXPECT_EQ(clipboard.contents, QList<ClipboardItem>{transient});
        localScheduler.advance(1ms);
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, std::nullopt);
        ASSERT_EQ(clipboard.writes.size(), 2u);
        EXPECT_EQ(clipboard.contents, c.before);
    }
}

// Xfce's terminal fetches the text once to look at it and once to paste it,
// or takes the clipboard over to paste from its own copy. A loaded target may
// begin its fetch just before the bound and finish it well after.
TEST_F(InsertionServiceTest, KeepsThePastedTextUntilTheTargetTookIt)
{
    const QList<ClipboardItem> users = {{{QStringLiteral("text/plain"), "mine"}}};
    accessibility.focused = false;
    struct Step {
        // Counted from the call of insert(), since the steps are scheduled before the clock has
        // moved.
        std::chrono::milliseconds at;
        // A fetch ends with `fetch` (the text taken) or `abandon`.
        enum { fetch, takeOver, beginFetch, abandon } what;
    };
    struct Case {
        const char* name;
        const char* windowClass;
        std::vector<Step> steps;
        // The expected times lie on a grid of 50 ms: a fetch at 420 ms is noticed at 450 ms, one
        // at 620 ms at 650 ms. A fetch at 100 ms still waits for the end of the 250 ms paste
        // window.
        std::chrono::milliseconds restoredAt;
    };
    // One fetch is enough for the editor, but the terminal has to fetch twice or take the
    // clipboard over. With a single look at 100 ms it has not pasted yet, so the text stays until
    // the bound of 2000 ms, just as when nobody fetches at all.
    const Case cases[] = {
        {"fetched within the paste window", "Editor", {{100ms, Step::fetch}}, 250ms},
        {"fetched late", "Editor", {{420ms, Step::fetch}}, 450ms},
        {"never fetched", "Editor", {}, 2000ms},
        {"a terminal's look and its paste", "Xfce4-terminal", {{100ms, Step::fetch}, {620ms, Step::fetch}}, 650ms},
        {"a terminal that took the clipboard over", "Xfce4-terminal",
         {{100ms, Step::fetch}, {720ms, Step::takeOver}}, 750ms},
        {"a terminal that only looked", "Xfce4-terminal", {{100ms, Step::fetch}}, 2000ms},
        {"a fetch begun before the bound and ended after it", "Editor",
         {{1950ms, Step::beginFetch}, {3120ms, Step::fetch}}, 3150ms},
        {"a fetch begun and given up after the bound", "Editor",
         {{1950ms, Step::beginFetch}, {2420ms, Step::abandon}}, 2450ms},
        {"a fetch begun that stalls", "Editor", {{1950ms, Step::beginFetch}}, InsertionService::pasteFetchingBound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TargetApp into = targetInFront(c.windowClass);
        clipboard.contents = users;
        // Zero stands for a text that nobody has taken yet; a count left by the row before would
        // pass for a fetch and end the wait too early.
        clipboard.textFetches = 0;
        clipboard.textBeingFetched = false;
        ManualScheduler localScheduler;
        InsertionService service(permissions, activeApp, true,
                                 {accessibility, clipboard, keys, localScheduler});
        Inserted outcome;
        service.insert(QStringLiteral("Hello"), into, outcome.completion());
        for (const Step& step : c.steps) {
            // The steps share the scheduler with the service's own checks, so both run in the
            // order of their times once the clock advances. Each step is copied into its callback,
            // which runs after this loop is over.
            localScheduler.after(step.at, [&, step] {
                switch (step.what) {
                case Step::fetch:
                    ++clipboard.textFetches;
                    clipboard.textBeingFetched = false;
                    break;
                case Step::takeOver:
                    // The clipboard now holds the terminal's own copy. The user's contents still
                    // have to come back, at the first check after 720 ms, which is at 750 ms.
                    clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), "Hello"}}});
                    break;
                case Step::beginFetch:
                    // While this flag is set, the bound of 2000 ms does not end the wait. A fetch
                    // begun at 1950 ms and given up at 2420 ms holds the text until 2450 ms; one
                    // that stalls holds it until pasteFetchingBound.
                    clipboard.textBeingFetched = true;
                    break;
                case Step::abandon:
                    clipboard.textBeingFetched = false;
                    break;
                }
            });
        }

        // Checked on both sides of the expected time, so a restore that comes a millisecond early
        // fails as well as one that comes late.
        localScheduler.advance(c.restoredAt - 1ms);
        EXPECT_FALSE(outcome.finished);
        EXPECT_NE(clipboard.contents, users);
        localScheduler.advance(1ms);
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(clipboard.contents, users);
    }
    clipboard.textFetches = 1;
    clipboard.textBeingFetched = false;
}

// A terminal that asks before pasting several lines pastes only when the user
// says so, long after the paste window.
TEST_F(InsertionServiceTest, KeepsThePastedTextWhileTheTargetAsksAboutIt)
{
    const QList<ClipboardItem> users = {{{QStringLiteral("text/plain"), "mine"}}};
    accessibility.focused = false;
    struct Case {
        const char* name;
        // When the question goes away, and whether the terminal then took the
        // clipboard over to paste; never when absent.
        std::optional<std::chrono::milliseconds> answeredAt;
        bool pasted;
        std::chrono::milliseconds restoredAt;
    };
    // A paste the user agreed to ends the wait at the first check after the answer, at 10,000 ms.
    // A cancelled one gets another 250 ms in which the target could still take the text, hence
    // 10,250 ms. A question left open is cut off at 120,000 ms.
    const Case cases[] = {
        {"pasted when the user agreed", 10'000ms, true, 10'000ms},
        {"cancelled", 10'000ms, false, 10'250ms},
        {"left open", std::nullopt, false, 120'000ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TargetApp into = targetInFront("Xfce4-terminal");
        // A second window of the same app, numbered 8, whose dialogOf names the terminal's window
        // 7. That link sets it apart from a window the user merely switched to.
        RunningApp question = *frontApp.front;
        question.window = 8;
        question.dialogOf = into.window;
        const RunningApp terminal = *frontApp.front;
        clipboard.contents = users;
        clipboard.textFetches = 0;
        ManualScheduler localScheduler;
        InsertionService service(permissions, activeApp, true,
                                 {accessibility, clipboard, keys, localScheduler});
        Inserted outcome;
        service.insert(QStringLiteral("make\nmake install\n"), into, outcome.completion());
        // The terminal's look at the text, which does not count as its paste: one fetch keeps this
        // window class waiting.
        localScheduler.after(100ms, [&] { ++clipboard.textFetches; });
        // The question appears after the look and before the 250 ms are over, so it is already in
        // front at the earliest moment the clipboard could be given back.
        localScheduler.after(180ms, [&] { frontApp.front = question; });
        if (c.answeredAt) {
            // The answer comes 10 ms ahead of the round time, at 9990 ms, so that the check at
            // 10,000 ms already finds the question gone.
            localScheduler.after(*c.answeredAt - 10ms, [&] {
                if (c.pasted)
                    clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), "make"}}});
                frontApp.front = terminal;
            });
        }

        localScheduler.advance(c.restoredAt - 1ms);
        EXPECT_FALSE(outcome.finished);
        EXPECT_NE(clipboard.contents, users);
        localScheduler.advance(1ms);
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(clipboard.contents, users);
        frontApp.front = terminal;
    }
    clipboard.textFetches = 1;
}

TEST_F(InsertionServiceTest, TypesCharacterByCharacterWithReturnForLineBreaks)
{
    // Three emoji joined by two zero-width joiners: eight UTF-16 units that the user sees as one
    // character. Splitting them would type three separate people, so they have to go out in a
    // single press.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    struct Case {
        QString text;
        std::vector<Press> expected;
    };
    // A CR LF pair and a lone LF each give one Return, while a CR with no LF after it is sent as a
    // character. The empty text is a success without any press.
    const Case cases[] = {
        {QStringLiteral("a\r\nb"), {character("a"), key(SyntheticEvents::keyReturn), character("b")}},
        {QStringLiteral("a\r\nb\nc"),
         {character("a"), key(SyntheticEvents::keyReturn), character("b"),
          key(SyntheticEvents::keyReturn), character("c")}},
        {QStringLiteral("x\ry"), {character("x"), character("\r"), character("y")}},
        {family + QStringLiteral("e\u0301"), {character(family), character(QStringLiteral("e\u0301"))}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        keys.presses.clear();
        ManualScheduler localScheduler;
        InsertionService service(permissions, activeApp, true,
                                 {accessibility, clipboard, keys, localScheduler});
        Inserted outcome;
        service.type(c.text, target, outcome.completion());
        localScheduler.runAll();

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(keys.presses, c.expected);
        // One pause of 6 ms follows each press, the last one included: three for a, Return and b,
        // and none for the empty text.
        EXPECT_EQ(localScheduler.requestedDelays(),
                  std::vector<std::chrono::milliseconds>(c.expected.size(), 6ms));
        EXPECT_TRUE(clipboard.writes.empty());
        EXPECT_TRUE(accessibility.written.isEmpty());
    }
}

// An editor that indents each new line like the one before would add its
// indentation to the text's own.
TEST_F(InsertionServiceTest, TypesLineBreaksThatTheEditorDoesNotIndent)
{
    struct Case {
        const char* windowClass;
        bool accessibilityAccepts;
        // This field and the two after it describe what the line break alone causes; the letters
        // and spaces around it are typed in every row.
        QStringList written;
        std::vector<Press> lineBreak;
        std::vector<QList<ClipboardItem>> clipboardWrites;
    };
    // Two editors take Shift with Return and one takes Ctrl, while FeatherPad gets the line break
    // as text. In its second row accessibility refuses that text, though the attempt is recorded,
    // and a paste follows, which writes the clipboard twice: the line break, then the user's
    // contents.
    const Case cases[] = {
        {"Editor", true, {}, {key(SyntheticEvents::keyReturn)}, {}},
        {"XTerm", true, {}, {key(SyntheticEvents::keyReturn)}, {}},
        {"Gedit", true, {}, {key(SyntheticEvents::keyReturn, Modifier::shift)}, {}},
        {"mousepad", true, {}, {key(SyntheticEvents::keyReturn, Modifier::shift)}, {}},
        {"kwrite", true, {}, {key(SyntheticEvents::keyReturn, Modifier::control)}, {}},
        {"FeatherPad", true, {QStringLiteral("\n")}, {}, {}},
        {"FeatherPad", false, {QStringLiteral("\n")}, {key(SyntheticEvents::keyV, Modifier::control)},
         {{pastedItem("\n")}, insertUsersClipboard()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowClass);
        const Inserted outcome = typeAfresh(QStringLiteral("a\r\n  b"), targetInFront(c.windowClass),
                                            c.accessibilityAccepts);

        // The two spaces that indent the second line are typed one by one after the break. An
        // editor that added its own indentation would show four. Where accessibility wrote the
        // break, no press stands between the a and the first space.
        std::vector<Press> expected{character("a")};
        expected.insert(expected.end(), c.lineBreak.begin(), c.lineBreak.end());
        expected.insert(expected.end(), {character(" "), character(" "), character("b")});
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(keys.presses, expected);
        EXPECT_EQ(accessibility.written, c.written);
        EXPECT_EQ(clipboard.writes, c.clipboardWrites);
        EXPECT_EQ(clipboard.contents, insertUsersClipboard());
    }
}

// The Tab key would move the focus out of a form field; a terminal takes it.
TEST_F(InsertionServiceTest, TypesATabAsTextUnlessTheTargetIsATerminal)
{
    struct Case {
        const char* name;
        const char* windowClass;
        bool accessibilityAccepts;
        QStringList written;
        std::vector<Press> presses;
        std::vector<QList<ClipboardItem>> clipboardWrites;
    };
    // The tab alone takes another way, and the letters stay key presses. In the second row the
    // paste key stands between a and b, so the tab arrives in its place in the text. The terminal
    // gets the tab as a press like any other character.
    const Case cases[] = {
        {"written through accessibility", "Editor", true, {QStringLiteral("\t")},
         {character("a"), character("b")}, {}},
        {"pasted when accessibility cannot write", "Editor", false, {QStringLiteral("\t")},
         {character("a"), key(SyntheticEvents::keyV, Modifier::control), character("b")},
         {{pastedItem("\t")}, insertUsersClipboard()}},
        {"the key in a terminal", "XTerm", true, {}, {character("a"), character("\t"), character("b")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Inserted outcome = typeAfresh(QStringLiteral("a\tb"), targetInFront(c.windowClass),
                                            c.accessibilityAccepts);

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(accessibility.written, c.written);
        EXPECT_EQ(keys.presses, c.presses);
        EXPECT_EQ(clipboard.writes, c.clipboardWrites);
        EXPECT_EQ(clipboard.contents, insertUsersClipboard());
    }
}

// Ctrl+V types a control character in a terminal. xterm and urxvt paste
// PRIMARY from the keyboard, so the text goes there too and PRIMARY is given
// back once the terminal fetched it.
TEST_F(InsertionServiceTest, PastesWithTheKeyTheTargetTakes)
{
    const QList<ClipboardItem> usersPrimary = {{{QStringLiteral("text/plain"), "selected with the mouse"}}};
    struct Case {
        const char* windowClass;
        Press paste;
        bool throughPrimary;
    };
    // The case of the class name does not matter for xterm: it is written "xterm" here and "XTerm"
    // in the tests above, and counts as a terminal in both.
    const Case cases[] = {
        {"Editor", key(SyntheticEvents::keyV, Modifier::control), false},
        {"Gnome-terminal", key(SyntheticEvents::keyV, Modifier::controlShift), false},
        {"kitty", key(SyntheticEvents::keyV, Modifier::controlShift), false},
        {"xterm", key(SyntheticEvents::keyInsert, Modifier::shift), true},
        {"URxvt", key(SyntheticEvents::keyInsert, Modifier::shift), true},
    };
    accessibility.focused = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowClass);
        const TargetApp into = targetInFront(c.windowClass);
        keys.presses.clear();
        clipboard.contents = insertUsersClipboard();
        clipboard.writes.clear();
        // New for each row, so its list of writes starts empty, and declared ahead of the service
        // that is given its address, so it is destroyed later.
        FakeClipboard primary;
        primary.contents = usersPrimary;
        // Only the selection the key pastes from is fetched.
        clipboard.textFetches = c.throughPrimary ? 0 : 1;
        primary.textFetches = c.throughPrimary ? 1 : 0;
        ManualScheduler localScheduler;
        InsertionService service(permissions, activeApp, true,
                                 {accessibility, clipboard, keys, localScheduler, &primary});
        Inserted outcome;
        service.insert(QStringLiteral("ls -l"), into, outcome.completion());

        EXPECT_EQ(keys.presses, std::vector<Press>{c.paste});
        // Looked at before the clock moves, while the text is still lent out: the write that gives
        // PRIMARY back has not come yet. For the other targets the mouse selection must not have
        // been touched at all.
        EXPECT_EQ(primary.writes.size(), c.throughPrimary ? 1u : 0u);
        EXPECT_EQ(primary.plainText(), c.throughPrimary ? std::optional(QStringLiteral("ls -l"))
                                                        : std::optional(QStringLiteral("selected with the mouse")));
        localScheduler.advance(250ms);
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(clipboard.contents, insertUsersClipboard());
        // Holds for all five rows: PRIMARY was either left alone or restored within the same 250
        // ms as the clipboard.
        EXPECT_EQ(primary.contents, usersPrimary);
    }
    clipboard.textFetches = 1;
}

// A clipboard whose owner failed to give one of its types would come back
// with less than it held, or empty: it is left alone and the text typed.
TEST_F(InsertionServiceTest, TypesInsteadOfBorrowingAClipboardThatCouldNotBeReadWhole)
{
    struct Case {
        const char* name;
        bool typing;
        const char* windowClass;
        QString text;
        bool clipboardWhole;
        bool primaryWhole;
        std::vector<Press> presses;
    };
    // Each row spoils the selection that its paste would depend on: PRIMARY for xterm, whose
    // clipboard reads whole, and the clipboard for the others. The last two rows show what typing
    // falls back to, a tab as a plain character and a line break as an ordinary Return.
    const Case cases[] = {
        {"a paste into an editor", false, "Editor", QStringLiteral("a\nß"), false, true,
         {character("a"), key(SyntheticEvents::keyReturn), character("ß")}},
        {"a paste into a terminal that pastes PRIMARY", false, "xterm", QStringLiteral("ls"), true, false,
         {character("l"), character("s")}},
        {"a tab typed into a form", true, "Editor", QStringLiteral("a\tb"), false, true,
         {character("a"), character("\t"), character("b")}},
        {"a line break typed into an editor that indents it", true, "FeatherPad", QStringLiteral("a\nb"), false,
         true, {character("a"), key(SyntheticEvents::keyReturn), character("b")}},
    };
    // Without a focused element accessibility is out of the question, which leaves a choice
    // between borrowing the clipboard and typing.
    accessibility.focused = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TargetApp into = targetInFront(c.windowClass);
        keys.presses.clear();
        clipboard.contents = insertUsersClipboard();
        clipboard.writes.clear();
        clipboard.readsWhole = c.clipboardWhole;
        FakeClipboard primary;
        primary.contents = {{{QStringLiteral("text/plain"), "selected with the mouse"}}};
        primary.readsWhole = c.primaryWhole;
        ManualScheduler localScheduler;
        InsertionService service(permissions, activeApp, true,
                                 {accessibility, clipboard, keys, localScheduler, &primary});
        Inserted outcome;
        if (c.typing)
            service.type(c.text, into, outcome.completion());
        else
            service.insert(c.text, into, outcome.completion());
        localScheduler.runAll();

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(keys.presses, c.presses);
        // Not even a restoring write is allowed, since it would replace the clipboard with the
        // incomplete copy.
        EXPECT_TRUE(clipboard.writes.empty());
        EXPECT_TRUE(primary.writes.empty());
    }
    clipboard.readsWhole = true;
}

// The paste key would put in what the clipboard held before, a password
// perhaps: a clipboard that never took the text, or never handed it on to
// the other programs, is typed past instead.
TEST_F(InsertionServiceTest, NeverPastesFromAClipboardThatDidNotTakeTheText)
{
    // In the first row the contents stay the user's. In the second they do change, but the other
    // programs would still paste what was there before.
    const struct {
        const char* name;
        bool ignoresWrites;
        bool reachesEveryProgram;
    } cases[] = {
        {"the desktop ignores the write", true, true},
        {"the write took but never reached the other programs", false, false},
    };
    accessibility.focused = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keys.presses.clear();
        clipboard.contents = insertUsersClipboard();
        clipboard.ignoresWrites = c.ignoresWrites;
        clipboard.replaceReachedEveryProgram = c.reachesEveryProgram;
        auto service = makeService();
        Inserted outcome;
        service->insert(QStringLiteral("hi"), target, outcome.completion());
        // Runs through any wait for the clipboard to take the text as well as the pauses of the
        // typing that follows.
        scheduler.runAll();
        clipboard.ignoresWrites = false;
        clipboard.replaceReachedEveryProgram = true;

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(keys.presses, (std::vector<Press>{character("h"), character("i")}));
        // In the second row the write had succeeded, so the service has to put the user's contents
        // back although no paste took place.
        EXPECT_EQ(clipboard.contents, insertUsersClipboard());
    }
}

// GNOME hands the text to its Wayland programs a moment after our X11 claim
// took: the paste key waits for that, and goes once it happened.
TEST_F(InsertionServiceTest, PastesOnceTheTextReachedEveryProgram)
{
    accessibility.focused = false;
    clipboard.contents = insertUsersClipboard();
    clipboard.replaceReachedEveryProgram = false;
    auto service = makeService();
    Inserted outcome;
    service->insert(QStringLiteral("hi"), target, outcome.completion());
    // Half of the bound is too early for giving up, so the absence of presses means that the
    // service is still waiting. Once the bound had passed it would type h and i instead.
    scheduler.advance(ClipboardClaim::bound / 2);
    EXPECT_TRUE(keys.presses.empty());

    clipboard.replaceReachedEveryProgram = true;
    // The clipboard is looked at again within one such interval, and the look that finds the text
    // handed on sends the paste key.
    scheduler.advance(ClipboardClaim::check);
    EXPECT_EQ(keys.presses, std::vector<Press>{key(SyntheticEvents::keyV, Modifier::control)});
    scheduler.runAll();
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_EQ(clipboard.contents, insertUsersClipboard());
}

TEST_F(InsertionServiceTest, TypingPausesAfterEveryCharacter)
{
    auto service = makeService();
    Inserted outcome;
    service->type(QStringLiteral("abc"), target, outcome.completion());
    // The first character goes out within type() itself, before the clock moves; each 6 ms after
    // that bring one more.
    EXPECT_EQ(keys.presses.size(), 1u);
    scheduler.advance(6ms);
    EXPECT_EQ(keys.presses.size(), 2u);
    scheduler.advance(6ms);
    EXPECT_EQ(keys.presses.size(), 3u);
    // All three characters are out at 12 ms, but the pause after the last one counts too, so the
    // operation ends at 18 ms.
    EXPECT_FALSE(outcome.finished);
    scheduler.advance(6ms);
    EXPECT_TRUE(outcome.finished);
}

// Keys that go over the bus reach the desktop later: the next character
// waits for the one before, and one the desktop refused ends the typing.
TEST_F(InsertionServiceTest, EachCharacterWaitsUntilTheDesktopTookTheOneBefore)
{
    // A press now stays undelivered until the test calls deliver() with the answer of the desktop.
    keys.holdDelivery = true;
    auto service = makeService();
    Inserted outcome;
    service->type(QStringLiteral("abc"), target, outcome.completion());
    // Far longer than the pause of 6 ms, so it is the missing delivery that holds back the b.
    scheduler.advance(100ms);
    EXPECT_EQ(keys.presses, std::vector<Press>{character("a")});
    ASSERT_TRUE(keys.awaited());
    keys.deliver(true);
    scheduler.advance(6ms);
    EXPECT_EQ(keys.presses, (std::vector<Press>{character("a"), character("b")}));
    EXPECT_FALSE(outcome.finished);

    // The refused b stays in the record because it had been sent. No c may follow it in the next
    // 100 ms, and the error is failed, not stopped, which is kept for Escape.
    keys.deliver(false);
    scheduler.advance(100ms);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.error, InsertionError::failed);
    EXPECT_EQ(keys.presses, (std::vector<Press>{character("a"), character("b")}));
}

TEST_F(InsertionServiceTest, TypingStopsOnEscapeOrWhenTheFrontWindowChanges)
{
    struct Case {
        const char* name;
        std::optional<RunningApp> switchedTo; // absent: Escape is pressed instead
        InsertionError expected;
    };
    // Differs from the target in the window alone, 8 instead of 7, so a comparison of the app or
    // process would miss the switch.
    RunningApp otherWindow = insertEditor;
    otherWindow.window = 8;
    const Case cases[] = {
        {"another app", insertBrowser, InsertionError::targetChanged},
        {"another window of the same app", otherWindow, InsertionError::targetChanged},
        {"Escape held", std::nullopt, InsertionError::stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frontApp.front = insertEditor;
        keys.presses.clear();
        FakeHotKeys keyboard;
        // Acts on the second press, so a and b are already out and the service has to notice the
        // change before it sends c. The callback refers to this row's keyboard, which is why each
        // row installs its own.
        keys.afterPress = [&] {
            if (keys.presses.size() != 2)
                return;
            if (c.switchedTo)
                frontApp.front = c.switchedTo;
            else
                keyboard.keysDown.insert(InsertionService::keyEscape);
        };
        ManualScheduler localScheduler;
        // The last two values are the PRIMARY clipboard, absent here, and the keyboard on which
        // the service looks for Escape.
        InsertionService service(permissions, activeApp, true,
                                 {accessibility, clipboard, keys, localScheduler, nullptr, &keyboard});
        Inserted outcome;
        service.type(QStringLiteral("abcd"), target, outcome.completion());
        localScheduler.runAll();

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.error, c.expected);
        EXPECT_EQ(keys.presses, (std::vector<Press>{character("a"), character("b")}));
    }
}

TEST_F(InsertionServiceTest, PressesReturnAndCopiesWithoutTrust)
{
    // Every precondition of insert() fails here: no accessibility API, no trust, and secure input
    // active. pressReturn() and copyToClipboard() have to work all the same.
    trust.trusted = false;
    secureInput.active = true;
    auto service = makeService(false);
    service->pressReturn();
    service->copyToClipboard(QStringLiteral("Grüße"));

    EXPECT_EQ(keys.presses, std::vector<Press>{key(SyntheticEvents::keyReturn)});
    // A copy the user asked for carries the text alone. The marks that pastedItem() lists for a
    // passing paste would make this comparison fail.
    EXPECT_EQ(clipboard.contents,
              (QList<ClipboardItem>{{{QStringLiteral("text/plain"), QStringLiteral("Grüße").toUtf8()}}}));
}

TEST_F(InsertionServiceTest, AWaitThatOutlivesTheServiceDoesNothing)
{
    clipboard.contents = {{{QStringLiteral("text/plain"), "mine"}}};
    // Forces the way over the clipboard: an insertion through accessibility would be finished at
    // once and leave no wait behind.
    accessibility.focused = false;
    auto service = makeService();
    Inserted outcome;
    service->insert(QStringLiteral("Hello"), target, outcome.completion());
    // The wait after the paste is still in the scheduler when the service goes. Its step has to
    // find that out before it touches any member, and must not report, so finished stays false.
    service.reset();
    scheduler.runAll();
    EXPECT_FALSE(outcome.finished);
}

} // namespace
