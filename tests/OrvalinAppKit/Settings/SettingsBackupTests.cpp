/*
 * Runs the settings window's backup, restore, prompt import and sync folder actions through the
 * model's callbacks, with file panels and questions answered in advance. A test queues paths and
 * button indexes, calls an action such as onImport, and then compares the recorded panels and
 * questions, the repository, the log and the files on disk with what it expects. Questions, panels
 * and the log pile up within a test, so they are cleared wherever a later step counts or searches
 * them. The last two groups of tests need no window: they check how a sync folder is cleaned and
 * how reports are worded.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinCore/ImportExport/TransferError.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "tests/OrvalinAppKit/Settings/MainWindowControllerTest.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ShownLanguage.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// The controller with its panels answered from a list of paths (none:
// cancelled); every panel it opens is kept.
struct SettingsBackupTest : MainWindowControllerTest {
    // In the order they were opened, cancelled ones included.
    std::vector<FilePanelRequest> panels;
    // Used up from the front, one entry for each panel, so a test that opens a panel again has to
    // fill it again.
    std::vector<std::optional<QString>> paths;
    TemporaryFolder files;

    void SetUp() override
    {
        // Overriding SetUp replaces the base version, so it is called by hand, and before the
        // controller is touched.
        MainWindowControllerTest::SetUp();
        controller->choosePath = [this](const FilePanelRequest& panel) {
            panels.push_back(panel);
            if (paths.empty())
                return std::optional<QString>();
            std::optional<QString> path = paths.front();
            paths.erase(paths.begin());
            return path;
        };
    }

    // Only the default board is listed. Sorting makes two lists comparable whatever order the
    // repository returns, and duplicates stay in, so a restore that doubled a vanel would show.
    QStringList vanelNames() const
    {
        QStringList names;
        for (const Vanel& vanel : repository.allVanelsIn(repository.defaultBoard().id))
            names << vanel.name;
        names.sort();
        return names;
    }
    // Counts across the whole repository and leaves out vanels marked as deleted, which everyVanel
    // still returns. Import tests take the difference of two such counts as the number added.
    qsizetype liveVanelCount() const
    {
        const std::vector<Vanel> every = repository.everyVanel();
        return std::count_if(every.begin(), every.end(), [](const Vanel& v) { return !v.deletedAt; });
    }
    QStringList titles() const
    {
        QStringList asked;
        for (const SettingsQuestion& question : questions)
            asked << question.message;
        return asked;
    }
    // Opens the four panels of backups and prompt files, answered as cancelled.
    void openBackupPanels()
    {
        // Callers count or list the panels of this call alone. The panels come back cancelled only
        // while paths is empty; a path left over by the test would go to the first of them.
        panels.clear();
        model().onExport();
        model().onImport();
        model().onExportMarkdown();
        // Importing prompts asks its question before it opens a panel. Answer 0 is "Choose a
        // File...", and the fourth panel opens only after it; the other three actions open theirs
        // straight away.
        answers = {0};
        model().onImportPrompts();
    }
    void copy(const QString& text)
    {
        clipboard.copyFromAnotherProgram({ClipboardItem{{QStringLiteral("text/plain"), text.toUtf8()}}});
    }
};

// Putting a backup back replaces what is there and does not merge: the vanel stored after the
// export has to be gone after the import, so the names equal those taken before it.
TEST_F(SettingsBackupTest, ABackupWrittenThenPutBackGivesBackTheVanelsAsTheyWere)
{
    storedVanel(QStringLiteral("Kept"));
    const QStringList before = vanelNames();
    const QString path = files.filePath(QStringLiteral("Orvalin Backup.json"));
    paths = {path};
    model().onExport();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].kind, FilePanelRequest::Kind::save);
    EXPECT_EQ(panels[0].suggestedName, QStringLiteral("Orvalin Backup.json"));
    EXPECT_TRUE(questions.empty()) << "a saved backup says nothing";
    ASSERT_TRUE(files.exists(QStringLiteral("Orvalin Backup.json")));

    storedVanel(QStringLiteral("Written after the backup"));
    paths = {path};
    // Answers are indexes into a question's buttons. Here 1 is "Put It Back" and 0 closes the
    // report that follows; a first answer of 0 would have added the same file alongside.
    answers = {1, 0};
    // Cleared so that the "settings changed" found below can only come from the import.
    log.clear();
    model().onImport();
    EXPECT_EQ(vanelNames(), before);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].buttons, (QStringList{"Add Alongside", "Put It Back", "Cancel"}));
    EXPECT_EQ(questions[1].message, QStringLiteral("Put back"));
    EXPECT_EQ(questions[1].informative,
              QString::number(before.size()) + QStringLiteral(" vanels, the way they were when you backed them up."));
    EXPECT_TRUE(log.contains(QStringLiteral("settings changed")));
    EXPECT_EQ(model().vanels().size(), std::size_t(before.size())) << "the window shows the restored vanels";
}

// The file is the repository's own archive, so it holds vanels that are already stored. Adding
// alongside must still bring in further vanels instead of skipping the known ones, hence the check
// that more than 0 were added.
TEST_F(SettingsBackupTest, AddingABackupAlongsideKeepsWhatIsThereAndCountsTheVanelsAdded)
{
    storedVanel(QStringLiteral("From the file"));
    const QString path = files.filePath(QStringLiteral("shared.json"));
    files.write(QStringLiteral("shared.json"), repository.exportArchive());
    const QStringList before = vanelNames();
    const qsizetype stored = liveVanelCount();
    paths = {path};
    answers = {0, 0};
    model().onImport();
    for (const QString& name : before)
        EXPECT_TRUE(vanelNames().contains(name)) << name.toStdString();
    // The report is held against the growth in live vanels, not against a fixed number, so the
    // test does not depend on how many vanels the repository starts with.
    const qsizetype added = liveVanelCount() - stored;
    EXPECT_GT(added, 0);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].message, QStringLiteral("Added"));
    EXPECT_EQ(questions[1].informative,
              QString::number(added) + QStringLiteral(" vanels. Everything you already had is still there."));
}

// Goes through three early ends in the order the import can reach them: no path from the panel,
// Cancel at the question, and a path with nothing to read behind it.
TEST_F(SettingsBackupTest, CancellingAtThePanelOrAtTheQuestionChangesNothing)
{
    const QByteArray storedBefore = repository.exportArchive();
    files.write(QStringLiteral("backup.json"), storedBefore);

    // No path has been queued yet, so this panel is the cancelled one.
    model().onImport();
    EXPECT_TRUE(questions.empty()) << "a cancelled panel ends silently";

    // Stored after the archive was written, so the file and the store now differ. Putting the file
    // back by mistake would drop "Mine", and adding it would lengthen the list; either one shows
    // in vanelNames.
    storedVanel(QStringLiteral("Mine"));
    const QStringList before = vanelNames();
    paths = {files.filePath(QStringLiteral("backup.json"))};
    // Index 2 is "Cancel", the third button of the import question.
    answers = {2};
    log.clear();
    model().onImport();
    EXPECT_EQ(vanelNames(), before);
    EXPECT_EQ(titles(), QStringList{"What should happen to what you have now?"});
    EXPECT_TRUE(log.isEmpty());

    questions.clear();
    // No file of this name was written. The import reads the file before it asks anything, so not
    // even the question about the present vanels appears.
    paths = {files.filePath(QStringLiteral("missing.json"))};
    model().onImport();
    EXPECT_TRUE(questions.empty()) << "a file that cannot be read ends silently";
}

// The bytes can be read, so the question still comes first and the content is judged only after
// the answer. That is why two questions are expected, and why both ways of importing, 0 and 1, are
// tried: each has to refuse the file and leave the names as they were.
TEST_F(SettingsBackupTest, AFileThatIsNoBackupIsRefusedWithTheReason)
{
    files.write(QStringLiteral("notes.json"), "these are my notes, not JSON");
    const QStringList before = vanelNames();
    for (const int answer : {0, 1}) {
        questions.clear();
        paths = {files.filePath(QStringLiteral("notes.json"))};
        answers = {answer, 0};
        model().onImport();
        ASSERT_EQ(questions.size(), 2u) << answer;
        EXPECT_EQ(questions[1].message, QStringLiteral("We could not read that file"));
        EXPECT_EQ(questions[1].informative, TransferError::unreadable().message());
        EXPECT_EQ(vanelNames(), before);
    }
}

// Both exports share one pattern for failures: a title of their own, a fixed sentence that the
// vanels are untouched, then the reason given by the system. That reason differs between systems,
// so the test only requires that some text follows the fixed sentence.
TEST_F(SettingsBackupTest, ASaveThatFailsSaysWhyAndLeavesTheStore)
{
    const struct {
        std::function<void(PreferencesModel&)> action;
        const char* title;
    } cases[] = {
        {[](PreferencesModel& m) { m.onExport(); }, "We could not save that backup"},
        {[](PreferencesModel& m) { m.onExportMarkdown(); }, "We could not save those prompts"},
    };
    for (const auto& c : cases) {
        questions.clear();
        // The parent folder does not exist, so the file cannot be created whatever its name is.
        paths = {files.filePath(QStringLiteral("no such folder/file"))};
        c.action(model());
        ASSERT_EQ(questions.size(), 1u) << c.title;
        EXPECT_EQ(questions[0].message, QString::fromUtf8(c.title));
        EXPECT_TRUE(questions[0].informative.startsWith(QStringLiteral("Your vanels are untouched. ")));
        EXPECT_GT(questions[0].informative.size(), QStringLiteral("Your vanels are untouched. ").size())
            << "the system's reason follows";
    }
}

// The umlaut, the long dash and the Japanese characters take more than one byte each in UTF-8, so
// writing or reading the file in another encoding would change the text.
TEST_F(SettingsBackupTest, TheMarkdownExportIsTheRepositorysTextInUtf8)
{
    Vanel vanel = storedVanel(QStringLiteral("Übersetzen"));
    vanel.templateText = QStringLiteral("Ins Deutsche: {{selection}} — 日本語");
    // A false result means that the vanel was stored; a true one would stop the test here.
    ASSERT_FALSE(repository.upsert(vanel, true));
    paths = {files.filePath(QStringLiteral("prompts.md"))};
    model().onExportMarkdown();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].suggestedName, QStringLiteral("Orvalin Prompts.md"));
    EXPECT_EQ(QString::fromUtf8(files.read(QStringLiteral("prompts.md"))), repository.exportMarkdown());
    // The comparison above would also pass if the repository's own text had lost these characters,
    // so they are looked for separately.
    EXPECT_TRUE(repository.exportMarkdown().contains(QStringLiteral("日本語")));
}

// "Open a Backup" lists only JSON files, so a name typed without a suffix
// gets the one the panel offers; a suffix the user typed is kept.
TEST_F(SettingsBackupTest, ANameTypedWithoutASuffixIsSavedWithThePanelsOwn)
{
    // Each case gives the typed name, the name expected on disk and the export used. "old.backup"
    // already has a suffix and stays as it is, while "prompts" goes through the Markdown export
    // and so gets .md instead of .json.
    const struct {
        const char* typed;
        const char* saved;
        bool markdown;
    } cases[] = {
        {"My Backup", "My Backup.json", false},
        {"Backup für Anna", "Backup für Anna.json", false},
        {"Orvalin Backup.json", "Orvalin Backup.json", false},
        {"old.backup", "old.backup", false},
        {"prompts", "prompts.md", true},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        paths = {files.filePath(typed)};
        panels.clear();
        if (c.markdown)
            model().onExportMarkdown();
        else
            model().onExport();
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_TRUE(files.exists(QString::fromUtf8(c.saved))) << c.typed;
        // Where a suffix was added, the bare name must not exist as well: "My Backup" leaves "My
        // Backup.json" and nothing else. Names that were kept are skipped, since both checks would
        // look at the same file.
        if (typed != QString::fromUtf8(c.saved)) {
            EXPECT_FALSE(files.exists(typed)) << c.typed;
        }
    }
    // What was saved is what the open panel lists.
    paths.clear();
    // With paths empty this panel is cancelled; only the filter in its request is needed.
    model().onImport();
    ASSERT_FALSE(panels.empty());
    // Applies the open panel's own pattern to the folder, so the test sees the files a user would
    // be offered there. "old.backup" and "prompts.md" fall outside it.
    const QStringList listed = QDir(files.path()).entryList(QStringList{QStringLiteral("*.json")}, QDir::Files);
    EXPECT_TRUE(listed.contains(QStringLiteral("My Backup.json")));
    EXPECT_EQ(panels.back().nameFilters, QStringList{QStringLiteral("JSON (*.json)")});
}

// Follows pasted text from the clipboard to the report, the sync and the settings notice. The
// settings notice is expected in every case, but a sync run only where there is a route.
TEST_F(SettingsBackupTest, PastedPromptsAreAddedReportedAndSynced)
{
    const struct {
        const char* name;
        // The layout of the text decides what is a group. "Shorten" with its text on the next line
        // is a prompt without a group, whereas "Writing", "Shorten" and "Make this shorter." set
        // apart by blank lines give one prompt in the group "Writing".
        QString copied;
        bool route;
        QString title;
        // Empty when the prompts have no group: the report then leaves groups out instead of
        // counting 0.
        QString body;
        bool synced;
    } cases[] = {
        {"three without groups", QStringLiteral("Shorten\nMake it shorter.\n\nExpand\nSay more.\n\nFix\nFix it."),
         true, QStringLiteral("Added 3 prompts"), QString(), true},
        {"one in a group, no route", QStringLiteral("Writing\n\nShorten\n\nMake this shorter."), false,
         QStringLiteral("Added 1 prompt"), QStringLiteral("In 1 group."), false},
        {"two groups",
         QStringLiteral("Writing\n\nShorten\n\nMake this shorter.\n\nCode\n\nReview\n\nReview this code."),
         true, QStringLiteral("Added 2 prompts"), QStringLiteral("In 2 groups."), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        log.clear();
        sync.route = c.route;
        copy(c.copied);
        // Index 1 is "Paste What I Copied", which takes the clipboard text and needs no path; 0
        // closes the report.
        answers = {1, 0};
        model().onImportPrompts();
        ASSERT_EQ(questions.size(), 2u);
        EXPECT_EQ(questions[0].buttons, (QStringList{"Choose a File...", "Paste What I Copied", "Cancel"}));
        EXPECT_EQ(questions[1].message, c.title);
        EXPECT_EQ(questions[1].informative, c.body);
        EXPECT_EQ(log.contains(QStringLiteral("sync run")), c.synced);
        EXPECT_TRUE(log.contains(QStringLiteral("settings changed")));
    }
}

// What was added is told, not asked; the panels' titles are names, not the
// sentences that say what they are for.
TEST_F(SettingsBackupTest, TheImportsReportIsNoQuestionAndEachPanelHasAShortTitle)
{
    copy(QStringLiteral("Shorten\nMake it shorter.\n\nExpand\nSay more."));
    answers = {1, 0};
    model().onImportPrompts();
    ASSERT_EQ(questions.size(), 2u);
    // The fixture records questions as plain data. The icon exists only on the message box built
    // from one, so both boxes are made here without being run.
    const std::unique_ptr<QMessageBox> asked = MainWindowController::messageBox(questions[0]);
    const std::unique_ptr<QMessageBox> report = MainWindowController::messageBox(questions[1]);
    EXPECT_EQ(asked->icon(), QMessageBox::Question);
    EXPECT_EQ(report->icon(), QMessageBox::Information);
    EXPECT_EQ(report->text(), QStringLiteral("Added 2 prompts"));
    // An empty result from savePng means that no picture was written, which fails the test.
    EXPECT_FALSE(ViewRender::savePng(report->grab().toImage(), QStringLiteral("settings-import-report")).isEmpty());

    openBackupPanels();
    QStringList titles;
    for (const FilePanelRequest& panel : panels)
        titles << panel.title;
    // The order is that of the calls in openBackupPanels.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Back Up"), QStringLiteral("Open a Backup"),
                                   QStringLiteral("Export as Markdown"), QStringLiteral("Import Prompts")}));
}

// A panel's title is a few words; the sentence that says what to choose
// stands above the folders of Qt's own dialog, in the user's language.
TEST_F(SettingsBackupTest, EachPanelShowsItsSentenceAboveTheFolders)
{
    // Arabic mirrors the layout from right to left. The position check further down compares
    // heights only, so it holds for all three languages.
    for (const char* language : {"en", "de", "ar"}) {
        SCOPED_TRACE(language);
        // Set before the panels open, because each request carries its title and sentence as
        // finished strings.
        ShownLanguage shown(QString::fromLatin1(language));
        openBackupPanels();
        model().onChooseSyncFolder();
        // Four from openBackupPanels and one for the sync folder. In the second and third rounds
        // the number stays at five because openBackupPanels clears the list first.
        ASSERT_EQ(panels.size(), 5u);
        for (const FilePanelRequest& panel : panels) {
            SCOPED_TRACE(panel.title.toStdString());
            ASSERT_FALSE(panel.message.isEmpty());
            const std::unique_ptr<QFileDialog> dialog = FilePanelRequest::dialog(panel);
            // Has to be set before show. The dialog must be shown and its events handled for its
            // widgets to have real positions and count as visible, and this attribute lets that
            // happen without a window appearing.
            dialog->setAttribute(Qt::WA_DontShowOnScreen);
            dialog->show();
            QApplication::processEvents();
            EXPECT_EQ(dialog->windowTitle(), panel.title);
            auto* message = dialog->findChild<QLabel*>(QStringLiteral("panelMessage"));
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->text(), panel.message);
            EXPECT_TRUE(message->isVisible());
            // The name Qt gives the list of places in its own dialog. A dialog of the platform has
            // no such child widget, so finding it also shows which kind was built.
            auto* folders = dialog->findChild<QWidget*>(QStringLiteral("sidebar"));
            ASSERT_NE(folders, nullptr);
            // The two widgets may have different parents, so both edges are mapped to the dialog
            // before they are compared. A sentence at height 10 that is 20 tall ends at 30, and
            // the folders must then start at 30 or lower.
            EXPECT_LE(message->mapTo(dialog.get(), QPoint(0, message->height())).y(),
                      folders->mapTo(dialog.get(), QPoint(0, 0)).y());
            // One picture for each language is enough. The address comparison works because the
            // loop takes the panels by reference.
            if (&panel == &panels.front())
                ViewRender::savePng(dialog->grab().toImage(), QStringLiteral("backup-panel-") + QString::fromLatin1(language));
        }
    }
}

// Tells two failures apart: a clipboard with no text or only blanks is "nothing copied", while
// text that yields no prompt, such as a title with nothing under it, has a message of its own.
TEST_F(SettingsBackupTest, NothingUsableToImportIsSaidAndNothingIsStored)
{
    const struct {
        const char* name;
        // Without a value the clipboard stays without any item, which is a different state from an
        // item whose text is blank.
        std::optional<QString> copied;
        QString title;
    } cases[] = {
        {"only spaces and line ends", QStringLiteral("  \n\t\r\n "), QStringLiteral("There is nothing copied yet")},
        {"nothing at all", std::nullopt, QStringLiteral("There is nothing copied yet")},
        {"a lone title", QStringLiteral("Summarize"), QStringLiteral("There were no prompts in that")},
    };
    const QStringList before = vanelNames();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        log.clear();
        // Removes the text of the round before; otherwise the case with nothing copied would still
        // find the blanks from the first one.
        clipboard.copyFromAnotherProgram({});
        if (c.copied)
            copy(*c.copied);
        answers = {1};
        model().onImportPrompts();
        ASSERT_EQ(questions.size(), 2u);
        EXPECT_EQ(questions[1].message, c.title);
        EXPECT_EQ(vanelNames(), before);
        EXPECT_FALSE(log.contains(QStringLiteral("sync run")));
    }
}

// The RTF paragraphs have to come out as two lines, "Tighten" and "Make this tighter.", which read
// as one title with its text and so as 1 prompt. The second file has the name of a Word document,
// which is a zip archive, but not the content, so it cannot be opened and the user is told.
TEST_F(SettingsBackupTest, ADocumentTheListReadersCannotReadComesInThroughItsText)
{
    files.write(QStringLiteral("ideas.rtf"), R"({\rtf1\ansi Tighten\par Make this tighter.\par})");
    files.write(QStringLiteral("broken.docx"), "not a zip at all");
    paths = {files.filePath(QStringLiteral("ideas.rtf"))};
    // The first 0 is "Choose a File...", the second closes the report.
    answers = {0, 0};
    model().onImportPrompts();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].kind, FilePanelRequest::Kind::open);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].message, QStringLiteral("Added 1 prompt"));
    EXPECT_TRUE(vanelNames().contains(QStringLiteral("Tighten")));

    questions.clear();
    paths = {files.filePath(QStringLiteral("broken.docx"))};
    answers = {0};
    model().onImportPrompts();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].message, QStringLiteral("That file could not be opened"));
}

// The order is question, owner check, import. One clipboard text serves all three rounds: Cancel
// followed by a passed check, a paste whose check is cancelled, and a paste whose check passes.
// Only the last may store "Shorten".
TEST_F(SettingsBackupTest, AGuardedWindowAsksTheOwnerAfterTheQuestionWhateverTheAnswer)
{
    // The second flag alone is enough for an import of prompts to need the owner.
    lock(LockCoverage{false, true, false});
    copy(QStringLiteral("Shorten\nMake it shorter."));
    const QStringList before = vanelNames();

    answers = {2};
    model().onImportPrompts();
    EXPECT_EQ(ownerCheck.reasons, QStringList{"import prompts"}) << "asked even after Cancel";
    // The result also shows that a check was waiting to be finished.
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::passed));
    // A passed check after Cancel carries nothing out, so no report joins the one question.
    EXPECT_EQ(questions.size(), 1u);

    answers = {1, 0};
    model().onImportPrompts();
    EXPECT_EQ(vanelNames(), before) << "nothing before the owner is confirmed";
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::cancelled));
    EXPECT_EQ(vanelNames(), before);

    // A cancelled check drops the import it belonged to, so the whole action is started again,
    // with its question and a new check.
    answers = {1, 0};
    model().onImportPrompts();
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::passed));
    EXPECT_TRUE(vanelNames().contains(QStringLiteral("Shorten")));
}

TEST_F(SettingsBackupTest, AChosenSyncFolderIsStoredAndShownAndCancellingKeepsIt)
{
    const QString chosen = files.filePath(QStringLiteral("Sync"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    // The extra "/./" has to be cleaned away: the stored path is expected to end in "Sync",
    // exactly as in chosen.
    paths = {chosen + QStringLiteral("/./")};
    model().onChooseSyncFolder();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].kind, FilePanelRequest::Kind::folder);
    EXPECT_EQ(repository.settings().syncFolder, chosen);
    EXPECT_EQ(model().syncFolder(), chosen);
    EXPECT_TRUE(log.contains(QStringLiteral("settings changed")));

    // The only path was used up by the first call, so this panel comes back cancelled and the
    // stored folder must stay.
    model().onChooseSyncFolder();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[1].startFolder, chosen) << "the panel opens at the folder in use";
    EXPECT_EQ(repository.settings().syncFolder, chosen);
}

// The chosen path is cleaned first, so "/media/usb/Shared/../Orvalin/" becomes
// "/media/usb/Orvalin". A relative path is dropped in favour of the stored one, but an empty path
// is a real choice, no folder, and replaces it.
TEST(SettingsSyncFolderTest, OnlyAnAbsoluteFolderIsStoredAndEmptyMeansNone)
{
    const QString stored = QStringLiteral("/home/ana/Sync");
    const struct {
        QString chosen;
        QString kept;
    } cases[] = {
        {QStringLiteral("/media/usb/Shared/../Orvalin/"), QStringLiteral("/media/usb/Orvalin")},
        {QString(), QString()},
        {QStringLiteral("Dropbox/Orvalin"), stored},
        {QStringLiteral("./here"), stored},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsCopy::storedSyncFolder(c.chosen, stored), c.kept) << c.chosen.toStdString();
}

// The singular is used for exactly 1, so 0 reads "0 vanels". In backupReport the flag picks
// between the wording for putting back and for adding; in importReport a second number of 0 leaves
// the body empty.
TEST(SettingsReportTest, TheReportsCountWithTheirOwnWordingForOne)
{
    const struct {
        SettingsQuestion question;
        QString title;
        QString body;
    } cases[] = {
        {MainWindowController::backupReport(1, true), "Put back", "1 vanel, the way they were when you backed them up."},
        {MainWindowController::backupReport(12, false), "Added", "12 vanels. Everything you already had is still there."},
        {MainWindowController::backupReport(0, false), "Added", "0 vanels. Everything you already had is still there."},
        {MainWindowController::importReport(3, 0), "Added 3 prompts", ""},
        {MainWindowController::importReport(1, 1), "Added 1 prompt", "In 1 group."},
        {MainWindowController::importReport(5, 2), "Added 5 prompts", "In 2 groups."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.question.message, c.title);
        EXPECT_EQ(c.question.informative, c.body);
        // A single button, since a report leaves nothing to choose.
        EXPECT_EQ(c.question.buttons, QStringList{"OK"});
    }
}

} // namespace
