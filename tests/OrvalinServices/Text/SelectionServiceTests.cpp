/*
 * Drives the selection service through fakes for accessibility, clipboard, keys and time, and
 * checks which way it takes to the selected text and what it leaves behind. A capture may ask
 * accessibility, read PRIMARY, or empty the clipboard, send Ctrl+C and poll for the copy, after
 * which the user's clipboard has to be back. Time moves only when a test steps the manual
 * scheduler, so deadlines are checked to the millisecond. What the service learns about an app
 * goes to a capabilities file in a temporary folder, which a later service on the same folder
 * reads; many table cases therefore reset the file or use a folder of their own.
 */
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/Fakes/FakeAccessibility.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeClipboard.h"
#include "Platform/Fakes/FakeKeySender.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "Platform/Fakes/FakeWindowPing.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/SchedulerClock.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Path = AppCapability::Path;
using Press = FakeKeySender::Press;

// This is 2026-01-01T00:00:00Z, the same moment capabilitiesFile() writes as lastVerified. A test
// that wants to see an entry stamped anew has to move the scheduler on first, or the old and new
// times would be equal.
const QDateTime start = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
const QString selectionEditor = QStringLiteral("org.example.Editor");
// One item with two types, so that a restore that kept the plain text and lost the HTML would not
// compare equal.
const QList<ClipboardItem> selectionUsersClipboard = {
    {{QStringLiteral("text/plain"), "what the user copied"}, {QStringLiteral("text/html"), "<i>it</i>"}},
};

// The outcome of one capture: whether it finished, when, and with what.
struct Captured {
    bool finished = false;
    // No scheduler time is negative, so a capture that never finished cannot pass for one that
    // finished at 0 ms.
    std::chrono::milliseconds at{-1};
    SelectionResult result;
};

// Builds the file's JSON by hand instead of through the service's own types, so a test can write
// what the service would not, such as an unknown path or the same app twice. Entries keep their
// order. Nothing is escaped: names and paths must not contain quotes or backslashes.
QByteArray capabilitiesFile(const std::vector<std::pair<const char*, const char*>>& entries)
{
    QByteArray json = "[";
    for (const auto& [app, path] : entries) {
        // The text starts as the single character "[", so a size above 1 means an entry is already
        // there and needs a comma after it. An empty list gives "[]".
        if (json.size() > 1)
            json += ',';
        json += QByteArray(R"({"bundleID":")") + app + R"(","selectionPath":")" + path
              + R"(","lastVerified":"2026-01-01T00:00:00Z"})";
    }
    return json + ']';
}

// A desktop of one table case's own: its time, the user's clipboard and keys.
struct CopyDesk {
    // Starting each desk with the user's clipboard lets a case compare against
    // selectionUsersClipboard at its end. A desk of its own also starts its scheduler at 0 ms, so
    // the times in a table can be compared directly with scheduler.now().
    CopyDesk() { clipboard.contents = selectionUsersClipboard; }
    // The service works on this desk's own members, so the desk has to be declared before the
    // service and outlive it. Accessibility comes from the caller because the desk has none.
    // PRIMARY and the window ping are left at their defaults; a test that needs a ping sets it on
    // the returned value.
    SelectionService::Desktop desktop(Accessibility& accessibility)
    {
        return {accessibility, clipboard, keys, scheduler, clock};
    }

    ManualScheduler scheduler;
    // Has to stay below the scheduler: members are built in the order they are declared, and the
    // clock is built from the scheduler. It reads as the start time plus whatever the scheduler
    // has advanced.
    SchedulerClock clock{scheduler, start};
    FakeClipboard clipboard;
    FakeKeySender keys;
};

// Holds one set of fakes for a test. GoogleTest builds a new fixture for each test, but the cases
// of a table inside one test share it, so press lists, write lists, read counts and the
// capabilities file carry over from case to case unless the loop resets them.
class SelectionServiceTest : public ::testing::Test {
protected:
    SelectionServiceTest() { clipboard.contents = selectionUsersClipboard; }

    // Every service made here stores in the same temporary folder, so a second call gives a
    // service that knows just what an earlier one saved to the file, not what it held in memory.
    std::unique_ptr<SelectionService> makeService(bool canUseAccessibilityAPI = true)
    {
        return std::make_unique<SelectionService>(
            permissions, JSONFileStore(folder.path()), canUseAccessibilityAPI,
            SelectionService::Desktop{accessibility, clipboard, keys, scheduler, clock});
    }

    // The front app copies its selection this long after Ctrl+C reaches it.
    void copiesOnControlC(const QString& text, std::chrono::milliseconds after = 0ms)
    {
        // The hook looks at the last press and acts on a plain Ctrl+C only, so other keys the
        // service might send do not put text on the clipboard. Text and delay are captured by
        // value because the hook runs long after this function has returned. Setting it again
        // replaces the earlier answer.
        keys.afterPress = [this, text, after] {
            if (keys.presses.back() != Press{SyntheticEvents::keyC, KeySender::Modifier::control, {}})
                return;
            const auto copy = [this, text] {
                clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), text.toUtf8()}}});
            };
            // With no delay the copy happens inside the key press itself, so the text is there
            // before the service first looks; a scheduled copy would have to wait for the
            // scheduler to run.
            if (after == 0ms)
                copy();
            else
                scheduler.after(after, copy);
        };
    }

    // Starts a capture and runs the scheduler until nothing is left, which includes work the
    // service does after it has answered, such as its watch for a late copy. The time of the
    // answer is therefore noted in the callback; scheduler.now() afterwards can be later. It
    // cannot be used where a test has to look at the clipboard or start something else while the
    // copy is still waiting.
    Captured capture(SelectionService& service, const std::optional<QString>& bundleID,
                    const std::optional<QString>& windowClass = std::nullopt)
    {
        Captured outcome;
        service.capture(TargetApp{.bundleID = bundleID, .windowClass = windowClass},
                        [&outcome, this](SelectionResult result) {
                            // An answer may come once per capture. Checking before the outcome is
                            // overwritten makes a second answer fail here instead of quietly
                            // replacing the first.
                            EXPECT_FALSE(outcome.finished) << "finished twice";
                            outcome = {true, scheduler.now(), result};
                        });
        scheduler.runAll();
        return outcome;
    }

    // Reads the file through a store of its own, so it shows what was written to disk and not what
    // a service remembers. Where nothing can be loaded it gives an empty list.
    std::vector<AppCapability> savedCapabilities() const
    {
        const auto saved = JSONFileStore(folder.path()).load<std::vector<AppCapability>>(
            SelectionService::capabilitiesName);
        return saved.value_or(std::vector<AppCapability>{});
    }

    // Counts since the list of presses was last cleared. The whole press has to match, so C with
    // another modifier does not count.
    int controlCPresses() const
    {
        return static_cast<int>(std::count(keys.presses.begin(), keys.presses.end(),
                                           Press{SyntheticEvents::keyC, KeySender::Modifier::control, {}}));
    }

    TemporaryFolder folder;
    FakeAccessibilityTrust trust;
    FakeSecureInput secureInput;
    FakeAccessibility accessibility;
    FakeClipboard clipboard;
    FakeKeySender keys;
    ManualScheduler scheduler;
    SchedulerClock clock{scheduler, start};
    // Stays below trust and secureInput, which it is built from. It looks at them again later, so
    // a test can change trust.trusted or secureInput.active between cases without building it
    // anew.
    PermissionsManager permissions{true, trust, secureInput};
};

// Each case sets what is remembered, what accessibility says and what a copy would bring, then
// checks the result, the route known afterwards and how often each way was tried. The counts
// matter as much as the text: they show that a skipped way was really not tried, even where it had
// an answer ready.
TEST_F(SelectionServiceTest, CaptureTriesTheRememberedWayThenAccessibilityThenACopy)
{
    struct Case {
        const char* name;
        // The cases name just the fields that differ from these defaults. Designated initializers
        // have to follow the order of declaration, so moving a field here means reordering the
        // cases too.
        bool canUseAccessibilityAPI = true;
        bool trusted = true;
        bool secureInput = false;
        std::optional<QString> bundleID = selectionEditor;
        // The path written to the file for the editor before the service is made; null writes an
        // empty list.
        const char* remembered = nullptr;
        // Two kinds of nothing are told apart: no value means there is no text to ask about, and
        // the copy is tried next; an empty string is an answer, that nothing is selected, and ends
        // the capture without a copy.
        std::optional<QString> accessibilitySelection;
        // Without a value no program reacts to Ctrl+C, and the wait runs out.
        std::optional<QString> copied;
        SelectionResult expected;
        // What the service knows about the editor at the end. It is checked for the editor even in
        // the cases that capture with no identifier, where it shows that nothing was filed under
        // that name.
        std::optional<Path> rememberedAfter;
        int selectionReads = 0;
        int copies = 0;
    };
    const QString selected = QStringLiteral("selected ✓");
    const QString copied = QStringLiteral("copied ✓");
    const Case cases[] = {
        {.name = "accessibility answers",
         .accessibilitySelection = selected,
         .copied = copied,
         .expected = {selected, SelectionSource::accessibility},
         .rememberedAfter = Path::accessibility,
         .selectionReads = 1},
        {.name = "a definitively empty selection is remembered and not copied",
         .accessibilitySelection = QString(),
         .copied = copied,
         .expected = {},
         .rememberedAfter = Path::accessibility,
         .selectionReads = 1},
        {.name = "no text value, the copy answers",
         .copied = copied,
         .expected = {copied, SelectionSource::clipboard},
         .rememberedAfter = Path::clipboard,
         .selectionReads = 1,
         .copies = 1},
        {.name = "a remembered clipboard route skips accessibility",
         .remembered = "clipboard",
         .accessibilitySelection = selected,
         .copied = copied,
         .expected = {copied, SelectionSource::clipboard},
         .rememberedAfter = Path::clipboard,
         .copies = 1},
        {.name = "the clipboard route stays when the copy finds nothing",
         .remembered = "clipboard",
         .accessibilitySelection = selected,
         .expected = {},
         .rememberedAfter = Path::clipboard,
         .copies = 1},
        {.name = "a remembered none counts as nothing remembered",
         .remembered = "none",
         .accessibilitySelection = selected,
         .expected = {selected, SelectionSource::accessibility},
         .rememberedAfter = Path::accessibility,
         .selectionReads = 1},
        {.name = "a remembered accessibility gives way to a working copy",
         .remembered = "accessibility",
         .copied = copied,
         .expected = {copied, SelectionSource::clipboard},
         .rememberedAfter = Path::clipboard,
         .selectionReads = 1,
         .copies = 1},
        {.name = "neither way answers: nothing remembered",
         .expected = {},
         .selectionReads = 1,
         .copies = 1},
        {.name = "without trust accessibility is not asked, the copy is tried",
         .trusted = false,
         .accessibilitySelection = selected,
         .copied = copied,
         .expected = {copied, SelectionSource::clipboard},
         .rememberedAfter = Path::clipboard,
         .copies = 1},
        {.name = "secure input ends the capture at once",
         .secureInput = true,
         .remembered = "clipboard",
         .accessibilitySelection = selected,
         .copied = copied,
         .expected = {},
         .rememberedAfter = Path::clipboard},
        {.name = "a sandboxed build reads nothing",
         .canUseAccessibilityAPI = false,
         .accessibilitySelection = selected,
         .copied = copied,
         .expected = {}},
        {.name = "no app identifier: read but nothing remembered",
         .bundleID = std::nullopt,
         .accessibilitySelection = selected,
         .expected = {selected, SelectionSource::accessibility},
         .selectionReads = 1},
        {.name = "an empty app identifier counts as none",
         .bundleID = QString(),
         .copied = copied,
         .expected = {copied, SelectionSource::clipboard},
         .selectionReads = 1,
         .copies = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the service is made, so that it starts from this case's file. The
        // empty list also wipes what the previous case saved, which would otherwise steer this
        // one.
        folder.write(QStringLiteral("capabilities.json"),
                     c.remembered ? capabilitiesFile({{"org.example.Editor", c.remembered}}) : "[]");
        trust.trusted = c.trusted;
        secureInput.active = c.secureInput;
        accessibility.selection = c.accessibilitySelection;
        accessibility.selectionReads = 0;
        keys.presses.clear();
        // Drops the previous case's answer to Ctrl+C. Without this, a case in which nothing is
        // copied would still get the old text.
        keys.afterPress = nullptr;
        // At 20 ms the copy misses the poll at 15 ms and is found by the one at 30 ms, so these
        // cases also go through a poll that finds nothing.
        if (c.copied)
            copiesOnControlC(*c.copied, 20ms);
        clipboard.contents = selectionUsersClipboard;
        clipboard.writes.clear();

        auto service = makeService(c.canUseAccessibilityAPI);
        const Captured outcome = capture(*service, c.bundleID);

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(service->knownCapability(selectionEditor), c.rememberedAfter);
        EXPECT_EQ(accessibility.selectionReads, c.selectionReads);
        EXPECT_EQ(controlCPresses(), c.copies);
        EXPECT_EQ(clipboard.contents, selectionUsersClipboard);
        // Equal contents alone would not show this: clearing the clipboard and giving it back
        // leaves the same contents but two writes. Where no copy is made there may be none.
        if (c.copies == 0) {
            EXPECT_TRUE(clipboard.writes.empty());
        }
        // Asking under the empty name shows that a capture without a usable identifier did not
        // file its route there, where later nameless captures would pick it up.
        if (c.bundleID && c.bundleID->isEmpty()) {
            EXPECT_EQ(service->knownCapability(QString()), std::nullopt);
        }
        std::vector<QString> savedApps;
        for (const AppCapability& entry : savedCapabilities())
            savedApps.push_back(entry.bundleID);
        // The file lists the editor once if it was there before or was learned now, and is empty
        // otherwise. Comparing the whole list also catches an entry added twice or one for another
        // app.
        EXPECT_EQ(savedApps, (c.rememberedAfter || c.remembered ? std::vector<QString>{selectionEditor}
                                                                 : std::vector<QString>{}));
    }
}

// Pins the timing of the copy. The first look comes right after the key press, then one every 15
// ms until 450 ms have passed, so a copy is taken at the first multiple of 15 that is not before
// it: one at 40 ms is seen at 45 ms, after polls at 15 and 30 found nothing.
TEST_F(SelectionServiceTest, TheSyntheticCopyClearsPollsEvery15msAndAlwaysGivesTheClipboardBack)
{
    struct Case {
        const char* name;
        // Counted from the key press; no value means the program never copies.
        std::optional<std::chrono::milliseconds> copiesAfter;
        SelectionResult expected;
        std::chrono::milliseconds finishedAt;
    };
    const QString copied = QStringLiteral("the selection");
    const Case cases[] = {
        {"answers at once", 0ms, {copied, SelectionSource::clipboard}, 0ms},
        {"answers after 40 ms", 40ms, {copied, SelectionSource::clipboard}, 45ms},
        {"answers after 160 ms, as on a busy machine", 160ms, {copied, SelectionSource::clipboard}, 165ms},
        {"answers too late", 460ms, {}, 450ms},
        {"never answers", std::nullopt, {}, 450ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyDesk local;
        if (c.copiesAfter) {
            local.keys.afterPress = [&] {
                const auto copy = [&] {
                    local.clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), copied.toUtf8()}}});
                };
                if (*c.copiesAfter == 0ms)
                    copy();
                else
                    local.scheduler.after(*c.copiesAfter, copy);
            };
        }
        // The folder is shared by the cases, but the captures below name no app, so no route is
        // remembered and each case starts with none.
        SelectionService service(permissions, JSONFileStore(folder.path()), true, local.desktop(accessibility));
        std::vector<bool> borrowing;
        service.onBorrowClipboard = [&](bool borrowed) { borrowing.push_back(borrowed); };
        // No text value from accessibility sends the capture on to the copy.
        accessibility.selection = std::nullopt;
        Captured outcome;
        QList<ClipboardItem> clipboardWhenFinished;
        service.capture(TargetApp{}, [&](SelectionResult result) {
            outcome = {true, local.scheduler.now(), result};
            // Taken inside the callback, since the clipboard has to be back by the time the caller
            // hears of the result. Afterwards would be too late to tell: in the 460 ms case the
            // program's copy lands 10 ms after the answer.
            clipboardWhenFinished = local.clipboard.contents;
        });
        // A copy that answers at once has finished before capture() returns, with both writes
        // made. In the others a single write of an empty list has been made by now: the clipboard
        // is emptied first, so that whatever turns up on it is the copy.
        if (c.finishedAt > 0ms) {
            EXPECT_EQ(local.clipboard.writes, std::vector<QList<ClipboardItem>>{{}});
            // One millisecond short of the expected end nothing may have been reported, so a
            // capture that gives up or answers early fails here.
            local.scheduler.advance(c.finishedAt - 1ms);
            EXPECT_FALSE(outcome.finished);
        }
        local.scheduler.runAll();

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.at, c.finishedAt);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(local.keys.presses,
                  (std::vector<Press>{{SyntheticEvents::keyC, KeySender::Modifier::control, {}}}));
        // One 15 ms delay is asked for per poll after the first look: 45 ms makes 3, 165 ms makes
        // 11 and 450 ms makes 30. Just the delays of exactly 15 ms are counted, as the service may
        // ask the scheduler for others.
        const auto waits = static_cast<std::size_t>(c.finishedAt / 15ms);
        const auto& delays = local.scheduler.requestedDelays();
        EXPECT_EQ(static_cast<std::size_t>(std::count(delays.begin(), delays.end(), 15ms)), waits);
        // Exactly two writes in this order, the clearing and the giving back, whether or not the
        // copy came.
        EXPECT_EQ(local.clipboard.writes, (std::vector<QList<ClipboardItem>>{{}, selectionUsersClipboard}));
        EXPECT_EQ(clipboardWhenFinished, selectionUsersClipboard);
        // Whoever keeps a clipboard history relies on these two calls being paired: one when the
        // clipboard is borrowed, one when the service is done with it.
        EXPECT_EQ(borrowing, (std::vector<bool>{true, false}));
    }
}

// The wait for the copy follows how fast the target answers a question sent
// right after Ctrl+C: a slow one gets longer, one that cannot be asked gets
// the usual deadline, and one that never answers ends at the bound. Where the
// desktop answers in the target's stead, the target may copy well after that
// answer, and gets the longer wait a loaded desktop needs.
TEST_F(SelectionServiceTest, TheCopyWaitsAsLongAsTheTargetTakesToAnswerUpToTheBound)
{
    struct Case {
        const char* name;
        // Whether the window can be asked at all. If not, answersAfter has no say and the usual
        // deadline holds.
        bool takesQuestions;
        std::optional<std::chrono::milliseconds> answersAfter;
        std::optional<std::chrono::milliseconds> copiesAfter;
        std::chrono::milliseconds finishedAt;
        // Kept apart from copiesAfter because a program can copy and still be too late: with the
        // usual deadline, a copy at 1.2 s is not read.
        bool readsTheCopy;
        // False stands for a desktop that answers for the window. Such an answer says nothing
        // about how busy the program is, so an answer at once leads to desktopAnswerDeadline here
        // and not to copyDeadline.
        bool programAnswers = true;
    };
    const Case cases[] = {
        {"cannot be asked and never copies", false, std::nullopt, std::nullopt, SelectionService::copyDeadline, false},
        {"answers at once and never copies", true, 0ms, std::nullopt, SelectionService::copyDeadline, false},
        {"answers at once and copies", true, 0ms, 100ms, 105ms, true},
        // Its answer is seen at the poll at 1005 ms; as long again follows.
        {"answers after a second and copies after 1.2 s", true, 1000ms, 1200ms, 1200ms, true},
        {"answers after a second and never copies", true, 1000ms, std::nullopt, 2010ms, false},
        {"answers after two seconds: the bound ends the wait", true, 2000ms, std::nullopt,
         SelectionService::copyBound, false},
        {"never answers", true, std::nullopt, std::nullopt, SelectionService::copyBound, false},
        {"cannot be asked and copies after 1.2 s: too late", false, std::nullopt, 1200ms,
         SelectionService::copyDeadline, false},
        {"the desktop answers at once, the loaded program copies after 1.2 s", true, 0ms, 1200ms, 1200ms, true,
         false},
        {"the desktop answers at once, the program never copies", true, 0ms, std::nullopt,
         SelectionService::desktopAnswerDeadline, false, false},
        {"the desktop answers after two seconds: the bound ends the wait", true, 2000ms, std::nullopt,
         SelectionService::copyBound, false, false},
    };
    const QString copied = QStringLiteral("the selection");
    const quint64 targetWindow = 0x2a00007;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyDesk local;
        // Runs on the case's own clock, so its answers come in the same time as the polls. It is
        // declared before the service, which is given a pointer to it and so is destroyed first.
        FakeWindowPing ping(local.clock);
        ping.takesQuestions = c.takesQuestions;
        ping.answersAfter = c.answersAfter;
        ping.answeredByTheProgram = c.programAnswers;
        if (c.copiesAfter) {
            local.keys.afterPress = [&] {
                local.scheduler.after(*c.copiesAfter, [&] {
                    local.clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), copied.toUtf8()}}});
                });
            };
        }
        SelectionService::Desktop desktop = local.desktop(accessibility);
        desktop.ping = &ping;
        SelectionService service(permissions, JSONFileStore(folder.path()), true, desktop);
        accessibility.selection = std::nullopt;
        Captured outcome;
        // The question goes to a window, so the target names one here; the captures without a ping
        // do not need it.
        service.capture(TargetApp{.window = targetWindow},
                        [&](SelectionResult result) { outcome = {true, local.scheduler.now(), result}; });
        // Stepping to 1 ms before the end and then over it fixes the end to the millisecond. The
        // scheduler is not run dry, because a copy still to come, as in the case that is too late
        // at 1.2 s, would change the clipboard before it is compared.
        local.scheduler.advance(c.finishedAt - 1ms);
        EXPECT_FALSE(outcome.finished);
        local.scheduler.advance(1ms);

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.at, c.finishedAt);
        const SelectionResult expected =
            c.readsTheCopy ? SelectionResult{copied, SelectionSource::clipboard} : SelectionResult{};
        EXPECT_EQ(outcome.result, expected);
        // Asked once per capture, however many polls follow, and asked even where the window turns
        // out not to take questions.
        EXPECT_EQ(ping.asked, std::vector<quint64>{targetWindow});
        EXPECT_EQ(local.clipboard.contents, selectionUsersClipboard);
    }
}

// The app in front copies after the deadline, over the clipboard already
// given back: the user's clipboard goes back over that copy while one can
// come, and the clipboard history looks away until then. A paste's write ends
// the watch, since the paste gives the clipboard back itself.
TEST_F(SelectionServiceTest, ACopyAfterTheDeadlineIsUndoneWhileOneCanCome)
{
    struct Case {
        const char* name;
        std::chrono::milliseconds copiesAfter;
        bool byTheFrontApp;
        bool undone;
        // A write of ours before the copy: a paste, which gives back itself.
        std::optional<std::chrono::milliseconds> weWriteAt = std::nullopt;
    };
    const Case cases[] = {
        {"just after the deadline", 460ms, true, true},
        {"seconds later, on a loaded desktop", 3s, true, true},
        {"after the watch ended: the user's own copy", 6s, true, false},
        {"by another program", 600ms, false, false},
        {"after a paste wrote its text", 600ms, true, false, 520ms},
    };
    const QList<ClipboardItem> pasted = {{{QStringLiteral("text/plain"), "pasted"}}};
    const QList<ClipboardItem> lateCopy = {{{QStringLiteral("text/plain"), "late"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyDesk local;
        // Scheduled before the capture starts, so the time counts from 0 ms, which is also when
        // Ctrl+C goes out. Text and owner change within one task, so no check of the service can
        // fall between them and see the new copy with the old owner.
        local.scheduler.after(c.copiesAfter, [&] {
            local.clipboard.copyFromAnotherProgram(lateCopy);
            local.clipboard.ownedByFrontApp = c.byTheFrontApp;
        });
        // At 520 ms this falls after the clipboard was given back at 450 ms and before the late
        // copy at 600 ms, so the watch has to end on this write and leave the later copy alone.
        if (c.weWriteAt)
            local.scheduler.after(*c.weWriteAt, [&] { local.clipboard.replace(pasted); });
        SelectionService service(permissions, JSONFileStore(folder.path()), true, local.desktop(accessibility));
        std::vector<std::pair<bool, std::chrono::milliseconds>> borrowing;
        service.onBorrowClipboard = [&](bool borrowed) { borrowing.emplace_back(borrowed, local.scheduler.now()); };
        accessibility.selection = std::nullopt;
        Captured outcome;
        service.capture(TargetApp{}, [&](SelectionResult result) { outcome = {true, local.scheduler.now(), result}; });
        // Runs past the answer to the end of the watch, which is why the time in the outcome is
        // still the deadline.
        local.scheduler.runAll();

        EXPECT_EQ(outcome.at, SelectionService::copyDeadline);
        EXPECT_EQ(outcome.result, SelectionResult{});
        EXPECT_EQ(local.clipboard.contents, c.undone ? selectionUsersClipboard : lateCopy);
        // The first giving back happens at the deadline in every case; a second one is the undoing
        // of the late copy. The paste's own text is another write and is not counted.
        const auto restores = static_cast<std::size_t>(std::count(
            local.clipboard.writes.begin(), local.clipboard.writes.end(), selectionUsersClipboard));
        EXPECT_EQ(restores, c.undone ? 2U : 1U);
        // Stops the test here on a mismatch, since the lines below index both entries.
        ASSERT_EQ(borrowing.size(), 2U);
        EXPECT_EQ(borrowing[0], std::make_pair(true, 0ms));
        EXPECT_FALSE(borrowing[1].first);
        const auto watchEnd = SelectionService::copyDeadline + SelectionService::lateCopyBound;
        // The service finds a change by checking at intervals, so the release may come up to one
        // lateCopyCheck after the copy or the paste. If neither ends the watch, as with another
        // program's copy, it lasts its full time.
        if (c.undone) {
            EXPECT_GE(borrowing[1].second, c.copiesAfter);
            EXPECT_LE(borrowing[1].second, c.copiesAfter + SelectionService::lateCopyCheck);
        } else if (c.weWriteAt) {
            EXPECT_GE(borrowing[1].second, *c.weWriteAt);
            EXPECT_LE(borrowing[1].second, *c.weWriteAt + SelectionService::lateCopyCheck);
        } else {
            EXPECT_EQ(borrowing[1].second, watchEnd);
        }
    }
}

// A route learned by copy is kept even when accessibility later has an answer, and using it again
// does not touch the file. Removing the file between captures makes a needless write visible: it
// would bring the file back.
TEST_F(SelectionServiceTest, TheClipboardRouteSticksAndTheFileIsWrittenOnlyOnChange)
{
    accessibility.selection = std::nullopt;
    copiesOnControlC(QStringLiteral("first"));
    auto service = makeService();
    EXPECT_EQ(capture(*service, selectionEditor).result,
              (SelectionResult{QStringLiteral("first"), SelectionSource::clipboard}));
    ASSERT_TRUE(folder.exists(QStringLiteral("capabilities.json")));
    QFile::remove(folder.filePath(QStringLiteral("capabilities.json")));

    // Accessibility answers now, but the app is known to answer by copy.
    accessibility.selection = QStringLiteral("through accessibility");
    copiesOnControlC(QStringLiteral("second"));
    EXPECT_EQ(capture(*service, selectionEditor).result,
              (SelectionResult{QStringLiteral("second"), SelectionSource::clipboard}));
    // The one read is from the first capture, before the route was known; the second went straight
    // to the copy.
    EXPECT_EQ(accessibility.selectionReads, 1);
    EXPECT_FALSE(folder.exists(QStringLiteral("capabilities.json")));

    // A new service reads what the first one learned.
    EXPECT_EQ(makeService()->knownCapability(selectionEditor), std::nullopt);
    // Learning about another app is a change, and a change writes the whole list. That puts the
    // editor's route back on disk along with the new one, where the next service finds it.
    service->capture(TargetApp{.bundleID = QStringLiteral("org.example.Other")}, [](SelectionResult) {});
    scheduler.runAll();
    EXPECT_EQ(makeService()->knownCapability(selectionEditor), Path::clipboard);
}

// One bad entry discards the whole file, including the good entries. In the spoiled lists the
// editor's entry comes first and is valid, so a reader that kept what it had read up to the error
// would report the clipboard route and fail.
TEST_F(SelectionServiceTest, CapabilitiesFileIsReadAllOrNothing)
{
    struct Case {
        const char* name;
        QByteArray file;
        std::optional<Path> editorPath;
        std::optional<Path> otherPath;
    };
    const Case cases[] = {
        {"two apps", capabilitiesFile({{"org.example.Editor", "clipboard"}, {"org.example.Other", "accessibility"}}),
         Path::clipboard, Path::accessibility},
        {"the later of two entries wins",
         capabilitiesFile({{"org.example.Editor", "clipboard"}, {"org.example.Editor", "accessibility"}}),
         Path::accessibility, std::nullopt},
        {"an unknown way spoils the file",
         capabilitiesFile({{"org.example.Editor", "clipboard"}, {"org.example.Other", "sometimes"}}),
         std::nullopt, std::nullopt},
        {"a missing key spoils the file",
         R"([{"bundleID":"org.example.Editor","selectionPath":"clipboard","lastVerified":"2026-01-01T00:00:00Z"},)"
         R"({"bundleID":"org.example.Other","selectionPath":"clipboard"}])",
         std::nullopt, std::nullopt},
        {"a malformed date spoils the file",
         R"([{"bundleID":"org.example.Editor","selectionPath":"clipboard","lastVerified":"2026-01-01T00:00:00Z"},)"
         R"({"bundleID":"org.example.Other","selectionPath":"clipboard","lastVerified":"yesterday"}])",
         std::nullopt, std::nullopt},
        {"not a list", R"({"bundleID":"org.example.Editor"})", std::nullopt, std::nullopt},
        {"not JSON", "[{", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("capabilities.json"), c.file);
        auto service = makeService();
        EXPECT_EQ(service->knownCapability(selectionEditor), c.editorPath);
        EXPECT_EQ(service->knownCapability(QStringLiteral("org.example.Other")), c.otherPath);
    }
}

// lastVerified is the time of the last write and not of the last use of an app: one capture in the
// editor also renews the two entries it did not touch.
TEST_F(SelectionServiceTest, EveryWriteStampsEveryEntryWithItsTime)
{
    folder.write(QStringLiteral("capabilities.json"),
                 capabilitiesFile({{"org.example.Other", "clipboard"}, {"org.example.Third", "none"}}));
    // Moves the clock off the time already in the file; without it, entries that were left alone
    // would carry the expected time too.
    scheduler.advance(90s);
    accessibility.selection = QStringLiteral("x");
    auto service = makeService();
    capture(*service, selectionEditor);

    const auto saved = savedCapabilities();
    ASSERT_EQ(saved.size(), 3u);
    for (const AppCapability& entry : saved)
        EXPECT_EQ(entry.lastVerified, start.addSecs(90)) << entry.bundleID.toStdString();
    const QByteArray file = folder.read(QStringLiteral("capabilities.json"));
    // The space after the colon is not in the text written above, so finding it shows that the
    // entry was written anew and that its path "none" came through unchanged.
    EXPECT_TRUE(file.contains("\"selectionPath\": \"none\"")) << file.constData();
    // Keys are written in alphabetical order, whatever order the file had before. Each indexOf
    // finds the first occurrence, so this compares the keys of the first entry.
    EXPECT_LT(file.indexOf("bundleID"), file.indexOf("lastVerified"));
    EXPECT_LT(file.indexOf("lastVerified"), file.indexOf("selectionPath"));
}

// The one test here that writes outside a temporary folder. Both variables have to be set and
// differ: if both were unset the two paths would be the same, and the expectations that one exists
// and the other does not could not both hold.
TEST_F(SelectionServiceTest, TheDefaultFolderIsTheAppsOwnStateFolder)
{
    const QString stateFile = QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath(
        QStringLiteral("Orvalin/capabilities.json"));
    const QString dataFile = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(
        QStringLiteral("Orvalin/capabilities.json"));
    accessibility.selection = QStringLiteral("x");
    SelectionService service(permissions, JSONFileStore(), true,
                             {accessibility, clipboard, keys, scheduler, clock});
    capture(service, selectionEditor);

    EXPECT_TRUE(QFile::exists(stateFile));
    EXPECT_FALSE(QFile::exists(dataFile));
    // Leaves nothing behind: an old file would satisfy the check above on the next run even if
    // nothing had been written.
    QFile::remove(stateFile);
}

// Peeking returns its result directly, without a callback, and has no second way to try. An empty
// selection and no text value, which a capture treats differently, therefore come out the same
// here.
TEST_F(SelectionServiceTest, PeekAsksAccessibilityOnlyAndRemembersNothing)
{
    struct Case {
        const char* name;
        bool canUseAccessibilityAPI;
        bool trusted;
        std::optional<QString> selection;
        SelectionResult expected;
    };
    const QString selected = QStringLiteral("picked");
    const Case cases[] = {
        {"text", true, true, selected, {selected, SelectionSource::accessibility}},
        {"empty selection", true, true, QString(), {}},
        {"no text value", true, true, std::nullopt, {}},
        {"not trusted", true, false, selected, {}},
        {"sandboxed", false, true, selected, {}},
    };
    secureInput.active = true; // peeking does not look at it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trust.trusted = c.trusted;
        accessibility.selection = c.selection;
        auto service = makeService(c.canUseAccessibilityAPI);
        EXPECT_EQ(service->peek(), c.expected);
        EXPECT_EQ(service->knownCapability(selectionEditor), std::nullopt);
    }
    // Checked once after the loop, so it covers all the cases together: no clearing, no Ctrl+C and
    // no file.
    EXPECT_TRUE(clipboard.writes.empty());
    EXPECT_TRUE(keys.presses.empty());
    EXPECT_FALSE(folder.exists(QStringLiteral("capabilities.json")));
}

// Two copies at once would be harmful: the second would save the emptied clipboard as if it were
// the user's and give that back. The second capture ends empty at once, without a key press, and
// the first goes on to its text at 60 ms.
TEST_F(SelectionServiceTest, ASecondCaptureDuringACopyLeavesTheClipboardAlone)
{
    accessibility.selection = std::nullopt;
    copiesOnControlC(QStringLiteral("late"), 60ms);
    auto service = makeService();
    Captured first;
    service->capture(TargetApp{.bundleID = selectionEditor}, [&](SelectionResult result) { first = {true, scheduler.now(), result}; });
    // Returned before the scheduler moves, so only an answer given during the call itself counts.
    // The fixture's capture() would run the scheduler dry and finish the first copy as well.
    const Captured second = [&] {
        Captured outcome;
        service->capture(TargetApp{.bundleID = selectionEditor}, [&](SelectionResult result) { outcome = {true, scheduler.now(), result}; });
        return outcome;
    }();
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(second.result, SelectionResult{});
    scheduler.runAll();
    EXPECT_EQ(first.result, (SelectionResult{QStringLiteral("late"), SelectionSource::clipboard}));
    EXPECT_EQ(controlCPresses(), 1);
    EXPECT_EQ(clipboard.contents, selectionUsersClipboard);
}

// Between the clearing and the answer the user's clipboard exists only in the service, so
// destroying the service at that point has to put it back.
TEST_F(SelectionServiceTest, AServiceGoneDuringACopyStillGivesTheClipboardBack)
{
    accessibility.selection = std::nullopt;
    auto service = makeService();
    bool finished = false;
    service->capture(TargetApp{.bundleID = selectionEditor}, [&](SelectionResult) { finished = true; });
    EXPECT_TRUE(clipboard.contents.isEmpty());
    service.reset();
    EXPECT_EQ(clipboard.contents, selectionUsersClipboard);
    // Tasks scheduled before the service went may still be waiting; running them shows that none
    // of them calls the callback afterwards.
    scheduler.runAll();
    EXPECT_FALSE(finished);
}

// A clipboard without plain text gives no value, not an empty string, so a caller can tell an
// image from empty text.
TEST_F(SelectionServiceTest, CurrentClipboardIsThePlainText)
{
    auto service = makeService();
    EXPECT_EQ(service->currentClipboard(), QStringLiteral("what the user copied"));
    clipboard.contents = {{{QStringLiteral("image/png"), "\x89PNG"}}};
    EXPECT_EQ(service->currentClipboard(), std::nullopt);
}

// Joins the service to a real clipboard watcher. Neither the borrowed text nor the giving back of
// the user's clipboard may add an entry, and once the service has released the clipboard the next
// copy has to be recorded again.
TEST_F(SelectionServiceTest, TheCopiedSelectionNeverEntersTheClipboardHistory)
{
    ClipboardWatcher watcher(clipboard, scheduler);
    auto service = makeService();
    service->onBorrowClipboard = [&](bool borrowed) { watcher.setBorrowed(borrowed); };
    watcher.start();
    // The watcher has read the clipboard at its start, before any time has passed, so this entry
    // is the baseline for the comparison at the end.
    ASSERT_EQ(watcher.history().items(), QStringList{QStringLiteral("what the user copied")});

    // The app copies at 495 ms and the copy takes the text at 505 ms, so the
    // watcher's poll at 500 ms finds the selection on the clipboard.
    scheduler.advance(490ms);
    accessibility.selection = std::nullopt;
    copiesOnControlC(QStringLiteral("the selection"), 5ms);
    Captured outcome;
    service->capture(TargetApp{.bundleID = selectionEditor}, [&](SelectionResult result) { outcome = {true, scheduler.now(), result}; });
    // Steps to 510 ms, just past the answer, so that the next copy comes after the clipboard has
    // been released but before the watcher has had a full second to look.
    scheduler.advance(20ms);
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.at, 505ms);
    EXPECT_EQ(outcome.result.text, QStringLiteral("the selection"));
    clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), "copied later"}}});
    scheduler.advance(1s);

    EXPECT_EQ(watcher.history().items(),
              (QStringList{QStringLiteral("copied later"), QStringLiteral("what the user copied")}));
}

// A terminal takes Ctrl+C as an interrupt: its selection is PRIMARY, read only
// when the terminal holds it. Where GTK's accessibility bridge runs, a VTE
// terminal's accessible text answers that nothing is selected.
TEST_F(SelectionServiceTest, CapturesInATerminalFromPrimaryNeverWithControlC)
{
    struct Case {
        const char* name;
        // If false, the service is given a null pointer for PRIMARY. Even then it answers with
        // nothing and does not turn to Ctrl+C.
        bool primaryGiven;
        bool ownedByTheTerminal;
        // What the terminal's accessible text says is selected; nothing: no
        // accessible text.
        std::optional<QString> accessible;
        SelectionResult expected;
    };
    const Case cases[] = {
        {"the terminal's selection", true, true, std::nullopt,
         {QStringLiteral("make test\nls"), SelectionSource::clipboard}},
        {"the terminal's selection, the accessible text saying none", true, true, QString(),
         {QStringLiteral("make test\nls"), SelectionSource::clipboard}},
        {"another program's older selection", true, false, std::nullopt, {}},
        {"another program's older selection, the accessible text saying none", true, false, QString(), {}},
        {"no PRIMARY to read", false, true, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string here means accessible text that reports no selection, and that must not
        // end the capture as it would in other programs.
        accessibility.focused = c.accessible.has_value();
        accessibility.selection = c.accessible;
        keys.presses.clear();
        clipboard.writes.clear();
        FakeClipboard primary;
        // The CR LF comes back as a single LF in the expected text. The result names the clipboard
        // as its source although it was PRIMARY that was read.
        primary.contents = {{{QStringLiteral("text/plain"), "make test\r\nls"}}};
        primary.ownedByFrontApp = c.ownedByTheTerminal;
        SelectionService service(permissions, JSONFileStore(folder.path()), true,
                                 {accessibility, clipboard, keys, scheduler, clock,
                                  c.primaryGiven ? &primary : nullptr});
        const Captured outcome = capture(service, QStringLiteral("debian-xterm"), QStringLiteral("XTerm"));

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_TRUE(keys.presses.empty());
        EXPECT_TRUE(clipboard.writes.empty());
        EXPECT_TRUE(primary.writes.empty());
        // Nothing is remembered even when text was found, so a terminal never gets the clipboard
        // route, which for other apps means Ctrl+C.
        EXPECT_EQ(service.knownCapability(QStringLiteral("debian-xterm")), std::nullopt);
    }
}

// Where the desktop reads PRIMARY first, the front app's own selection there
// leaves the clipboard alone; any other PRIMARY falls back to the copy.
TEST_F(SelectionServiceTest, ReadsTheFrontAppsPrimaryFirstWhereTheDesktopSaysSo)
{
    struct Case {
        const char* name;
        bool primaryFirst;
        bool ownedByTheApp;
        QByteArray primaryText;
        SelectionResult expected;
        // Whether Ctrl+C went out. The expected source is the clipboard in every case, so it alone
        // cannot tell PRIMARY from a copy.
        bool copied;
    };
    const Case cases[] = {
        {"the app's own selection", true, true, "fix teh\r\nspelling",
         {QStringLiteral("fix teh\nspelling"), SelectionSource::clipboard}, false},
        {"another program's older selection", true, false, "fix teh",
         {QStringLiteral("copied"), SelectionSource::clipboard}, true},
        {"an empty selection of the app", true, true, "", {QStringLiteral("copied"), SelectionSource::clipboard}, true},
        {"a desktop that reads it only in terminals", false, true, "fix teh",
         {QStringLiteral("copied"), SelectionSource::clipboard}, true},
    };
    // Takes accessibility out of the way, so the choice is between PRIMARY and the copy.
    accessibility.focused = false;
    copiesOnControlC(QStringLiteral("copied"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.presses.clear();
        clipboard.contents = selectionUsersClipboard;
        FakeClipboard primary;
        primary.contents = {{{QStringLiteral("text/plain"), c.primaryText}}};
        primary.ownedByFrontApp = c.ownedByTheApp;
        // A new folder for each case: a copy teaches the service the clipboard route for the
        // editor, and the next case should not start with it.
        TemporaryFolder capabilities;
        SelectionService service(permissions, JSONFileStore(capabilities.path()), true,
                                 {accessibility, clipboard, keys, scheduler, clock, &primary, c.primaryFirst});
        const Captured outcome = capture(service, selectionEditor);

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(!keys.presses.empty(), c.copied);
        EXPECT_EQ(clipboard.contents, selectionUsersClipboard);
        EXPECT_TRUE(primary.writes.empty());
    }
}

// A copy over a clipboard that could not be read whole would lose what the
// clipboard held: no Ctrl+C goes out; the front app's PRIMARY is read
// instead, and without it the result says the clipboard was in the way.
TEST_F(SelectionServiceTest, NeverCopiesOverAClipboardThatCouldNotBeReadWhole)
{
    SelectionResult unread;
    // This flag tells a capture that was held back from one that found nothing selected; neither
    // has text.
    unread.clipboardUnread = true;
    struct Case {
        const char* name;
        bool ownedByTheApp;
        QByteArray primaryText;
        SelectionResult expected;
    };
    const Case cases[] = {
        {"the app's own selection in PRIMARY", true, "fix teh\r\nspelling",
         {QStringLiteral("fix teh\nspelling"), SelectionSource::clipboard}},
        {"another program's older selection", false, "fix teh", unread},
        {"an empty selection of the app", true, "", unread},
    };
    accessibility.focused = false;
    // Gives Ctrl+C an answer on purpose: if the service sent it after all, "copied" would turn up
    // in the result.
    copiesOnControlC(QStringLiteral("copied"));
    clipboard.readsWhole = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.presses.clear();
        clipboard.writes.clear();
        FakeClipboard primary;
        primary.contents = {{{QStringLiteral("text/plain"), c.primaryText}}};
        primary.ownedByFrontApp = c.ownedByTheApp;
        TemporaryFolder capabilities;
        // The last field, which asks for PRIMARY first, is left out. PRIMARY is read here because
        // the clipboard could not be read whole and not because the desktop prefers it.
        SelectionService service(permissions, JSONFileStore(capabilities.path()), true,
                                 {accessibility, clipboard, keys, scheduler, clock, &primary});
        const Captured outcome = capture(service, selectionEditor);

        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_TRUE(keys.presses.empty());
        EXPECT_TRUE(clipboard.writes.empty());
        EXPECT_EQ(clipboard.contents, selectionUsersClipboard);
        EXPECT_EQ(service.knownCapability(selectionEditor), std::nullopt);
    }
    clipboard.readsWhole = true;
}

// A clipboard that never empties cannot tell a copy from what the user
// copied before: no Ctrl+C goes out, and the user's text never passes for
// the selection.
TEST_F(SelectionServiceTest, NeverTakesTheUsersClipboardForTheSelectionWhereItCannotBeEmptied)
{
    accessibility.focused = false;
    clipboard.contents = selectionUsersClipboard;
    // The service's attempt to empty the clipboard has no effect, so the user's text is still
    // there when it looks.
    clipboard.ignoresWrites = true;
    TemporaryFolder capabilities;
    SelectionService service(permissions, JSONFileStore(capabilities.path()), true,
                             {accessibility, clipboard, keys, scheduler, clock});
    const Captured outcome = capture(service, selectionEditor);
    clipboard.ignoresWrites = false;

    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.result.hasText());
    EXPECT_TRUE(keys.presses.empty());
    EXPECT_EQ(clipboard.contents, selectionUsersClipboard);
}

// GTK programs hand over text with CR LF; what is read has LF only.
TEST_F(SelectionServiceTest, WhatIsReadEndsItsLinesWithLineFeeds)
{
    // Holds all three line endings: CR LF has to become one LF and not two, a lone CR becomes an
    // LF, and the LF at the end stays.
    const QString handedOver = QStringLiteral("one\r\ntwo\rthree\n");
    const QString expected = QStringLiteral("one\ntwo\nthree\n");
    struct Case {
        const char* name;
        bool throughAccessibility;
        SelectionSource source;
    };
    const Case cases[] = {
        {"accessibility", true, SelectionSource::accessibility},
        {"synthetic copy", false, SelectionSource::clipboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection is set in both cases; without focus accessibility does not offer it, and
        // the capture goes on to the copy.
        accessibility.focused = c.throughAccessibility;
        accessibility.selection = handedOver;
        copiesOnControlC(handedOver);
        auto service = makeService();
        // No identifier is given, so the route taken in one case is not remembered for the next.
        // The source in the result shows that the intended way was the one used.
        EXPECT_EQ(capture(*service, std::nullopt).result, (SelectionResult{expected, c.source}));
        if (c.throughAccessibility) {
            EXPECT_EQ(service->peek(), (SelectionResult{expected, c.source}));
        }
    }
    clipboard.contents = {{{QStringLiteral("text/plain"), handedOver.toUtf8()}}};
    EXPECT_EQ(makeService()->currentClipboard(), expected);
}

} // namespace
