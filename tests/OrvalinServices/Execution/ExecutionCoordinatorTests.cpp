/*
 * Runs the execution coordinator against a fake desktop and checks what a run delivers, what it
 * leaves on the clipboard and what it answers. A run starts with snapshotContext, which fixes the
 * target app and the selection, and goes on with execute; later steps wait in a fake scheduler, so
 * a test decides when they happen. Document reads and calls to the local AI server finish through
 * the event loop and are waited for. The table tests share one coordinator among their rows, so
 * the loops reset what earlier rows left behind.
 */
#include "OrvalinServices/Execution/ExecutionCoordinator.h"

#include "OrvalinCore/AI/AIError.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinServices/Execution/RunRoutesFake.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/FakeTextDesk.h"
#include "tests/Support/ReadOnlyFolder.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Press = FakeKeySender::Press;

const RunningApp editor{QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), 42, 7};
const RunningApp browser{QStringLiteral("org.example.Browser"), QStringLiteral("Browser"), 77, 9};
const QString usersClipboard = QStringLiteral("what the user copied");

// The fixed name is why the expected messages begin with "Polish". A new id per call keeps two
// vanels from meeting in the repository, and the dates are fixed so that nothing here depends on
// the clock.
Vanel makeVanel(ActionType action, const QString& templateText)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = DefaultVanels::boardID;
    vanel.name = QStringLiteral("Polish");
    vanel.actionType = action;
    vanel.templateText = templateText;
    vanel.createdAt = DefaultVanels::seededAt;
    vanel.updatedAt = DefaultVanels::seededAt;
    return vanel;
}

// One run: what the coordinator answered and whether it answered once.
struct RunOutcome {
    // A count and not a flag, so that a second answer to the same run shows up.
    int answers = 0;
    std::optional<QString> message;

    ExecutionCoordinator::Done done()
    {
        // The callback holds a pointer to this object, so the outcome must stay where it is,
        // alive, for as long as an answer can still come.
        return [this](std::optional<QString> answer) {
            ++answers;
            message = std::move(answer);
        };
    }
};

class ExecutionCoordinatorTest : public ::testing::Test {
protected:
    ExecutionCoordinatorTest()
    {
        desk.frontApp.front = editor;
        desk.clipboard.contents = {{{QStringLiteral("text/plain"), usersClipboard.toUtf8()}}};
        // An empty string means the field reports that nothing is selected; an absent value means
        // it reports nothing at all, which leaves a synthetic Ctrl+C as the way to find out.
        desk.accessibility.selection = QString();
        coordinator.onCopied = [this](const QString& text) { told.append(text); };
    }

    // Edits a copy of the current settings and stores it whole, so fields the edit leaves alone
    // keep their values from the previous call.
    void change(const std::function<void(Settings&)>& edit)
    {
        Settings settings = repository.settings();
        edit(settings);
        ASSERT_EQ(repository.update(settings), std::nullopt);
    }

    // With `targetLeaves`, another app comes to the front after the ring opened
    // and the target cannot be brought back.
    RunOutcome run(const Vanel& vanel, bool targetLeaves = false)
    {
        // The snapshot must come before the front app changes: the coordinator remembers the
        // editor as its target and then finds the browser there. A refused activation keeps it
        // from bringing the editor back.
        coordinator.snapshotContext();
        desk.activator.accepts = !targetLeaves;
        if (targetLeaves)
            desk.frontApp.front = browser;
        RunOutcome result;
        coordinator.execute(vanel, result.done());
        desk.scheduler.runAll();
        // A linked document is read off the event loop; the run goes on once it is.
        if (vanel.linkedDocument) {
            // Running the scheduler dry has not finished the run, which shows that the read
            // happens elsewhere. The wait then turns the event loop and runs the scheduler again
            // each time, since the arriving text may schedule further steps.
            EXPECT_EQ(result.answers, 0) << "the document was read on the caller's thread";
            EXPECT_TRUE(waitUntil([&] {
                desk.scheduler.runAll();
                return result.answers > 0;
            }));
        }
        return result;
    }

    // Everything that reached the focused field: set through accessibility or
    // typed key by key.
    QString delivered() const
    {
        // Return is pressed with an empty character, so it adds nothing here and pressedReturn has
        // to look for it.
        QString text = desk.accessibility.written.join(QString());
        for (const Press& press : desk.keys.presses)
            text += press.character;
        return text;
    }

    std::optional<QString> clipboardText() const { return desk.clipboard.plainText(); }

    bool pressedReturn() const
    {
        const Press returnKey{SyntheticEvents::keyReturn, KeySender::Modifier::none, {}};
        return std::ranges::count(desk.keys.presses, returnKey) == 1;
    }

    FakeTextDesk desk;
    TemporaryStore temporary;
    VanelRepository repository{temporary.store, desk.clock};
    TemporaryFolder stateFolder;
    RunRoutesFake routes;
    // Built from the fakes, the repository and the state folder above, which therefore have to be
    // declared, and so initialized, before it. English and UTC keep the template engine
    // independent of the machine's locale and time zone.
    ExecutionCoordinator coordinator{
        {repository, desk.selection, desk.insertion, desk.activeApp, routes.aiKeys, routes.network,
         routes.workspace, desk.scheduler,
         desk.clock,
         DocumentReader(LocalDocumentLinks(JSONFileStore(stateFolder.path())))},
        TemplateEngine(QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc())};
    QStringList told;
};

TEST_F(ExecutionCoordinatorTest, DeliversTextByTheDecisionTable)
{
    // The defaults describe a run that delivers nothing and leaves the user's clipboard as it was,
    // so a row spells out just what differs. A bare {} for the selection is an absent value and
    // not the default empty string, so those rows start from a field that says nothing about its
    // selection.
    struct Case {
        const char* name;
        Vanel vanel;
        // What the world is like when the ring opens.
        std::optional<QString> selected = QString();
        bool targetInFront = true;
        bool insertionFails = false;
        std::function<void(Settings&)> settings = {};
        // What comes of the run.
        std::optional<QString> message = std::nullopt;
        QString delivered = QString();
        std::optional<QString> clipboard = usersClipboard;
        bool pressesReturn = false;
        QStringList told = {};
    };
    const auto with = [](Vanel vanel, const std::function<void(Vanel&)>& edit) {
        edit(vanel);
        return vanel;
    };
    const Vanel fix = makeVanel(ActionType::insertTemplate, QStringLiteral("Fix: {{selection}}"));
    const Vanel bareLine = makeVanel(ActionType::insertTemplate, QStringLiteral("Summarize this:\n{{selection}}"));
    const Vanel copy = makeVanel(ActionType::copyToClipboard, QStringLiteral("Shout: {{selection}}"));
    // An entry that would change if it were treated as a template: {{clipboard}} would be filled
    // in, and the spaces and line end at its close could be trimmed. Its rows expect it back
    // character for character, even with sending right away and copying switched on.
    const Vanel clipped =
        Vanel::clipboardEntry(QStringLiteral("keep {{clipboard}} as is  \n"), DefaultVanels::boardID, 0);
    const QString copiedLine = QStringLiteral("Shout: hey");
    const auto historyOn = [](Settings& s) { s.clipboardHistoryEnabled = true; };

    // With nothing selected, space at the end gives way to two line ends: "Summarize this:\n"
    // becomes "Summarize this:\n\n". When Return follows, space at the end is cut, so "Fix: a"
    // with a no-break space and a line end arrives as "Fix: a"; without Return "Better text \t"
    // keeps its ending. The setting to send right away wins over a vanel that says no, though not
    // for a clipboard entry. A failed insertion puts the text on the clipboard, and the history
    // hears of it once, even with copying on as well.
    const Case cases[] = {
        {"the selection is filled in", fix, QStringLiteral("teh cat"), true, false, {}, std::nullopt,
         QStringLiteral("Fix: teh cat")},
        {"no app in front", fix, QStringLiteral("teh cat"), false, false, {}, message(InsertionError::noTarget)},
        {"a copy needs no app in front", copy, QStringLiteral("hey"), false, false, historyOn,
         QStringLiteral("Copied."), {}, copiedLine, false, {copiedLine}},
        {"a copy tells the history only when it is on", copy, QStringLiteral("hey"), true, false, {},
         QStringLiteral("Copied."), {}, copiedLine},
        {"a group", makeVanel(ActionType::group, QString()), {}, true, false, {},
         QStringLiteral("Polish uses an action type this version can't run yet.")},
        {"nothing selected, inserted bare", bareLine, {}, true, false, {}, std::nullopt,
         QStringLiteral("Summarize this:\n\n")},
        {"nothing selected, the clipboard stands in", bareLine, {}, true, false,
         [](Settings& s) { s.selectionFallback = SelectionFallback::useClipboard; }, std::nullopt,
         QStringLiteral("Summarize this:\n") + usersClipboard},
        {"a replacement keeps its ending", makeVanel(ActionType::replaceSelection, QStringLiteral("Better text \t")),
         {}, true, false, {}, std::nullopt, QStringLiteral("Better text \t")},
        {"the vanel sends right away", with(fix, [](Vanel& v) { v.pressesReturn = true; }),
         QStringLiteral("a\u00a0\n"), true, false, {}, std::nullopt, QStringLiteral("Fix: a"), usersClipboard,
         true},
        {"the settings send right away", with(fix, [](Vanel& v) { v.pressesReturn = false; }),
         QStringLiteral("a"), true, false, [](Settings& s) { s.sendsRightAway = true; }, std::nullopt,
         QStringLiteral("Fix: a"), usersClipboard, true},
        {"typed key by key", with(fix, [](Vanel& v) { v.typesInsteadOfPaste = true; }), QStringLiteral("dog"),
         true, false, {}, std::nullopt, QStringLiteral("Fix: dog")},
        {"also copied when inserting", fix, QStringLiteral("x"), true, false,
         [](Settings& s) { s.alsoCopyWhenInserting = true; s.clipboardHistoryEnabled = true; }, std::nullopt,
         QStringLiteral("Fix: x"), QStringLiteral("Fix: x"), false, {QStringLiteral("Fix: x")}},
        {"a failed insertion leaves the text on the clipboard", fix, QStringLiteral("x"), true, true,
         [](Settings& s) { s.alsoCopyWhenInserting = true; s.clipboardHistoryEnabled = true; },
         message(InsertionError::targetChanged), {}, QStringLiteral("Fix: x"), false, {QStringLiteral("Fix: x")}},
        {"a clipboard entry goes in verbatim", clipped, {}, true, false,
         [](Settings& s) { s.sendsRightAway = true; s.alsoCopyWhenInserting = true; }, std::nullopt,
         clipped.templateText},
        {"a clipboard entry that fails is not recorded again", clipped, {}, true, true, historyOn,
         message(InsertionError::targetChanged), {}, clipped.templateText},
        {"an invalid template", makeVanel(ActionType::insertTemplate, QStringLiteral("Fix {{selection")),
         QStringLiteral("x"), true, false, {}, QStringLiteral("Polish has an invalid template. Edit it to fix.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change([&c](Settings& s) {
            s = Settings();
            if (c.settings)
                c.settings(s);
        });
        desk.frontApp.front = c.targetInFront ? std::optional(editor) : std::nullopt;
        desk.accessibility.selection = c.selected;
        desk.clipboard.contents = {{{QStringLiteral("text/plain"), usersClipboard.toUtf8()}}};
        desk.accessibility.written.clear();
        desk.keys.presses.clear();
        told.clear();

        // An insertion fails here because the browser took the front and the editor cannot be
        // brought back, hence the expected targetChanged.
        const RunOutcome result = run(c.vanel, c.insertionFails);

        EXPECT_EQ(result.answers, 1);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(delivered(), c.delivered);
        EXPECT_EQ(clipboardText(), c.clipboard);
        EXPECT_EQ(pressedReturn(), c.pressesReturn);
        EXPECT_EQ(told, c.told);
    }
}

TEST_F(ExecutionCoordinatorTest, PressesReturnOnlyAfterTheTextLandedAndAPause)
{
    Vanel vanel = makeVanel(ActionType::insertTemplate, QStringLiteral("Go\n\n"));
    vanel.pressesReturn = true;
    coordinator.snapshotContext();
    RunOutcome result;
    // Nothing has to be captured, so the text lands before execute returns, without the two line
    // ends because Return is to follow. The answer is held back until Return has been pressed.
    coordinator.execute(vanel, result.done());

    EXPECT_EQ(desk.accessibility.written, QStringList{QStringLiteral("Go")});
    EXPECT_TRUE(desk.keys.presses.empty());
    EXPECT_EQ(result.answers, 0);
    // Stops one millisecond short of the delay and then takes the last one, which pins the press
    // to the delay itself and not to somewhere around it.
    desk.scheduler.advance(ExecutionCoordinator::returnDelay - 1ms);
    EXPECT_TRUE(desk.keys.presses.empty());
    desk.scheduler.advance(1ms);
    EXPECT_TRUE(pressedReturn());
    EXPECT_EQ(result.answers, 1);
    EXPECT_EQ(result.message, std::nullopt);
}

TEST_F(ExecutionCoordinatorTest, TrimsALongRunOfTrailingSpaceWithoutRecursing)
{
    Vanel vanel = makeVanel(ActionType::insertTemplate, QStringLiteral("End"));
    vanel.pressesReturn = true;
    desk.accessibility.selection = QString();
    // Two million spaces would overflow the stack of a trim that went one call deeper per
    // character. The em space, line end and tab behind them show that trimming covers more than
    // plain spaces.
    vanel.templateText += QString(2'000'000, u' ') + QStringLiteral("\u2003\n\t");
    EXPECT_EQ(run(vanel).message, std::nullopt);
    EXPECT_EQ(desk.accessibility.written, QStringList{QStringLiteral("End")});
}

TEST_F(ExecutionCoordinatorTest, CapturesTheSelectionWhenNothingWasPeekedAndFallsBackWhenNoneComes)
{
    struct Case {
        const char* name;
        std::optional<QString> copiedOnControlC; // absent: the app copies nothing
        SelectionFallback fallback;
        QString delivered;
    };
    // Without a selection "Fix: " loses its trailing space and gains two line ends; with the
    // clipboard as the fallback, the user's own text fills the gap.
    const Case cases[] = {
        {"the synthetic copy reads it", QStringLiteral("copied words"), SelectionFallback::insertBare,
         QStringLiteral("Fix: copied words")},
        {"nothing comes, bare", std::nullopt, SelectionFallback::insertBare, QStringLiteral("Fix:\n\n")},
        {"nothing comes, the clipboard", std::nullopt, SelectionFallback::useClipboard,
         QStringLiteral("Fix: ") + usersClipboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change([&c](Settings& s) { s.selectionFallback = c.fallback; });
        desk.clipboard.contents = {{{QStringLiteral("text/plain"), usersClipboard.toUtf8()}}};
        desk.accessibility.written.clear();
        // The field says nothing of its selection; a synthetic copy is the way left.
        desk.accessibility.selection = std::nullopt;
        desk.accessibility.accepts = true;
        // Plays the app that answers Ctrl+C by replacing the clipboard. In the rows without copied
        // text it does nothing, so the run has to give up waiting by itself.
        desk.keys.afterPress = [this, &c] {
            if (c.copiedOnControlC && desk.keys.presses.back().keysym == SyntheticEvents::keyC)
                desk.clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), c.copiedOnControlC->toUtf8()}}});
        };
        EXPECT_EQ(run(makeVanel(ActionType::insertTemplate, QStringLiteral("Fix: {{selection}}"))).message,
                  std::nullopt);
        EXPECT_EQ(desk.accessibility.written, QStringList{c.delivered});
        // The synthetic copy went through the user's clipboard, which must be back as it was once
        // the run is over.
        EXPECT_EQ(clipboardText(), usersClipboard);
    }
}

// The selection cannot be copied without losing a clipboard that could not
// be read whole: the run goes on as when nothing was selected, and says why
// the selection is missing unless it ends with a failure of its own.
TEST_F(ExecutionCoordinatorTest, ARunWithoutTheSelectionForAnUnreadableClipboardSaysSo)
{
    struct Case {
        const char* name;
        SelectionFallback fallback;
        bool targetLeaves;
        QString delivered;
        bool toldLeftOut;
    };
    const Case cases[] = {
        {"bare", SelectionFallback::insertBare, false, QStringLiteral("Fix:\n\n"), true},
        {"the clipboard", SelectionFallback::useClipboard, false, QStringLiteral("Fix: ") + usersClipboard, true},
        {"the target left", SelectionFallback::insertBare, true, QString(), false},
    };
    desk.clipboard.readsWhole = false;
    // Would supply a selection if Ctrl+C were pressed, so a run that copied in spite of the
    // unreadable clipboard would deliver "copied words" and fail the row.
    desk.keys.afterPress = [this] {
        if (desk.keys.presses.back().keysym == SyntheticEvents::keyC)
            desk.clipboard.copyFromAnotherProgram({{{QStringLiteral("text/plain"), "copied words"}}});
    };
    const QString leftOut =
        QStringLiteral("Your selection was left out: the app holding your clipboard did not answer.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change([&c](Settings& s) { s.selectionFallback = c.fallback; });
        desk.frontApp.front = editor;
        desk.accessibility.written.clear();
        desk.keys.presses.clear();
        desk.clipboard.writes.clear();
        desk.accessibility.selection = std::nullopt;
        desk.accessibility.accepts = true;

        const RunOutcome outcome = run(makeVanel(ActionType::insertTemplate, QStringLiteral("Fix: {{selection}}")),
                                       c.targetLeaves);

        EXPECT_EQ(outcome.answers, 1);
        // A run has one answer: the failure to insert takes the place of the note about the
        // selection.
        EXPECT_EQ(outcome.message, c.toldLeftOut ? leftOut : message(InsertionError::targetChanged));
        if (!c.targetLeaves) {
            EXPECT_EQ(desk.accessibility.written, QStringList{c.delivered});
            EXPECT_TRUE(desk.keys.presses.empty()) << "no Ctrl+C over the clipboard";
            EXPECT_TRUE(desk.clipboard.writes.empty());
        }
    }
    desk.clipboard.readsWhole = true;
}

TEST_F(ExecutionCoordinatorTest, ALinkedDocumentIsReadWrittenBackAndDeliveredAsWritten)
{
    const QString path = stateFolder.filePath(QStringLiteral("brief.md"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Dear {{ team,\nplease read {{selection}}.");
    file.close();
    // The link is recorded by a second reader over the same folder as the coordinator's own. The
    // coordinator was built earlier, so it must consult the record when it reads and not when it
    // is created.
    const DocumentReader reader(LocalDocumentLinks(JSONFileStore(stateFolder.path())));
    // Differs from the file, so its appearance in the field would show that the stored copy was
    // used and the document ignored.
    Vanel vanel = makeVanel(ActionType::insertTemplate, QStringLiteral("an older copy"));
    vanel.linkedDocument = reader.link(path);
    ASSERT_EQ(repository.upsert(vanel, false), std::nullopt);
    desk.accessibility.selection = QStringLiteral("ignored");

    EXPECT_EQ(run(vanel).message, std::nullopt);
    // The unclosed "{{ team" makes this no valid template. For a linked document the text then
    // goes in as it stands, down to {{selection}}, which is not filled although something is
    // selected.
    EXPECT_EQ(desk.accessibility.written, QStringList{QStringLiteral("Dear {{ team,\nplease read {{selection}}.")});
    EXPECT_EQ(repository.vanel(vanel.id)->templateText, QStringLiteral("Dear {{ team,\nplease read {{selection}}."));
    EXPECT_EQ(repository.vanel(vanel.id)->revision, vanel.revision + 1);

    // The same text without its document is a template that does not parse.
    desk.accessibility.written.clear();
    vanel.linkedDocument.reset();
    vanel.templateText = QStringLiteral("Dear {{ team,\nplease read {{selection}}.");
    EXPECT_EQ(run(vanel).message, QStringLiteral("Polish has an invalid template. Edit it to fix."));
    EXPECT_TRUE(desk.accessibility.written.isEmpty());
}

// A document's text that the store refuses still goes in, but the vanel does
// not pass for following it: memory keeps the stored text, the user hears
// why, and the next run stores it once the folder takes writes again.
TEST_F(ExecutionCoordinatorTest, ADocumentsTextTheStoreRefusesIsDeliveredToldAndStoredByALaterRun)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    const QString path = stateFolder.filePath(QStringLiteral("brief.md"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Please read {{selection}}.");
    file.close();
    const DocumentReader reader(LocalDocumentLinks(JSONFileStore(stateFolder.path())));
    Vanel vanel = makeVanel(ActionType::insertTemplate, QStringLiteral("an older copy"));
    vanel.linkedDocument = reader.link(path);
    ASSERT_EQ(repository.upsert(vanel, false), std::nullopt);
    desk.accessibility.selection = QStringLiteral("the memo");
    QStringList reasons;
    coordinator.onWriteFailed = [&reasons](const QString& reason) { reasons << reason; };

    {
        // Write access is gone for the first run only; the second, after the block, finds the
        // folder writable again.
        ReadOnlyFolder readOnly(temporary.folder.path());
        // A refused write does not fail the run, so there is no message; the reason goes to
        // onWriteFailed instead.
        EXPECT_EQ(run(vanel).message, std::nullopt);
    }
    EXPECT_EQ(desk.accessibility.written, QStringList{QStringLiteral("Please read the memo.")});
    EXPECT_EQ(reasons, QStringList{message(StoreFileError::notWritten)});
    // Memory must match the disk: had the repository kept the new text, a later run might see
    // nothing left to store. A fresh repository reads the disk and still finds the older copy.
    EXPECT_EQ(repository.vanel(vanel.id), vanel);
    EXPECT_EQ(VanelRepository(temporary.store).vanel(vanel.id)->templateText, QStringLiteral("an older copy"));

    EXPECT_EQ(run(vanel).message, std::nullopt);
    EXPECT_EQ(reasons.size(), 1);
    const std::optional<Vanel> stored = VanelRepository(temporary.store).vanel(vanel.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->templateText, QStringLiteral("Please read {{selection}}."));
    // One revision up in all: the refused try did not use one.
    EXPECT_EQ(stored->revision, vanel.revision + 1);
    EXPECT_EQ(repository.vanel(vanel.id)->revision, stored->revision);
}

TEST_F(ExecutionCoordinatorTest, ATextServiceRequestGetsTheTextInsteadOfAnApp)
{
    desk.frontApp.front.reset();
    QStringList answered;
    coordinator.onServiceText = [&answered](const QString& text) { answered.append(text); };
    // Has to be set before the snapshot, which takes it as the peeked selection. No selection is
    // then read through accessibility, and the snapshot succeeds with no app in front.
    coordinator.serviceSelection = QStringLiteral("sent by the service");

    EXPECT_TRUE(coordinator.snapshotContext());
    EXPECT_EQ(coordinator.context()->peekedSelection, QStringLiteral("sent by the service"));
    EXPECT_EQ(desk.accessibility.selectionReads, 0);
    RunOutcome insert;
    coordinator.execute(makeVanel(ActionType::insertTemplate, QStringLiteral("Fix: {{selection}}")), insert.done());
    RunOutcome copy;
    // Two runs from one snapshot take different ways: the insertion is handed to onServiceText,
    // while the copy still goes to the clipboard and is not passed to the service.
    coordinator.execute(makeVanel(ActionType::copyToClipboard, QStringLiteral("Copy: {{selection}}")), copy.done());
    desk.scheduler.runAll();

    EXPECT_EQ(insert.message, std::nullopt);
    EXPECT_EQ(copy.message, QStringLiteral("Copied."));
    EXPECT_EQ(answered, QStringList{QStringLiteral("Fix: sent by the service")});
    EXPECT_EQ(clipboardText(), QStringLiteral("Copy: sent by the service"));
    EXPECT_TRUE(desk.accessibility.written.isEmpty());
}

TEST_F(ExecutionCoordinatorTest, RunsWorkflowsWithoutATarget)
{
    struct Case {
        const char* name;
        Vanel vanel;
        std::optional<QString> message;
        std::vector<QUrl> opened = {};
        QStringList launched = {};
    };
    const auto vanel = makeVanel;
    // The selection is percent-encoded before it enters the link: "a b&c=#" becomes
    // a%20b%26c%3D%23. Left raw, "&" would end the query value and "#" would start a fragment. An
    // app id is trimmed of the space around it. A Shortcut with a blank name is told about the
    // name first, before the note that Shortcuts are not available.
    const Case cases[] = {
        {"a link with the selection encoded",
         vanel(ActionType::openURL, QStringLiteral("https://example.com/search?q={{selection}}")), std::nullopt,
         {QUrl(QStringLiteral("https://example.com/search?q=a%20b%26c%3D%23"))}},
        {"a link the desktop refuses", vanel(ActionType::openURL, QStringLiteral("https://example.com/")),
         QStringLiteral("Polish could not open its link.")},
        {"a refused scheme", vanel(ActionType::openURL, QStringLiteral("file:///etc/passwd")),
         QStringLiteral("Polish has a link that does not look right. Edit it to fix.")},
        {"an app", vanel(ActionType::launchApp, QStringLiteral("  org.example.Notes\n")), std::nullopt, {},
         {QStringLiteral("org.example.Notes")}},
        {"an app that is not here", vanel(ActionType::launchApp, QStringLiteral("org.example.Missing")),
         QStringLiteral("Polish opens an app that is not on this computer.")},
        {"an app that does not start", vanel(ActionType::launchApp, QStringLiteral("org.example.Broken")),
         QStringLiteral("Polish could not open that app.")},
        {"a Shortcut", vanel(ActionType::runShortcut, QStringLiteral("Make GIF")),
         QStringLiteral("Polish runs a Shortcut, and Shortcuts are not available on this computer.")},
        {"a Shortcut without a name", vanel(ActionType::runShortcut, QStringLiteral("  ")),
         QStringLiteral("Polish needs the name of a Shortcut. Edit it to add one.")},
        {"a chain", vanel(ActionType::chain, QString()),
         QStringLiteral("Polish uses an action this version can't run yet.")},
        {"an action from a later version", vanel(ActionType::fromRawValue(QStringLiteral("teleport")), QString()),
         QStringLiteral("Polish uses an action this version can't run yet.")},
    };
    desk.frontApp.front.reset();
    desk.accessibility.selection = QStringLiteral("a b&c=#");
    // The Broken app is listed as installed so that its run gets past the lookup and fails at the
    // launch; Missing is left out and fails at the lookup.
    routes.workspace.installed = {QStringLiteral("org.example.Notes"), QStringLiteral("org.example.Broken")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        routes.workspace.opened.clear();
        routes.workspace.launched.clear();
        // The fakes are told to fail by the row's name, so renaming one of these two rows without
        // changing the text here turns its failure off.
        routes.workspace.refusesLinks = QString::fromUtf8(c.name) == u"a link the desktop refuses";
        routes.workspace.launchFails = QString::fromUtf8(c.name) == u"an app that does not start";

        const RunOutcome result = run(c.vanel);

        EXPECT_EQ(result.answers, 1);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(routes.workspace.opened, c.opened);
        EXPECT_EQ(routes.workspace.launched, c.launched);
        EXPECT_TRUE(desk.accessibility.written.isEmpty());
    }
}

TEST_F(ExecutionCoordinatorTest, AsksTheAIServiceAndInsertsItsAnswer)
{
    const QByteArray anthropicPath = "/v1/messages";
    struct Case {
        const char* name;
        std::optional<AIProvider> provider;
        std::optional<QString> key;
        LocalHttpServer::Reply reply;
        bool insertionFails = false;
        std::optional<QString> message;
        QStringList inserted = {};
        std::optional<QString> clipboard = usersClipboard;
    };
    // The space around the answer has to be gone on delivery: "Bonjour le monde" is what goes in,
    // or to the clipboard when it cannot go in.
    const LocalHttpServer::Reply answers{200, {}, R"({"content":[{"type":"text","text":"  Bonjour le monde\n"}]})"};
    const QString chooseService =
        QStringLiteral("Choose an AI service and add your key in Settings, AI, to use Polish.");
    // A row without a service or without a key is refused before a request is sent. A wrong key is
    // found out by the server's 401, so that row does send one.
    const Case cases[] = {
        {"the answer goes in", AIProvider::anthropic, QStringLiteral("sk-test"), answers, false, std::nullopt,
         {QStringLiteral("Bonjour le monde")}},
        {"no service chosen", std::nullopt, QStringLiteral("sk-test"), answers, false, chooseService},
        {"no key stored", AIProvider::anthropic, std::nullopt, answers, false, chooseService},
        {"the service refuses the key", AIProvider::anthropic, QStringLiteral("sk-bad"),
         {401, {}, R"({"error":{"message":"invalid x-api-key"}})"}, false,
         AIError::refusedKey(AIProvider::anthropic).message},
        {"the answer cannot go in", AIProvider::anthropic, QStringLiteral("sk-test"), answers, true,
         QStringLiteral("The answer is on your clipboard: it could not be typed in."), {},
         QStringLiteral("Bonjour le monde")},
    };
    routes.server.route(anthropicPath, answers);
    desk.accessibility.selection = QStringLiteral("Hello world");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change([&c](Settings& s) { s.aiProvider = c.provider; });
        routes.keychain.items.clear();
        if (c.key)
            routes.storeKey(AIProvider::anthropic, c.key->toUtf8());
        routes.server.route(anthropicPath, c.reply);
        routes.server.requests.clear();
        desk.accessibility.written.clear();
        desk.clipboard.contents = {{{QStringLiteral("text/plain"), usersClipboard.toUtf8()}}};
        desk.frontApp.front = editor;
        // These are the steps of run() written out, since its scheduler pass would end before the
        // answer came over the network. The order is the same: snapshot first, then the browser
        // takes the front.
        coordinator.snapshotContext();
        desk.activator.accepts = !c.insertionFails;
        if (c.insertionFails)
            desk.frontApp.front = browser;
        RunOutcome result;
        coordinator.execute(makeVanel(ActionType::aiTransform, QStringLiteral("Translate: {{selection}}")),
                            result.done());
        EXPECT_TRUE(waitUntil([&] { return result.answers > 0; }));

        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(desk.accessibility.written, c.inserted);
        EXPECT_EQ(clipboardText(), c.clipboard);
        const bool asked = c.provider && c.key;
        ASSERT_EQ(routes.server.requests.size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_TRUE(routes.server.requests.front().body.contains("Translate: Hello world"));
        }
    }

    desk.frontApp.front.reset();
    coordinator.snapshotContext();
    // Unlike a template insertion, an AI run needs an app in front even when a service selection
    // is present.
    coordinator.serviceSelection = QStringLiteral("a service request does not stand in");
    RunOutcome noTarget;
    coordinator.execute(makeVanel(ActionType::aiTransform, QStringLiteral("x")), noTarget.done());
    EXPECT_EQ(noTarget.message, message(InsertionError::noTarget));
}

TEST_F(ExecutionCoordinatorTest, ARunAfterTheCoordinatorIsGoneNeverAnswers)
{
    // With no word of a selection the run must try Ctrl+C and wait for the result, so it is still
    // under way when the coordinator goes.
    desk.accessibility.selection = std::nullopt;
    auto gone = std::make_unique<ExecutionCoordinator>(ExecutionCoordinator::Services{
        repository, desk.selection, desk.insertion, desk.activeApp, routes.aiKeys, routes.network,
         routes.workspace, desk.scheduler,
        desk.clock});
    gone->snapshotContext();
    RunOutcome result;
    gone->execute(makeVanel(ActionType::insertTemplate, QStringLiteral("Fix: {{selection}}")), result.done());
    gone.reset();
    // Steps the run left in the scheduler still come due here. They must notice that the
    // coordinator is gone, give no answer and leave the user's clipboard as it was.
    desk.scheduler.runAll();
    EXPECT_EQ(result.answers, 0);
    EXPECT_EQ(clipboardText(), usersClipboard);
}

} // namespace
