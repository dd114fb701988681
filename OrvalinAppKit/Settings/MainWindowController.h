#pragma once

#include "OrvalinAppKit/Settings/ChosenApplication.h"
#include "OrvalinAppKit/Settings/FilePanelRequest.h"
#include "OrvalinAppKit/Settings/SettingsCopy.h"
#include "OrvalinAppKit/Settings/SettingsQuestion.h"
#include "OrvalinAppKit/VanelEditor/VanelEditorServices.h"
#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/ImportExport/PromptImport.h"
#include "OrvalinCore/MCP/MCPSetup.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"
#include "OrvalinCore/Models/Settings/AppReach.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Support/GuardedSteps.h"
#include "Platform/OwnProgramFile.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Clipboard;
class CrashReportMode;
class CrashReportWindowController;
class LinkOpener;
class PointerButtons;
class InstalledApplications;
class PreferencesModel;
class QSettings;
class QMessageBox;
class QWidget;
class Scheduler;
class SettingsAccountSide;
class SettingsPackSide;
class SettingsSyncSide;
class SettingsWindow;
class VanelEditorWindowController;

// The controller of the settings window: it owns the window's model, copies
// the stored settings into it and back, performs what the window's pages ask
// for, and presents, sizes and hides the window. The packs, syncing and the
// account come in through their sides; without one, what it feeds stays
// empty and its actions say the feature is unavailable. Main thread only.
class MainWindowController {
public:
    struct Services {
        // The repository, the lock gate and the rest that the settings copy uses.
        SettingsCopy::Services settings;
        VanelEditorServices editor;
        Clipboard& clipboard;
        Scheduler& scheduler;
        // The app's own defaults: the height the user gave the window.
        QSettings& defaults;
    };
    // Each may be absent; each given one outlives the controller.
    struct Sides {
        SettingsPackSide* packs = nullptr;
        SettingsSyncSide* sync = nullptr;
        SettingsAccountSide* accounts = nullptr;
    };

    static constexpr double contentWidth = 600;
    static constexpr double idealHeight = 640;
    static constexpr double minimumWidth = 580;
    static constexpr double minimumHeight = 300;
    static constexpr auto shareMarkTime = std::chrono::milliseconds(2500);
    static const QString heightKey;
    static const QRectF fallbackScreen;

    MainWindowController(Services services, Sides sides);
    ~MainWindowController();
    MainWindowController(const MainWindowController&) = delete;
    MainWindowController& operator=(const MainWindowController&) = delete;

    // Set by the app after construction.
    std::function<void()> onSettingsChanged;
    std::function<void()> onWelcomeGuide;
    std::function<void()> onBloomChanged;
    // After sync changed the store, right after onSettingsChanged.
    std::function<void()> onSynced;
    std::function<void(bool visible)> onVisibilityChanged;
    std::function<QStringList()> clipboardItems = [] { return QStringList(); };
    std::function<void(const QString&)> onCopyClipboardItem = [](const QString&) {};
    std::function<void(const QString&)> onRemoveClipboardItem = [](const QString&) {};
    std::function<void()> onClearClipboard = [] {};
    // Starts the app anew and ends this copy; unset, a new language waits
    // for the next start.
    std::function<void()> relaunchQuietly;
    // Runs a modal alert and answers the index of the button chosen, -1 when
    // it was closed; a message box unless replaced.
    std::function<int(const SettingsQuestion&)> ask;
    // The alert `ask` shows by default: a warning, a question when it offers
    // a choice, else a plain report. Each button holds its index in the
    // "answer" property.
    static std::unique_ptr<QMessageBox> messageBox(const SettingsQuestion& question);
    // The part of the screen windows may take, absent when no screen is
    // known; the primary screen's unless replaced.
    std::function<std::optional<QRectF>()> visibleFrame;
    // The folder that holds the MCP server: that of the command users run,
    // unless replaced.
    QString mcpProgramFolder = QFileInfo(ownCommandFile()).path();
    // Shows the web sign-in sheet for a service on the settings window and
    // calls back, signed in or not, once it closes. Unset, signing in says
    // it is unavailable.
    std::function<void(AIService, QWidget* window, std::function<void(bool signedIn)> done)> showAISignIn;
    // Asks the user for an installed app; nothing when cancelled. A list of
    // the desktop's applications unless replaced.
    std::function<std::optional<ChosenApplication>()> chooseApplication;
    // Runs a modal save, open or folder panel and answers the chosen path,
    // absent when cancelled; a file dialog unless replaced.
    std::function<std::optional<QString>(const FilePanelRequest&)> choosePath;
    // Windows other parts of the app make; unset, asking for one says the
    // part is unavailable.
    std::function<void()> onShowWhatsNew;
    std::function<void()> onShowSync;
    // Told once, when the window is first made, before it shows.
    std::function<void(QWidget& window)> onWindowMade;
    // Opens the site's pages and the AI tab's install links and key pages;
    // unset, the site's links lead nowhere and the AI tab's say they are
    // unavailable.
    LinkOpener* links = nullptr;
    // A resize of the window is the user's only while they hold a button on
    // its frame; unset, none is, and no height is remembered.
    PointerButtons* pointer = nullptr;

    PreferencesModel& model() const { return *m_model; }
    VanelEditorWindowController& editor() const { return *m_editor; }
    // Absent until first presented, then kept.
    SettingsWindow* window() const;
    bool sizedByHand() const { return m_sizedByHand; }

    void refreshFromStore();
    void applyToStore();

    // Brings the window forward behind the app lock, then runs `then`.
    void show(std::function<void()> then = {});
    // Brings the window forward without asking the lock.
    void present();
    void hide();
    // A change of the page's height; changes within one turn of the event
    // loop make one growth, by the newest change.
    void growWindow(double delta);
    void applyGrowth(double delta);
    // Stores the interface language (absent: the desktop's) and starts the
    // app again in it.
    void setLanguage(const std::optional<QString>& code);

    void editVanel(const Vanel& vanel);
    void offerCopy(const Vanel& vanel);
    void toggleVanel(const Vanel& vanel);
    void setEnabled(const Vanel& toggling);
    void shareVanel(const Vanel& vanel);
    // A new report window for a bug or an idea, in place of the last one.
    void openFeedback(CrashReportMode mode);
    // The last report window opened here; absent before the first.
    CrashReportWindowController* feedbackWindow() const { return m_feedbackWindow.get(); }
    void syncDevices();
    // The conflict chooser over made-up versions of the first two vanels.
    void showSampleConflict();
    // The status menu's item for newly arrived pack prompts; absent when none arrived.
    std::optional<QString> newPromptsMenuTitle() const;

    // The text when a feature's part of the app is missing from this build.
    static QString unavailableText();
    // Asked before a pack and its prompts are removed: "Remove" or "Keep".
    static SettingsQuestion removalQuestion(const PackSummary& pack);
    // Asked before an app's board and its `vanels` vanels go: "Delete" or "Keep".
    static SettingsQuestion deletionQuestion(const Board& board, qint64 vanels);
    // A desktop entry's name as the app's name: without a trailing ".app".
    static QString applicationName(const QString& displayName);
    // The installed application with that desktop-file id as a board's app;
    // nothing when none has it.
    static std::optional<ChosenApplication> chosenApplication(const QString& id,
                                                              const InstalledApplications& installed);

    void addApp();
    // Maps the chosen app to the board in place of the apps it had.
    void chooseApp(const Board& board);
    void renameBoard(const Board& board, const QString& name);
    void setReach(const Board& board, AppReach reach);
    // Asks first; the board's vanels go with it.
    void deleteBoard(const Board& board);
    void addAppVanel(const Board& board);
    // The clipboard opener's place among the ids becomes its ring slot.
    void arrange(const std::vector<QUuid>& ids);
    // Told after a backup was put back or added alongside.
    static SettingsQuestion backupReport(int vanels, bool replaced);
    // Told after prompts were imported.
    static SettingsQuestion importReport(int vanels, int groups);

private:
    void setModelActions();
    void setVanelActions();
    void setHelpActions();
    void tellUnavailable();
    void setPackActions();
    void setAIActions();
    void setMCPActions();
    // The installed MCP server; absent after saying where to get it, on the
    // AI tab's page that asked (none for the tab's main list).
    std::optional<MCPSetup> mcpSetup(const std::optional<QString>& page);
    void addToClaude();
    // Cursor's and VS Code's links, whose rows are on the AI tab's main list.
    void openInstallLink(const QString& url, const QString& app);
    void copyCodexCommand();
    void copyMCPSetup();
    void saveKey(AIProvider provider, const QString& typed);
    void removeKey(AIProvider provider);
    void loadModels(AIProvider provider);
    void signInAI(AIService service);
    void beginAISignIn(AIService service);
    void setAppActions();
    std::optional<ChosenApplication> chooseInstalledApplication() const;
    // Refreshes the model from the store and tells the app, or warns when
    // the write failed.
    void boardsWritten(const std::optional<StoreFileError>& failure);
    void setBackupActions();
    void setSyncFolderActions();
    void exportVanels();
    void importVanels();
    void exportMarkdown();
    void importPrompts();
    void importFromFile();
    void importFromClipboard();
    void finishImport(const std::vector<PromptImport::Item>& items);
    void chooseSyncFolder();
    void warn(const QString& title, const QString& body);
    void refreshAndNotify();
    void subscribeToPack(const PackSummary& pack);
    // Asks first; the pack's prompts go with it.
    void removePack(const PackSummary& pack);
    void checkForNewPrompts();
    void packsChanged();
    void listenToPacks();
    void listenToSync();
    void listenToAccounts();
    void listenToEditor();
    void seedModel();
    void runSyncPass();
    void makeWindow();
    void fitWidthToTextSize();
    void centre();
    QRectF screenFrame() const;
    void windowResized(double contentHeight);
    template <class Action>
    auto weakly(Action action) const;

    Services m_services;
    Sides m_sides;
    std::unique_ptr<PreferencesModel> m_model;
    std::unique_ptr<SettingsCopy> m_copy;
    std::unique_ptr<VanelEditorWindowController> m_editor;
    std::unique_ptr<CrashReportWindowController> m_feedbackWindow;
    QPointer<SettingsWindow> m_window;
    GuardedSteps m_steps;
    bool m_sizedByHand = false;
    // A web sign-in sheet is up; a second is refused.
    bool m_aiSignInOpen = false;
    bool m_resizingOurselves = false;
    std::optional<double> m_pendingHeightDelta;
    std::shared_ptr<MainWindowController*> m_self;
};
