/*
 * Handles the settings window's actions on apps, each of which has a board of vanels: adding,
 * linking to another application, renaming, deleting, setting reach and ordering. The model's
 * callbacks lead to a method that asks the user where needed, writes to the repository and ends in
 * boardsWritten. That shared last step reads the store again and then either reports the failure
 * or tells the settings listener. Methods that write several times stop at the first failure, so
 * the order of their writes decides what a partial change looks like. Adding a vanel differs: it
 * passes the lock gate and opens the editor.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/VanelEditor/ApplicationChooser.h"
#include "Platform/InstalledApplications.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct MainWindowControllerAppsText {
    Q_DECLARE_TR_FUNCTIONS(MainWindowController)
};

const QString desktopSuffix = QStringLiteral(".desktop");

} // namespace

void MainWindowController::setAppActions()
{
    PreferencesModel& model = *m_model;
    // The helper captures this, which is fine only because it is a local used while this method
    // runs. The callbacks the model keeps hold m_self instead.
    const auto reach = [this](auto action) { return whileAlive(m_self, std::move(action)); };
    model.onAddApp = reach([](MainWindowController& c) { c.addApp(); });
    model.onChooseApp = reach([](MainWindowController& c, const Board& board) { c.chooseApp(board); });
    model.onRenameBoard = reach([](MainWindowController& c, const Board& board, const QString& name) {
        c.renameBoard(board, name);
    });
    model.onDeleteBoard = reach([](MainWindowController& c, const Board& board) { c.deleteBoard(board); });
    // The two-way switch is mapped to a reach: on gives only, off gives joins. onSetReach below
    // passes on whichever value was picked.
    model.onSetShowsOnly = reach([](MainWindowController& c, const Board& board, bool only) {
        c.setReach(board, only ? AppReach::only : AppReach::joins);
    });
    model.onSetReach = reach([](MainWindowController& c, const Board& board, AppReach picked) {
        c.setReach(board, picked);
    });
    model.onAddAppVanel = reach([](MainWindowController& c, const Board& board) { c.addAppVanel(board); });
    model.onArrange = reach([](MainWindowController& c, const std::vector<QUuid>& ids) { c.arrange(ids); });
}

// Takes one trailing ".app" off a name: "Notes.app" becomes "Notes", while "Notes" and "Notes.APP"
// come back unchanged because the match is case-sensitive.
QString MainWindowController::applicationName(const QString& displayName)
{
    const QString bundleSuffix = QStringLiteral(".app");
    if (displayName.endsWith(bundleSuffix))
        return displayName.chopped(bundleSuffix.size());
    return displayName;
}

std::optional<ChosenApplication> MainWindowController::chooseInstalledApplication() const
{
    const InstalledApplications& installed = m_services.editor.applications;
    const std::optional<QString> id = ApplicationChooser::choose(installed.applications(), m_window.data());
    // Empty when nothing was picked, and also when the picked id cannot be turned into an
    // application, so callers handle both as a cancel.
    return id ? chosenApplication(*id, installed) : std::nullopt;
}

// The app is known by its desktop entry's id without ".desktop", the id the
// app in front is known by too.
std::optional<ChosenApplication> MainWindowController::chosenApplication(const QString& id,
                                                                         const InstalledApplications& installed)
{
    // The lookup uses the id as given, suffix included; only the id that is kept loses it. For
    // example "org.example.Editor.desktop" is looked up whole and kept as "org.example.Editor".
    const std::optional<DesktopApplication> application = installed.application(id);
    const QString bundleID = id.endsWith(desktopSuffix) ? id.chopped(desktopSuffix.size()) : id;
    // An id that is nothing but ".desktop" would leave an empty name to match against, so it is
    // refused like an unknown application.
    if (!application || bundleID.isEmpty())
        return std::nullopt;
    return ChosenApplication{bundleID, applicationName(application->name)};
}

// Every board write ends here, with the failure or with nothing.
void MainWindowController::boardsWritten(const std::optional<StoreFileError>& failure)
{
    // Reads the store even after a failure, because callers with several writes may have completed
    // some of them before the one that failed.
    refreshFromStore();
    if (failure) {
        ask({true,
             MainWindowControllerAppsText::tr("Your apps were not changed"),
             message(*failure),
             {MainWindowControllerAppsText::tr("OK")}});
        return;
    }
    if (onSettingsChanged)
        onSettingsChanged();
}

void MainWindowController::addApp()
{
    // The chooser is a replaceable function. If none is set, the press acts like a cancelled
    // choice.
    const std::optional<ChosenApplication> chosen = chooseApplication ? chooseApplication() : std::nullopt;
    if (!chosen)
        return;
    VanelRepository::WriteFailure failure;
    m_services.settings.repository.createApp(chosen->bundleID, chosen->name, &failure);
    boardsWritten(failure);
}

// Moves a board to another application: its present mappings are cleared first, then the chosen
// one is written, so the board does not stay linked to the old application.
void MainWindowController::chooseApp(const Board& board)
{
    const std::optional<ChosenApplication> chosen = chooseApplication ? chooseApplication() : std::nullopt;
    if (!chosen)
        return;
    VanelRepository& repository = m_services.settings.repository;
    for (const AppMapping& mapping : repository.appMappings()) {
        if (mapping.boardID != board.id)
            continue;
        // An empty board id unlinks the application while keeping its name. A failure here returns
        // before the new link is written.
        if (auto failure = repository.setMapping(mapping.bundleID, mapping.applicationName, std::nullopt))
            return boardsWritten(failure);
    }
    // Choosing the application the board already has is harmless: the loop clears that mapping and
    // this line writes it back.
    boardsWritten(repository.setMapping(chosen->bundleID, chosen->name, board.id));
}

void MainWindowController::renameBoard(const Board& board, const QString& name)
{
    boardsWritten(m_services.settings.repository.rename(board.id, name));
}

void MainWindowController::setReach(const Board& board, AppReach reach)
{
    boardsWritten(m_services.settings.repository.setReach(reach, board.id));
}

// Builds the question without asking it. Delete must stay the first button, since deleteBoard
// takes answer 0 as consent. Zero and one have sentences of their own; from two on, %n is filled
// in, so 5 gives "The 5 vanels on it go too, for good."
SettingsQuestion MainWindowController::deletionQuestion(const Board& board, qint64 vanels)
{
    QString body;
    if (vanels == 0) {
        //: Alert body
        body = MainWindowControllerAppsText::tr("This app has no vanels, so only the app goes.");
    } else if (vanels == 1) {
        //: Alert body
        body = MainWindowControllerAppsText::tr("The 1 vanel on it goes too, for good.");
    } else {
        //: Alert body; %n is how many vanels the app's set holds
        body = MainWindowControllerAppsText::tr("The %n vanels on it go too, for good.", nullptr, static_cast<int>(vanels));
    }
    //: Alert title, one line, no full stop; %1 is the name of an app's set of vanels
    return {true,
            MainWindowControllerAppsText::tr("Delete %1?").arg(UnicodeText::isolated(board.name)),
            body,
            {MainWindowControllerAppsText::tr("Delete", "Alert button"),
             MainWindowControllerAppsText::tr("Keep", "Alert button")}};
}

void MainWindowController::deleteBoard(const Board& board)
{
    VanelRepository& repository = m_services.settings.repository;
    // Read once, before the question, so the number the user agrees to is the number of vanels the
    // loop deletes.
    const std::vector<Vanel> vanels = repository.allVanelsIn(board.id);
    if (ask(deletionQuestion(board, qint64(vanels.size()))) != 0)
        return;
    // The board's own deletion leaves its vanels live; the question promised
    // they go with it.
    for (const Vanel& vanel : vanels) {
        // A failure part way keeps the board and the vanels not yet reached. Deleting the board
        // last means those vanels still have it, and the user can try again.
        if (auto failure = repository.deleteVanel(vanel.id))
            return boardsWritten(failure);
    }
    boardsWritten(repository.deleteBoard(board.id));
}

// Opens the editor for a new vanel on this board, once the gate lets changes through.
void MainWindowController::addAppVanel(const Board& board)
{
    // The action may run after this call returns, so it takes a copy of the board's id, not the
    // board reference, and only a weak hold on the controller.
    m_services.settings.gate.perform({LockGate::Area::changes}, MainWindowControllerAppsText::tr("add a vanel"),
                                     [self = std::weak_ptr(m_self), id = board.id] {
                                         // Two tests are needed: the shared holder must still
                                         // exist, and the controller pointer inside it must not be
                                         // null.
                                         if (auto alive = self.lock(); alive && *alive)
                                             (*alive)->m_editor->edit(std::nullopt, std::nullopt, id);
                                     });
}

// The list mixes real vanels with the clipboard opener, whose position is kept in the settings and
// not in the vanel order. For ids A, opener, B the slot becomes 1 and the order stored is A, B.
void MainWindowController::arrange(const std::vector<QUuid>& ids)
{
    VanelRepository& repository = m_services.settings.repository;
    const auto opener = std::find(ids.begin(), ids.end(), Vanel::clipboardOpenerID);
    // If the opener is not in the list, its stored slot stays as it was.
    if (opener != ids.end()) {
        // The current settings are read and written back whole with one field changed, so the
        // others keep their values. A failure here returns before the order is touched.
        Settings settings = repository.settings();
        settings.clipboardVanelSlot = qint64(opener - ids.begin());
        if (auto failure = repository.update(settings))
            return boardsWritten(failure);
    }
    std::vector<QUuid> others;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(others),
                 [](const QUuid& id) { return id != Vanel::clipboardOpenerID; });
    boardsWritten(repository.arrange(others));
}
