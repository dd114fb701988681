/*
 * Moves vanels and prompts in and out of the app: backups as JSON, prompts as Markdown, and prompt
 * imports from a file or the clipboard. Exports ask for a path, take the data from the repository
 * and write it through one atomic helper. A backup import reads the file, asks whether to add or
 * replace, and reports the count. Prompt imports pass the lock gate, turn their source into a list
 * of items and meet in finishImport, which stores them. After an import reaches the repository,
 * the window is refreshed before the result is shown.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Settings/SettingsSyncSide.h"
#include "OrvalinCore/ImportExport/TransferError.h"
#include "OrvalinCore/ImportExport/VanelTransfer.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/BoundedRead.h"
#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinServices/Documents/DocumentReader.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/Clipboard.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <set>

namespace {

struct MainWindowControllerBackupText {
    Q_DECLARE_TR_FUNCTIONS(MainWindowController)
};

const QString& markdownFilter()
{
    // Translated on the first call and then kept, so the text follows the language in force at
    // that time. Being inside the function, it is not built before main runs, when no translations
    // are loaded yet.
    static const QString filter = QCoreApplication::translate(
        "MainWindowController", "Markdown (*.md)", "File dialog filter; keep the pattern in brackets");
    return filter;
}

// Every kind of file the prompt import can read, directly or as a document.
const QStringList& importFilters()
{
    static const QStringList filters{
        QCoreApplication::translate(
            "MainWindowController",
            "Prompts (*.md *.markdown *.txt *.csv *.tsv *.json *.docx *.doc *.rtf *.rtfd *.odt *.xlsx)",
            "File dialog filter; keep the patterns in brackets"),
        QCoreApplication::translate("MainWindowController", "All files (*)",
                                    "File dialog filter; keep the pattern in brackets")};
    return filters;
}

// Writes the whole file or nothing; the reason when it could not.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& data)
{
    // QSaveFile writes to a temporary file and puts it in place on commit. Each early return skips
    // the commit, so an existing file at the path survives a failed export.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Catches an error, where write returns -1, as well as a write that took fewer bytes than
    // asked.
    if (file.write(data) != data.size()) {
        // The reason is taken before cancelWriting, so it describes the write that failed.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // The target is replaced only here, and that can fail too, so success is not reported earlier.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

// Returns nothing when the file cannot be opened. Otherwise the read is limited by the bound, so a
// huge file is not loaded whole.
std::optional<QByteArray> readFile(const QString& path, qint64 bound)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readUpTo(file, bound);
}

// Counts distinct group names. Items in Work, Work, Home and one without a group give 2, since the
// set drops the repeat and the ungrouped item is skipped.
int groupCount(const std::vector<PromptImport::Item>& items)
{
    std::set<QString> groups;
    for (const PromptImport::Item& item : items) {
        if (item.group)
            groups.insert(*item.group);
    }
    return int(groups.size());
}

} // namespace

void MainWindowController::setBackupActions()
{
    PreferencesModel& model = *m_model;
    model.onExport = whileAlive(m_self, [](MainWindowController& c) { c.exportVanels(); });
    model.onImport = whileAlive(m_self, [](MainWindowController& c) { c.importVanels(); });
    model.onExportMarkdown = whileAlive(m_self, [](MainWindowController& c) { c.exportMarkdown(); });
    model.onImportMarkdown = whileAlive(m_self, [](MainWindowController& c) { c.importPrompts(); });
}

// A message with a single button, so the answer carries nothing and is dropped.
void MainWindowController::warn(const QString& title, const QString& body)
{
    ask({true, title, body, {MainWindowControllerBackupText::tr("OK")}});
}

// The window's own state is read again first, so a listener that looks at it finds the new
// contents.
void MainWindowController::refreshAndNotify()
{
    refreshFromStore();
    if (onSettingsChanged)
        onSettingsChanged();
}

void MainWindowController::exportVanels()
{
    FilePanelRequest panel;
    panel.kind = FilePanelRequest::Kind::save;
    panel.suggestedName = MainWindowControllerBackupText::tr("Orvalin Backup.json", "Suggested file name");
    panel.nameFilters = {QStringLiteral("JSON (*.json)")};
    panel.defaultSuffix = QStringLiteral("json");
    panel.title = MainWindowControllerBackupText::tr("Back Up", "Title of the window in which a backup is saved");
    panel.message = MainWindowControllerBackupText::tr("Your vanels, your apps, and how you have Orvalin set up.");
    // The path comes before the export, so a cancelled panel costs nothing and the backup holds
    // what the store has at the time of saving.
    const std::optional<QString> path = choosePath(panel);
    if (!path)
        return;
    // "Open a Backup" lists only JSON files: a backup saved without the
    // suffix would be hidden there.
    if (const auto failure = writeAtomically(panel.completed(*path), m_services.settings.repository.exportArchive()))
        warn(MainWindowControllerBackupText::tr("We could not save that backup"),
             //: %1 is a sentence that says why the backup could not be saved
             MainWindowControllerBackupText::tr("Your vanels are untouched. %1").arg(*failure));
}

// Reads the chosen file before asking what to do with it, then runs one of two repository calls on
// the same bytes. Which of them ran also decides the wording of the report.
void MainWindowController::importVanels()
{
    FilePanelRequest panel;
    panel.kind = FilePanelRequest::Kind::open;
    panel.nameFilters = {QStringLiteral("JSON (*.json)")};
    panel.title = MainWindowControllerBackupText::tr("Open a Backup", "Title of the window in which a backup is chosen");
    panel.message = MainWindowControllerBackupText::tr("A Orvalin backup, or a file somebody shared with you.");
    const std::optional<QString> path = choosePath(panel);
    if (!path)
        return;
    // One byte past the bound lets the repository say the file is too large.
    const std::optional<QByteArray> data = readFile(*path, VanelTransfer::maximumSize);
    if (!data)
        return;
    const SettingsQuestion question{
        false,
        MainWindowControllerBackupText::tr("What should happen to what you have now?"),
        MainWindowControllerBackupText::tr(
            "Putting it back replaces your vanels, your apps and your settings with the ones in this file. Adding "
            "keeps everything you have and puts the file's vanels alongside it."),
        {MainWindowControllerBackupText::tr("Add Alongside"), MainWindowControllerBackupText::tr("Put It Back"),
         MainWindowControllerBackupText::tr("Cancel")}};
    const int answer = ask(question);
    // Answers are button positions: 0 adds alongside, 1 puts the backup back, and anything else
    // cancels before the store is touched.
    if (answer != 0 && answer != 1)
        return;
    const bool replacing = answer == 1;
    VanelRepository& repository = m_services.settings.repository;
    TransferError error;
    const std::optional<ArchiveCounts> counts =
        replacing ? repository.restore(*data, &error) : repository.importArchive(*data, &error);
    // No counts means the repository turned the file down, and error then holds the sentence for
    // the user. Zero vanels is still a result and goes on to the report.
    if (!counts) {
        // A refused restore may have put back part of the file; the window shows what is there.
        refreshAndNotify();
        warn(MainWindowControllerBackupText::tr("We could not read that file"), error.message());
        return;
    }
    refreshAndNotify();
    ask(backupReport(counts->vanels, replacing));
}

// Builds the closing message from the count and the choice made. One vanel added gives "1 vanel.
// Everything you already had is still there."; three put back give "3 vanels, the way they were
// when you backed them up." Zero takes the plural.
SettingsQuestion MainWindowController::backupReport(int vanels, bool replaced)
{
    QString body = QString::number(vanels) + QStringLiteral(" vanel");
    if (vanels != 1)
        body += QStringLiteral("s");
    body += replaced ? QStringLiteral(", the way they were when you backed them up.")
                     : QStringLiteral(". Everything you already had is still there.");
    return {false,
            replaced ? MainWindowControllerBackupText::tr("Put back") : MainWindowControllerBackupText::tr("Added"),
            body,
            {MainWindowControllerBackupText::tr("OK")}};
}

// Same path as the backup, but with the prompts as Markdown text, turned into UTF-8 bytes before
// writing.
void MainWindowController::exportMarkdown()
{
    FilePanelRequest panel;
    panel.kind = FilePanelRequest::Kind::save;
    panel.suggestedName = MainWindowControllerBackupText::tr("Orvalin Prompts.md", "Suggested file name");
    panel.nameFilters = {markdownFilter()};
    panel.defaultSuffix = QStringLiteral("md");
    panel.title = MainWindowControllerBackupText::tr("Export as Markdown",
                                                     "Title of the window in which the prompts are saved as Markdown");
    panel.message = MainWindowControllerBackupText::tr("Your prompts, a heading for each, readable by any AI tool.");
    const std::optional<QString> path = choosePath(panel);
    if (!path)
        return;
    if (const auto failure = writeAtomically(panel.completed(*path), m_services.settings.repository.exportMarkdown().toUtf8()))
        warn(MainWindowControllerBackupText::tr("We could not save those prompts"),
             MainWindowControllerBackupText::tr("Your vanels are untouched. %1").arg(*failure));
}

// The owner is asked after the question whatever the answer, so a guarded
// window never shows the import's panels without the owner.
void MainWindowController::importPrompts()
{
    // The order of the buttons is relied on below: 0 chooses a file, 1 pastes, and any other
    // answer does nothing.
    const SettingsQuestion question{
        false,
        MainWindowControllerBackupText::tr("Import your prompts"),
        MainWindowControllerBackupText::tr(
            "Choose a Markdown, text, Word, RTF, OpenDocument, Excel, CSV or JSON file. Or copy a note from "
            "OneNote, Google Keep or your notes app and paste it here. Put each prompt's name on its own line with "
            "its words underneath, and a group's name above its prompts."),
        {MainWindowControllerBackupText::tr("Choose a File..."),
         MainWindowControllerBackupText::tr("Paste What I Copied"), MainWindowControllerBackupText::tr("Cancel")}};
    const int answer = ask(question);
    // The answer is stored in the step itself, so the same step can run now or later, once the
    // gate has let the user through.
    auto next = whileAlive(m_self, [answer](MainWindowController& c) {
        if (answer == 0)
            c.importFromFile();
        else if (answer == 1)
            c.importFromClipboard();
    });
    LockGate& gate = m_services.settings.gate;
    // With no guard on changes the step runs directly. Otherwise the gate receives it and decides
    // when it runs.
    if (!gate.isGuarding({LockGate::Area::changes}))
        return next();
    gate.perform({LockGate::Area::changes}, MainWindowControllerBackupText::tr("import prompts"), next);
}

// Tries two readers in turn: PromptImport on the raw bytes, then DocumentReader on the path for
// files whose text has to be extracted first.
void MainWindowController::importFromFile()
{
    FilePanelRequest panel;
    panel.kind = FilePanelRequest::Kind::open;
    panel.nameFilters = importFilters();
    panel.title = MainWindowControllerBackupText::tr("Import Prompts",
                                                     "Title of the window in which a file of prompts is chosen");
    panel.message = MainWindowControllerBackupText::tr("Prompts in Markdown, text, Word, RTF, Excel, CSV or JSON.");
    const std::optional<QString> path = choosePath(panel);
    if (!path)
        return;
    const QString fileName = QFileInfo(*path).fileName();
    // Empty means no reader could handle the file, while a list without items means it was read
    // but held no prompts. The first is reported here, the second by finishImport.
    std::optional<std::vector<PromptImport::Item>> items;
    const std::optional<QByteArray> data = readFile(*path, PromptImport::maximumFileSize);
    // Data over the limit is not parsed as raw bytes. Items then stay empty, and the file goes on
    // to the document reader like any other the first reader did not take.
    if (data && data->size() <= PromptImport::maximumFileSize)
        items = PromptImport::read(*data, fileName);
    // The file name goes along with the text here as well, so both readers get the same two
    // things: the content and its name.
    if (!items) {
        // Word, RTF and OpenDocument files come in through their text.
        if (const std::optional<QString> text = DocumentReader::textAt(*path))
            items = PromptImport::fromText(*text, fileName);
    }
    // Reached with nothing only after both readers have given up, so the message can list all the
    // supported kinds.
    if (!items) {
        warn(MainWindowControllerBackupText::tr("That file could not be opened"),
             MainWindowControllerBackupText::tr(
                 "Orvalin reads Markdown, text, Word, RTF, OpenDocument, Excel, CSV and JSON."));
        return;
    }
    finishImport(*items);
}

void MainWindowController::importFromClipboard()
{
    const std::optional<QString> copied = m_services.clipboard.plainText();
    // Text made only of spaces or line breaks counts as nothing copied. Trimming serves just this
    // test; the text passed on keeps its own spacing.
    if (!copied || copied->trimmed().isEmpty()) {
        warn(MainWindowControllerBackupText::tr("There is nothing copied yet"),
             MainWindowControllerBackupText::tr(
                 "Open the note with your prompts, select all of it, copy it, then choose Paste What I Copied."));
        return;
    }
    // Pasted text has no file name, so a translated title takes its place as the second argument.
    finishImport(PromptImport::fromText(*copied, MainWindowControllerBackupText::tr("Pasted prompts")));
}

// Common end of both prompt imports: refuses an empty list, stores the items, refreshes, and
// reports either the failure or the totals.
void MainWindowController::finishImport(const std::vector<PromptImport::Item>& items)
{
    // Checked before the store is touched, so an import without prompts causes no write, refresh
    // or sync.
    if (items.empty()) {
        warn(MainWindowControllerBackupText::tr("There were no prompts in that"),
             MainWindowControllerBackupText::tr(
                 "Put each prompt's name on its own line with its words underneath, or give it a heading like ## "
                 "Summarize."));
        return;
    }
    VanelRepository::WriteFailure failure;
    // The counts are used only after failure has been found empty, since they describe an import
    // that went through.
    const ArchiveCounts counts = m_services.settings.repository.importPrompts(items, &failure);
    refreshAndNotify();
    if (failure) {
        warn(MainWindowControllerBackupText::tr("Your prompts were not imported"), message(*failure));
        return;
    }
    // A sync pass starts only after a successful import, and before the report is shown, so it
    // does not wait for the user to close the message.
    runSyncPass();
    // Prompts are counted by the repository, groups by the items that were read.
    ask(importReport(counts.vanels, groupCount(items)));
}

// Builds the success message. Five prompts in two groups give "Added 5 prompts" and "In 2 groups."
SettingsQuestion MainWindowController::importReport(int vanels, int groups)
{
    const QString title = vanels == 1 ? MainWindowControllerBackupText::tr("Added 1 prompt")
                                      //: %n is how many prompts an import added
                                      : MainWindowControllerBackupText::tr("Added %n prompts", nullptr, vanels);
    // Stays empty when no item had a group, so one ungrouped prompt gives just the title "Added 1
    // prompt".
    QString body;
    if (groups == 1)
        body = MainWindowControllerBackupText::tr("In 1 group.");
    else if (groups > 1)
        //: %n is how many groups the added prompts are in
        body = MainWindowControllerBackupText::tr("In %n groups.", nullptr, groups);
    return {false, title, body, {MainWindowControllerBackupText::tr("OK")}};
}
