/*
 * Runs the settings window. It joins the preferences model, which the window shows, to the
 * repository, the lock gate, the prompt editor and the optional pack, sync and account sides. What
 * the user does arrives through the model's callbacks; changes reported by packs, sync or the
 * editor lead to a refresh from the store and to onSettingsChanged for the owner. The controller
 * and its model exist from construction, while the window is made when first presented and
 * afterwards only hidden. Closures made by weakly go through m_self, a shared holder of the
 * controller's address that the destructor clears.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Settings/SettingsAccountSide.h"
#include "OrvalinAppKit/Settings/SettingsPackSide.h"
#include "OrvalinAppKit/Settings/SettingsSyncSide.h"
#include "OrvalinAppKit/Settings/SettingsWindow.h"
#include "OrvalinAppKit/VanelEditor/VanelEditorWindowController.h"
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"
#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinUI/Account/AccountModel.h"
#include "OrvalinUI/Account/ThisDevice.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/Windows/WindowFit.h"
#include "Platform/Clipboard.h"
#include "Platform/LoginItem.h"
#include "Platform/PointerButtons.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cmath>

namespace {

using Area = LockGate::Area;

// Gives the texts here their tr(), with MainWindowController as the translation context; under
// another context name the existing translations would no longer be found.
struct MainWindowControllerText {
    Q_DECLARE_TR_FUNCTIONS(MainWindowController)
};

int askWithMessageBox(const SettingsQuestion& question)
{
    const std::unique_ptr<QMessageBox> box = MainWindowController::messageBox(question);
    box->exec();
    const QAbstractButton* clicked = box->clickedButton();
    // The answer is the index of the button in question.buttons, or -1 without a click. Escape
    // counts as a click on the escape button, so a two-button question gives 1. Callers take 0 as
    // the go-ahead.
    return clicked ? clicked->property("answer").toInt() : -1;
}

std::optional<QRectF> primaryVisibleFrame()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QRectF(screen->availableGeometry());
    return std::nullopt;
}

} // namespace

std::unique_ptr<QMessageBox> MainWindowController::messageBox(const SettingsQuestion& question)
{
    // One button asks nothing: a report is no question.
    const QMessageBox::Icon icon = question.warning                ? QMessageBox::Warning
                                   : question.buttons.size() > 1 ? QMessageBox::Question
                                                                 : QMessageBox::Information;
    auto box = std::make_unique<QMessageBox>(icon, QStringLiteral("Orvalin"), question.message);
    box->setInformativeText(question.informative);
    // Names of vanels, packs, apps and files come from outside: shown as they
    // are. Set after the informative text, whose label it then reaches too.
    box->setTextFormat(Qt::PlainText);
    // The last button is the plain cancel; the ones between are other ways
    // on. With two reject buttons the box has no escape, and Escape and the
    // window's close button would do nothing.
    std::vector<QAbstractButton*> buttons;
    // Three buttons become accept, accept, reject. A single button stays an accept button, because
    // the first one is never treated as the cancel.
    for (qsizetype i = 0; i < question.buttons.size(); ++i) {
        const bool cancel = i > 0 && i == question.buttons.size() - 1;
        QAbstractButton* button =
            box->addButton(question.buttons[i], cancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        // askWithMessageBox reads this property back as the answer.
        button->setProperty("answer", int(i));
        buttons.push_back(button);
    }
    if (!buttons.empty()) {
        box->setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
        box->setEscapeButton(buttons.back());
    }
    return box;
}

// Hands out a closure that reaches this controller only while it lives.
template <class Action>
auto MainWindowController::weakly(Action action) const
{
    // The action receives the controller first and the call's own arguments after it. The return
    // type is deduced, so this definition must stand above its first use.
    return whileAlive(m_self, std::move(action));
}

// windowResized writes under this key and makeWindow reads it; with another name, a height the
// user chose earlier would be forgotten.
const QString MainWindowController::heightKey = QStringLiteral("settingsWindowHeight");
// Stands in when no screen can be asked for its size.
const QRectF MainWindowController::fallbackScreen{0, 0, 1440, 900};

QString MainWindowController::unavailableText()
{
    return MainWindowControllerText::tr("This part of Orvalin is not available in this build.");
}

MainWindowController::MainWindowController(Services services, Sides sides)
    : m_services(std::move(services))
    , m_sides(sides)
    , m_steps(m_services.scheduler)
    , m_self(std::make_shared<MainWindowController*>(this))
{
    // Defaults for the controller's questions to the outside. ask is called without a test and
    // must not be left empty, while an empty visibleFrame leads to the fallback screen.
    ask = askWithMessageBox;
    visibleFrame = primaryVisibleFrame;
    chooseApplication = [this] { return chooseInstalledApplication(); };
    choosePath = FilePanelRequest::showDialog;
    m_editor = std::make_unique<VanelEditorWindowController>(m_services.settings.repository, m_services.editor);
    // Can come before the model exists, because the handler it sets needs nothing but ask.
    listenToAccounts();

    VanelRepository& repository = m_services.settings.repository;
    const Settings settings = repository.settings();
    m_model = std::make_unique<PreferencesModel>(
        settings.buttonDiameter, settings.opacity, settings.selectionFallback, m_services.settings.loginItem.isEnabled(),
        repository.allVanelsIn(repository.defaultBoard().id), m_services.settings.permissions.isAccessibilityTrusted());
    m_copy = std::make_unique<SettingsCopy>(*m_model, m_services.settings);
    // Forwards instead of copying the owner's hook: the owner sets its hooks only after this
    // constructor has returned, so they have to be looked up at each call.
    m_copy->onBloomChanged = weakly([](MainWindowController& c) {
        if (c.onBloomChanged)
            c.onBloomChanged();
    });
    m_copy->onSettingsChanged = weakly([](MainWindowController& c) {
        if (c.onSettingsChanged)
            c.onSettingsChanged();
    });
    // The choice holds until the app ends; the user must know it will not last.
    // Said once the control's own handler has returned: the alert's loop
    // would otherwise rebuild the page, and delete the control, beneath it.
    m_copy->onWriteFailed = weakly([](MainWindowController& c, StoreFileError failure) {
        // The controller may be gone by the time the timer fires, so the delayed part checks for
        // itself.
        auto tell = c.weakly([failure](MainWindowController& later) {
            later.ask({true,
                       MainWindowControllerText::tr("Your change was not saved"),
                       message(failure),
                       {MainWindowControllerText::tr("OK")}});
        });
        QTimer::singleShot(0, [tell]() mutable { tell(); });
    });
    // An empty list stands for a controller that has gone as well as for an owner that set no
    // hook.
    m_copy->clipboardItems = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        return alive && *alive && (*alive)->clipboardItems ? (*alive)->clipboardItems() : QStringList();
    };
    m_copy->packRows = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        return alive && *alive && (*alive)->m_sides.packs ? (*alive)->m_sides.packs->rows()
                                                          : std::vector<PackStatus>();
    };

    // The model is filled before its actions are set, so that filling it cannot reach applyToStore
    // through onChange. The pack, sync and editor listeners come later still, as their handlers
    // use the model and m_copy.
    seedModel();
    setModelActions();
    listenToPacks();
    if (m_sides.accounts) {
        m_model->setAccount(m_sides.accounts->model());
        m_sides.accounts->refresh();
    }
    listenToSync();
    setPackActions();
    listenToEditor();
}

// Clearing m_self turns closures still held elsewhere into no-ops. The sides live on, so the hooks
// set on them are taken back too. The sync side's onLater stays: it still carries the handler that
// was there before, and the part added here does nothing once m_self is cleared.
MainWindowController::~MainWindowController()
{
    *m_self = nullptr;
    if (m_sides.packs)
        m_sides.packs->onChanged = nullptr;
    if (m_sides.sync) {
        m_sides.sync->onChanged = nullptr;
        m_sides.sync->onNeedsAnAnswer = nullptr;
        m_sides.sync->onAnswered = nullptr;
    }
    if (m_sides.accounts)
        m_sides.accounts->confirmDelete = nullptr;
    // Deleted by hand while the model it was built on still exists. The pointer is null if the
    // window was never made, and deleting null does nothing.
    delete m_window.data();
}

void MainWindowController::seedModel()
{
    m_model->setIsSandboxed(m_services.settings.isSandboxed);
    m_model->setBiometryName(m_services.settings.gate.lock().biometryName());
    m_copy->refreshFromStore();
}

void MainWindowController::refreshFromStore()
{
    m_copy->refreshFromStore();
}

void MainWindowController::applyToStore()
{
    m_copy->applyToStore();
}

void MainWindowController::setModelActions()
{
    PreferencesModel& model = *m_model;
    model.onSignOutAI = weakly([](MainWindowController& c, AIService service) {
        // The rest waits for the removal to report back. The controller may be gone by then, so
        // the callback tests for it before it refreshes the signed-in state and tells the owner.
        c.m_services.settings.sessions.remove(service, [self = std::weak_ptr(c.m_self)] {
            auto alive = self.lock();
            if (!alive || !*alive)
                return;
            (*alive)->m_copy->refreshSignedIn();
            if ((*alive)->onSettingsChanged)
                (*alive)->onSettingsChanged();
        });
    });
    model.onSetLanguage = weakly([](MainWindowController& c, const std::optional<QString>& code) {
        c.setLanguage(code);
    });
    model.onContentHeightDelta = weakly([](MainWindowController& c, double delta) { c.growWindow(delta); });
    model.onChange = weakly([](MainWindowController& c) { c.applyToStore(); });
    // The three clipboard hooks are called without a test, so the owner has to set them before the
    // window is used.
    model.onCopyClipboardItem = weakly([](MainWindowController& c, const QString& text) {
        c.onCopyClipboardItem(text);
    });
    model.onRemoveClipboardItem = weakly([](MainWindowController& c, const QString& text) {
        c.onRemoveClipboardItem(text);
    });
    model.onClearClipboard = weakly([](MainWindowController& c) { c.onClearClipboard(); });
    setVanelActions();
    setAIActions();
    setAppActions();
    setBackupActions();
    setSyncFolderActions();
    setHelpActions();
    model.onGrantAccessibility = weakly([](MainWindowController& c) {
        c.m_services.settings.permissions.requestAccessibility();
        c.m_services.settings.permissions.openAccessibilitySettings();
    });
    model.onAddVanel = weakly([](MainWindowController& c) {
        c.m_services.settings.gate.perform({Area::changes}, MainWindowControllerText::tr("add a prompt"),
                                           [self = std::weak_ptr(c.m_self)] {
                                               // No vanel means a new one. Adding a workflow
                                               // differs only in the action type that the editor
                                               // starts with.
                                               if (auto alive = self.lock(); alive && *alive)
                                                   (*alive)->m_editor->edit(std::nullopt);
                                           });
    });
    model.onAddWorkflow = weakly([](MainWindowController& c) {
        c.m_services.settings.gate.perform(
            {Area::changes}, MainWindowControllerText::tr("add a workflow"), [self = std::weak_ptr(c.m_self)] {
                if (auto alive = self.lock(); alive && *alive)
                    (*alive)->m_editor->edit(std::nullopt, ActionType(ActionType::openURL));
            });
    });
}

void MainWindowController::setVanelActions()
{
    m_model->onToggleVanel = weakly([](MainWindowController& c, const Vanel& vanel) { c.toggleVanel(vanel); });
    m_model->onShareVanel = weakly([](MainWindowController& c, const Vanel& vanel) { c.shareVanel(vanel); });
    m_model->onEditVanel = weakly([](MainWindowController& c, const Vanel& vanel) { c.editVanel(vanel); });
}

void MainWindowController::setPackActions()
{
    PreferencesModel& model = *m_model;
    model.onSubscribePack = weakly([](MainWindowController& c, const PackSummary& pack) { c.subscribeToPack(pack); });
    model.onUnsubscribePack = weakly([](MainWindowController& c, const PackSummary& pack) { c.removePack(pack); });
    model.onRefreshPacks = weakly([](MainWindowController& c) { c.checkForNewPrompts(); });
    // Shares the markdown import's handler, looked up when called. The reference stays valid
    // because the model it names holds this closure.
    model.onImportPrompts = [&model] { model.onImportMarkdown(); };
    model.onWelcomeGuide = weakly([](MainWindowController& c) {
        if (c.onWelcomeGuide)
            c.onWelcomeGuide();
    });
}

void MainWindowController::subscribeToPack(const PackSummary& pack)
{
    if (!m_sides.packs)
        return m_model->setPacksError(unavailableText());
    // Set before the call, so that an answer that comes at once still ends with loading switched
    // off.
    m_model->setPacksAreLoading(true);
    m_sides.packs->subscribe(pack, weakly([](MainWindowController& c, std::optional<QString> message) {
        // An absent message also clears the error of an earlier attempt.
        c.m_model->setPacksError(std::move(message));
        c.m_model->setPacksAreLoading(false);
        c.refreshFromStore();
    }));
}

void MainWindowController::removePack(const PackSummary& pack)
{
    if (!m_sides.packs)
        return m_model->setPacksError(unavailableText());
    // Only the first button, Remove, goes on; Keep and Escape both leave the pack alone.
    if (ask(removalQuestion(pack)) != 0)
        return;
    // A removal the store refused must not look done: the row would come back
    // at the next start.
    if (std::optional<QString> failure = m_sides.packs->unsubscribe(pack))
        m_model->setPacksError(std::move(failure));
    // Runs after a refused removal as well, so the page shows what the store really holds.
    packsChanged();
}

void MainWindowController::checkForNewPrompts()
{
    if (!m_sides.packs)
        return m_model->setPacksError(unavailableText());
    m_model->setPacksAreLoading(true);
    m_sides.packs->check(true, weakly([](MainWindowController& c, std::optional<QString> message) {
        // Three outcomes: packs that arrived give their own notice, a check that found nothing and
        // met no error says so, and an error without arrivals leaves the notice empty, which
        // removes an older one.
        std::optional<QString> notice = c.m_sides.packs->arrivedNotice();
        if (!notice && !message) {
            //: Notice on the Packs tab after a check that found nothing new
            notice = MainWindowControllerText::tr("You have the latest prompts.");
        }
        c.m_model->setPacksError(std::move(message));
        c.m_model->setPacksNotice(std::move(notice));
        c.m_model->setPacksAreLoading(false);
        c.refreshFromStore();
    }));
}

SettingsQuestion MainWindowController::removalQuestion(const PackSummary& pack)
{
    // tr fills in %n and arg then replaces both places of %1: for 12 prompts from a pack A, the
    // text begins "The 12 prompts from A go too" and ends with adding A back later. Remove stands
    // first because removePack goes ahead only on answer 0.
    return {false,
            //: Alert title; %1 is a prompt pack's name
            MainWindowControllerText::tr("Remove %1?").arg(UnicodeText::isolated(pack.name)),
            //: %n is how many prompts the pack added, %1 the pack's name
            MainWindowControllerText::tr(
                "The %n prompts from %1 go too. Prompts you wrote stay where they are. You can add %1 back later.",
                nullptr, static_cast<int>(pack.count))
                .arg(UnicodeText::isolated(pack.name)),
            {MainWindowControllerText::tr("Remove"), MainWindowControllerText::tr("Keep")}};
}

// The coordinator's own checks announce only what arrived; an earlier
// notice stays until then.
void MainWindowController::packsChanged()
{
    if (std::optional<QString> notice = m_sides.packs->arrivedNotice())
        m_model->setPacksNotice(std::move(notice));
    refreshFromStore();
    if (onSettingsChanged)
        onSettingsChanged();
}

void MainWindowController::listenToPacks()
{
    if (!m_sides.packs)
        return;
    // Set before start, so that a change reported while starting is not missed.
    m_sides.packs->onChanged = weakly([](MainWindowController& c) { c.packsChanged(); });
    m_sides.packs->start();
}

void MainWindowController::listenToAccounts()
{
    if (!m_sides.accounts)
        return;
    m_sides.accounts->confirmDelete
        = weakly([](MainWindowController& c, const QString& email, const std::function<void()>& proceed) {
              const SettingsQuestion question{
                  true,
                  //: %1 is the account's e-mail address
                  MainWindowControllerText::tr("Delete the account for %1?").arg(UnicodeText::isolated(email)),
                  deletionWarning(ThisDevice::mac),
                  {MainWindowControllerText::tr("Delete"), MainWindowControllerText::tr("Cancel")}};
              // The account side goes on only when proceed is called, so any other answer leaves
              // the account as it is.
              if (c.ask(question) == 0 && proceed)
                  proceed();
          });
}

void MainWindowController::listenToSync()
{
    SettingsSyncSide* sync = m_sides.sync;
    if (!sync)
        return;
    // The model is refreshed before the owner is told, so the owner's handlers find the window
    // already up to date.
    sync->onChanged = weakly([](MainWindowController& c) {
        c.refreshFromStore();
        if (c.onSettingsChanged)
            c.onSettingsChanged();
        if (c.onSynced)
            c.onSynced();
        if (c.m_sides.packs) {
            // The pack check waits for the next turn of the event loop, so that it does not run
            // inside the sync side's own callback. By then the controller may be gone, hence the
            // second test.
            QTimer::singleShot(0, [self = std::weak_ptr(c.m_self)] {
                if (auto alive = self.lock(); alive && *alive && (*alive)->m_sides.packs)
                    (*alive)->m_sides.packs->check(false, {});
            });
        }
    });
    sync->onNeedsAnAnswer = weakly([](MainWindowController& c) { c.m_sides.sync->showConflictWindow(); });
    sync->onAnswered = weakly([](MainWindowController& c) { c.m_sides.sync->closeConflictWindow(); });
    // The side may already have a handler for this, so the earlier one is kept and runs first. The
    // other callbacks here replace whatever was set.
    sync->onLater = [earlier = sync->onLater, later = weakly([](MainWindowController& c) {
                         c.m_sides.sync->closeConflictWindow();
                     })]() mutable {
        if (earlier)
            earlier();
        later();
    };
}

void MainWindowController::listenToEditor()
{
    // An edit is already in the store when this runs: the model catches up, the owner is told, and
    // a sync pass carries the change on.
    m_editor->onChanged = weakly([](MainWindowController& c) {
        c.refreshFromStore();
        if (c.onSettingsChanged)
            c.onSettingsChanged();
        c.runSyncPass();
    });
}

// Called after an edit and whenever the window is hidden; without a sync side or a route it does
// nothing.
void MainWindowController::runSyncPass()
{
    if (m_sides.sync && m_sides.sync->hasRoute())
        m_sides.sync->run();
}

// Null until the window has been presented for the first time.
SettingsWindow* MainWindowController::window() const
{
    return m_window.data();
}

QRectF MainWindowController::screenFrame() const
{
    if (visibleFrame) {
        if (const std::optional<QRectF> frame = visibleFrame())
            return *frame;
    }
    return fallbackScreen;
}

void MainWindowController::show(std::function<void()> then)
{
    // A visible window has already passed the gate, so it only comes to the front and then runs at
    // once.
    if (m_window && m_window->isVisible()) {
        present();
        if (then)
            then();
        return;
    }
    m_services.settings.gate.perform({Area::prompts}, MainWindowControllerText::tr("open Orvalin settings"),
                            [self = std::weak_ptr(m_self), then = std::move(then)] {
                                auto alive = self.lock();
                                // Nothing is shown, and then is dropped, if the controller went
                                // while the gate was asking. Otherwise the window is presented
                                // first, so then can count on it being there.
                                if (!alive || !*alive)
                                    return;
                                (*alive)->present();
                                if (then)
                                    then();
                            });
}

void MainWindowController::present()
{
    // Refreshed before anything is shown, so the window does not open with old values.
    refreshFromStore();
    if (!m_window)
        makeWindow();
    // Only a hidden window is centred; one that is open stays where the user moved it. Reopening
    // therefore centres it again.
    if (!m_window->isVisible())
        centre();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (onVisibilityChanged)
        onVisibilityChanged(true);
}

void MainWindowController::makeWindow()
{
    m_window = new SettingsWindow(*m_model);
    m_window->setWindowTitle(QStringLiteral("Orvalin"));
    m_window->setMinimumSize(int(minimumWidth), int(minimumHeight));
    // The window's close button hides it, so the same window can be presented again.
    m_window->onCloseRequested = weakly([](MainWindowController& c) { c.hide(); });
    m_window->onResized = weakly([](MainWindowController& c, double height) { c.windowResized(height); });
    if (onWindowMade)
        onWindowMade(*m_window);
    const double opening = WindowFit::openingHeight(idealHeight, screenFrame());
    m_window->resizeOurselves(QSize(int(contentWidth), int(std::lround(opening))));
    fitWidthToTextSize();
    // The window is the connection's context, so the connection ends with it. The lambda is
    // mutable because the closure it holds is called as a non-const object.
    QObject::connect(&TextScale::shared(), &TextScale::sizeChanged, m_window,
                     [fit = weakly([](MainWindowController& c) { c.fitWidthToTextSize(); })](TextSize) mutable { fit(); });
    centre();
    // A key that was never written reads as 0, and the opening height then stands. A remembered
    // height replaces it and also counts as sized by hand, so applyGrowth leaves it alone.
    const double remembered = m_services.defaults.value(heightKey).toDouble();
    if (remembered > 0) {
        m_window->resizeOurselves(QSize(m_window->width(), int(std::lround(remembered))));
        m_sizedByHand = true;
    }
}

// Larger text needs a wider window too, or long words push the pages past
// its edge.
void MainWindowController::fitWidthToTextSize()
{
    const double factor = TextScale::factor(m_window);
    const double screenWidth = screenFrame().width();
    // The tab titles of a long language may need more, even at their smallest.
    const double narrowest = std::max(minimumWidth * factor, double(m_window->minimumSizeHint().width()));
    // The minimum is set before the size: when the text gets smaller, the old and larger minimum
    // could hold the window wider than asked.
    m_window->setMinimumWidth(int(std::lround(std::min(narrowest, screenWidth))));
    m_window->resizeOurselves(QSize(int(std::lround(std::min(contentWidth * factor, screenWidth))), m_window->height()));
}

// A tall window keeps its title bar on the screen.
void MainWindowController::centre()
{
    const QRectF visible = screenFrame();
    const QSize size = m_window->frameGeometry().size();
    // On a 1440 by 900 screen that starts at 0, 0, a window of 800 by 1000 gets x = 720 - 400 =
    // 320. Its y would be 450 - 500 = -50 and is raised to 0, so what does not fit hangs off the
    // bottom.
    const double x = std::round(visible.center().x() - size.width() / 2.0);
    const double y = std::max(visible.top(), std::round(visible.center().y() - size.height() / 2.0));
    m_window->move(int(x), int(y));
}

void MainWindowController::hide()
{
    if (m_window)
        m_window->hide();
    // Reported even when no window has been made yet, and before the sync pass starts.
    if (onVisibilityChanged)
        onVisibilityChanged(false);
    runSyncPass();
}

void MainWindowController::growWindow(double delta)
{
    const bool wasPending = m_pendingHeightDelta.has_value();
    // Requests within one turn of the event loop end in a single resize, and the latest delta
    // replaces the earlier ones instead of adding to them: 10 and then 25 grows by 25. A pending
    // value means that a timer is already on its way.
    m_pendingHeightDelta = delta;
    if (wasPending)
        return;
    QTimer::singleShot(0, [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        MainWindowController& c = **alive;
        const double change = c.m_pendingHeightDelta.value_or(0);
        // Emptied before the growth is applied, so that a new request made during the resize
        // starts its own timer.
        c.m_pendingHeightDelta.reset();
        c.applyGrowth(change);
    });
}

void MainWindowController::applyGrowth(double delta)
{
    // A height the user chose is left alone. The finite test is needed for NaN, which the
    // comparison with 1 would let through.
    if (m_sizedByHand || !m_window || !std::isfinite(delta) || std::abs(delta) < 1)
        return;
    const QRectF current = m_window->geometry();
    const QRectF grown = WindowFit::grown(current, current.height(), delta, minimumHeight, screenFrame());
    // The fit to the screen can use up the whole growth. Unless the height or the bottom edge
    // moves by at least a pixel, the window is not touched.
    if (std::abs(grown.height() - current.height()) < 1 && std::abs(grown.bottom() - current.bottom()) < 1)
        return;
    // While this is set, windowResized ignores the resize, which would otherwise be stored as the
    // user's choice if a button happened to be held.
    m_resizingOurselves = true;
    m_window->setGeometryOurselves(grown.toRect());
    m_resizingOurselves = false;
}

// The window manager also resizes the window by itself: it fits a size we
// asked for to the screen, and places the window when it first shows. Only a
// drag of the frame, a button held, is the user's choice of height.
void MainWindowController::windowResized(double contentHeight)
{
    // Without a pointer to ask, a drag cannot be told from the window manager's own resize, so no
    // height is stored.
    if (m_resizingOurselves || !pointer || !pointer->anyHeld())
        return;
    m_sizedByHand = true;
    m_services.defaults.setValue(heightKey, contentHeight);
}

void MainWindowController::setLanguage(const std::optional<QString>& code)
{
    Settings settings = m_services.settings.repository.settings();
    settings.language = code;
    // Stored first: on failure the model keeps the old language and no relaunch follows. The
    // relaunch comes last, when the choice is already there for the next start to read.
    if (const auto problem = m_services.settings.repository.update(settings)) {
        ask({true,
             MainWindowControllerText::tr("The language was not changed"),
             message(*problem),
             {MainWindowControllerText::tr("OK")}});
        return;
    }
    m_model->setLanguage(code);
    if (relaunchQuietly)
        relaunchQuietly();
}

void MainWindowController::editVanel(const Vanel& vanel)
{
    // A vanel with a source belongs to a pack and is not edited in place; the user is offered a
    // copy.
    if (vanel.sourceID)
        return offerCopy(vanel);
    const bool visible = m_window && m_window->isVisible();
    // An open window got past the gate for prompts in show, so only changes is asked for. A closed
    // one needs both, because present below opens it without going through show.
    const std::set<Area> areas = visible ? std::set<Area>{Area::changes} : std::set<Area>{Area::prompts, Area::changes};
    m_services.settings.gate.perform(areas, MainWindowControllerText::tr("edit your prompts"),
                                     [self = std::weak_ptr(m_self), vanel] {
                                         auto alive = self.lock();
                                         if (!alive || !*alive)
                                             return;
                                         (*alive)->present();
                                         (*alive)->m_editor->edit(vanel);
                                     });
}

void MainWindowController::offerCopy(const Vanel& vanel)
{
    const SettingsQuestion question{
        false,
        //: Alert title; %1 is a vanel's name
        MainWindowControllerText::tr("%1 belongs to a pack").arg(UnicodeText::isolated(vanel.name)),
        MainWindowControllerText::tr(
            "Pack prompts refresh whenever we improve them. Make a copy of your own and you can change it however "
            "you like."),
        {MainWindowControllerText::tr("Make a Copy"), MainWindowControllerText::tr("Cancel")}};
    if (ask(question) != 0)
        return;
    VanelRepository& repository = m_services.settings.repository;
    const QUuid board = repository.defaultBoard().id;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Everything not reset below is taken over from the pack's prompt. The new id keeps the
    // original untouched, and clearing sourceID makes the copy the user's own, so that editVanel
    // opens it instead of offering another copy.
    Vanel copy = vanel;
    copy.id = QUuid::createUuid();
    copy.boardID = board;
    copy.sourceID.reset();
    // The slot is looked up in the default board, where the copy goes whichever board the original
    // was on.
    copy.slot = repository.nextFreeSlotIn(board);
    copy.createdAt = now;
    copy.updatedAt = now;
    copy.revision = 0;
    if (const auto problem = repository.upsert(copy, true)) {
        ask({true,
             MainWindowControllerText::tr("The copy was not made"),
             message(*problem),
             {MainWindowControllerText::tr("OK")}});
        return;
    }
    refreshFromStore();
    if (onSettingsChanged)
        onSettingsChanged();
    // Edits the vanel as the store now holds it, and falls back on the local copy if it cannot be
    // read back.
    m_editor->edit(repository.vanel(copy.id).value_or(copy));
}

void MainWindowController::toggleVanel(const Vanel& vanel)
{
    // The vanel is captured by value, because the list it came from is replaced further down,
    // possibly before the gate has answered.
    m_services.settings.gate.perform({Area::changes}, MainWindowControllerText::tr("change your prompts"),
                                     [self = std::weak_ptr(m_self), vanel] {
                                         if (auto alive = self.lock(); alive && *alive)
                                             (*alive)->setEnabled(vanel);
                                     });
    // A switch the user flipped shows the stored state until the change is made.
    const VanelRepository& repository = m_services.settings.repository;
    m_model->setVanels(repository.allVanelsIn(repository.defaultBoard().id));
}

void MainWindowController::setEnabled(const Vanel& toggling)
{
    VanelRepository& repository = m_services.settings.repository;
    Vanel flipped = toggling;
    // Flips the state the user saw on the switch, not one read again from the store.
    flipped.isEnabled = !toggling.isEnabled;
    const auto problem = repository.upsert(flipped, true);
    // Read back before the result is looked at, so a refused change puts the switch back to the
    // stored state.
    m_model->setVanels(repository.allVanelsIn(repository.defaultBoard().id));
    if (problem) {
        ask({true,
             MainWindowControllerText::tr("The vanel was not changed"),
             message(*problem),
             {MainWindowControllerText::tr("OK")}});
        return;
    }
    if (onSettingsChanged)
        onSettingsChanged();
}

void MainWindowController::shareVanel(const Vanel& vanel)
{
    // A vanel that yields no share text leaves the clipboard and the mark as they were.
    const std::optional<QString> text = PromptLink::shareText(vanel);
    if (!text)
        return;
    m_services.clipboard.replace({ClipboardItem{{QStringLiteral("text/plain"), text->toUtf8()}}});
    m_model->setSharedVanelID(vanel.id);
    m_steps.after(shareMarkTime, [this, id = vanel.id] {
        // Clears only its own mark: if B is shared while A's mark is still waiting, A's step finds
        // B's id and leaves it.
        if (m_model->sharedVanelID() == id)
            m_model->setSharedVanelID(std::nullopt);
    });
}

std::optional<QString> MainWindowController::newPromptsMenuTitle() const
{
    // No pack side and no arrived names both give no title. The names are joined in the default
    // locale's way, so in English A and B give "New Prompts in A and B…".
    const QStringList names = m_sides.packs ? m_sides.packs->arrived() : QStringList();
    if (names.isEmpty())
        return std::nullopt;
    //: Menu item. %1 is a list of pack names, already joined and translated by the system
    return MainWindowControllerText::tr("New Prompts in %1…").arg(QLocale().createSeparatedList(UnicodeText::isolatedEach(names)));
}
