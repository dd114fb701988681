/*
 * Runs the walkthrough by moving data between the settings store, the page model and one reused
 * window. show() refills the model and then presents the window; the pages answer through
 * callbacks set on the model, which write settings, ask for accessibility or close the window.
 * Every way of closing ends in the event filter, which records completion and then tells the
 * owner. While accessibility is not granted, a repeating check keeps the model up to date.
 * Callbacks reach the controller through a shared cell that the destructor empties.
 */
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"

#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinCore/Models/Reports/HowHeard.h"
#include "OrvalinCore/Models/Reports/Walkthrough.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Network/HttpClient.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingView.h"
#include "OrvalinUI/Text/SummonKeysText.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace {

// Completion recorded at the version before the current one still shows the
// pages added since.
bool completedBefore(const Settings& settings)
{
    // Both the flag and the version count: if the current version were 4, a stored 4 would pass
    // and a stored 3 would not.
    return settings.hasCompletedOnboarding && settings.walkthroughVersion > Walkthrough::version - 1;
}

// Wraps a step so that it runs only while the controller exists. The weak pointer fails once the
// cell is gone; the second test covers a cell that is still held elsewhere after the destructor
// has set its content to null.
template <typename Step>
auto weakly(const std::shared_ptr<OnboardingWindowController*>& self, Step step)
{
    return [self = std::weak_ptr(self), step](auto&&... arguments) {
        if (auto alive = self.lock(); alive && *alive)
            step(**alive, std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace

OnboardingWindowController::OnboardingWindowController(VanelRepository& repository,
                                                       PermissionsManager& permissions, Services services,
                                                       QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_permissions(permissions)
    , m_services(services)
    , m_lock(services.ownerCheck)
    , m_model(std::make_unique<OnboardingModel>(permissions.isAccessibilityTrusted(), OnboardingModel::Step::what))
    , m_grantChecks(services.scheduler)
    , m_self(std::make_shared<OnboardingWindowController*>(this))
{
    // Sandboxed means here that the accessibility API cannot be used, whatever the reason.
    m_model->setIsSandboxed(!permissions.canUseAccessibilityAPI());
    // Captures the address of the network manager itself, not of the `services` parameter, which
    // ends with the constructor. The manager must therefore outlive this callback.
    sendHowHeard = [network = &services.network, self = std::weak_ptr(m_self)](const HttpRequest& request) {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        // Fire and forget: the answer is neither read nor retried.
        HttpClient::send(*network, request, *alive, [](HttpResult) {});
    };
    wireModel();
}

OnboardingWindowController::~OnboardingWindowController()
{
    *m_self = nullptr;
    if (m_window) {
        // The filter comes off first, so nothing sent during the window's teardown can record
        // completion. The window is deleted in this body because its view was built on `*m_model`,
        // and members are destroyed only afterwards.
        m_window->removeEventFilter(this);
        delete m_window;
    }
}

OnboardingView* OnboardingWindowController::view() const
{
    return m_window ? m_window->findChild<OnboardingView*>() : nullptr;
}

void OnboardingWindowController::wireModel()
{
    // The request comes first, then the settings page, and the repeating check then picks up
    // whichever way the user grants it.
    m_model->onGrant = weakly(m_self, [](OnboardingWindowController& controller) {
        controller.m_permissions.requestAccessibility();
        controller.m_permissions.openAccessibilitySettings();
        controller.watchForGrant();
    });
    // Only closes the window. Completion is recorded when the close event reaches eventFilter(),
    // so finishing and the title bar's button share one path.
    m_model->onFinish = weakly(m_self, [](OnboardingWindowController& controller) {
        if (controller.m_window)
            controller.m_window->close();
    });
    // A picked look is written at once, on freshly read settings, rather than held until the
    // window closes.
    m_model->onPickBloom = weakly(m_self, [](OnboardingWindowController& controller, const Bloom& bloom) {
        Settings settings = controller.m_repository.settings();
        settings.bloom = bloom;
        controller.tellIfNotWritten(controller.m_repository.update(settings));
        if (controller.onBloomChanged)
            controller.onBloomChanged();
    });
}

void OnboardingWindowController::show(bool onlyNew)
{
    // Comes before makeWindow(), so the first view is built on a filled model. Calling show()
    // while the window is open also sends the pages back to their first step.
    resetModel(onlyNew);
    // A desktop that asks the user itself may be asking as the walkthrough
    // opens: the page follows the answer.
    if (!m_model->isAccessibilityTrusted())
        watchForGrant();
    if (!m_window)
        makeWindow();
    // A window that is already open stays where the user put it.
    if (!m_window->isVisible())
        WindowCentring::centreOnScreen(*m_window);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void OnboardingWindowController::summonChanged()
{
    // Before the first showing there is nothing to correct, since show() fills the key itself.
    if (m_window)
        fillSummonKey(*m_model);
}

void OnboardingWindowController::fillSummonKey(OnboardingModel& model) const
{
    const std::optional<QString> problem = summonKeys ? summonKeys->summonProblem() : std::nullopt;
    const std::optional<SummonShortcut> shortcut = summonKeys ? summonKeys->summonShortcut() : std::nullopt;
    // A shortcut without a modifier does not count as working. The model then gets no key, even if
    // the desktop has words for one.
    const bool works = shortcut && modifiers(*shortcut) && !problem;
    // Where the desktop chose the key, its words for it.
    const std::optional<QString> trigger = summonKeys ? summonKeys->summonTrigger() : std::nullopt;
    model.setSummonKey(works ? std::optional(trigger.value_or(SummonKeysText::shown(*shortcut))) : std::nullopt);
    model.setSummonProblem(problem);
}

void OnboardingWindowController::resetModel(bool onlyNew)
{
    const Settings settings = m_repository.settings();
    OnboardingModel& model = *m_model;
    model.setOnlyNewScreens(onlyNew);
    // Asked only in the full walkthrough, and only of a user with no recorded version and no
    // completion.
    model.setAsksHowHeard(!onlyNew && settings.walkthroughVersion == 0 && !settings.hasCompletedOnboarding);
    model.setHeard(std::nullopt);
    model.onHeard = weakly(m_self, [](OnboardingWindowController& controller, const QString& choice) {
        if (controller.sendHowHeard)
            controller.sendHowHeard(HowHeard::request(choice, HowHeard::Platform::linux_));
    });
    fillTrust(model);
    fillSummonKey(model);

    // Vanels that sit inside a group are left out; the pages get only those directly on the
    // default board.
    std::vector<Vanel> topLevel;
    for (const Vanel& vanel : m_repository.vanelsIn(m_repository.defaultBoard().id))
        if (!vanel.groupID)
            topLevel.push_back(vanel);
    model.setVanels(std::move(topLevel));
    model.setBloom(settings.bloom);
    model.setLabels(settings.vanelLabels);
    model.setRingStyle(settings.ringStyle);
    // No name means that the lock is not available on this machine.
    model.setBiometryName(m_lock.isAvailable() ? std::optional(m_lock.biometryName()) : std::nullopt);
    model.setLockWanted(settings.requireBiometricsForSettings);
    // The page's `done` gets true only when authentication ends without a failure. Nothing is
    // stored here; the wish for a lock is written in markCompleted().
    model.onTryLock = weakly(m_self, [](OnboardingWindowController& controller, std::function<void(bool)> done) {
        controller.m_lock.authenticate(QStringLiteral("turn on Lock"),
                                       [done = std::move(done)](std::optional<BiometricLock::Failure> failure) {
                                           done(!failure);
                                       });
    });

    // Read after the setters above, so the first step is taken from the refilled model. With no
    // steps at all it falls back to `what`.
    const std::vector<OnboardingModel::Step> steps = model.steps();
    model.setStep(steps.empty() ? OnboardingModel::Step::what : steps.front());
    model.setTried(std::nullopt);
}

void OnboardingWindowController::makeWindow()
{
    // No WA_DeleteOnClose is set, so closing only hides the window and the next show() finds it
    // again.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                            | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QCoreApplication::translate("OnboardingWindowController", "Welcome to Orvalin", "Title"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes its size from the layout, so it follows the content and cannot be resized
    // by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* root = new OnboardingView(*m_model);
    layout->addWidget(root);
    FollowsTextSize::apply(*window);
    window->installEventFilter(this);
    m_window = window;
}

bool OnboardingWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // The close is only observed: the base class answers false, so the event still reaches the
    // window and closes it.
    if (watched == m_window && event->type() == QEvent::Close)
        windowClosed();
    return QObject::eventFilter(watched, event);
}

void OnboardingWindowController::watchForGrant()
{
    // A second press restarts the one check rather than adding another.
    m_grantChecks.cancel();
    m_checkingForGrant = true;
    // Arms a single check. checkGrant() arms the next one itself, one second later each time,
    // until trust is found.
    m_grantChecks.after(grantCheckInterval, [this] { checkGrant(); });
}

void OnboardingWindowController::fillTrust(OnboardingModel& model) const
{
    model.setIsAccessibilityTrusted(m_permissions.isAccessibilityTrusted());
    model.setDesktopAsking(m_permissions.isAskingForTrust());
    model.setAsksAtEveryStart(m_permissions.asksAtEveryStart());
}

void OnboardingWindowController::checkGrant()
{
    // Refreshes all three trust values, not just the grant, so the page also follows a desktop
    // that starts or stops asking.
    fillTrust(*m_model);
    const bool trusted = m_model->isAccessibilityTrusted();
    if (trusted) {
        stopGrantCheck();
        return;
    }
    m_grantChecks.after(grantCheckInterval, [this] { checkGrant(); });
}

void OnboardingWindowController::stopGrantCheck()
{
    m_grantChecks.cancel();
    m_checkingForGrant = false;
}

void OnboardingWindowController::windowClosed()
{
    // Completion is stored before onFinished runs, so a listener that reads the settings finds it
    // there.
    markCompleted();
    if (onFinished)
        onFinished();
}

void OnboardingWindowController::markCompleted()
{
    // Stops even when completion is already recorded; otherwise the check would go on behind a
    // closed window.
    stopGrantCheck();
    Settings settings = m_repository.settings();
    if (completedBefore(settings))
        return;
    // The lock is only ever switched on here; when it is not wanted, the stored value stays as it
    // was.
    if (m_model->lockWanted())
        settings.requireBiometricsForSettings = true;
    // Flag and version go out in one update because completedBefore() needs both.
    settings.hasCompletedOnboarding = true;
    settings.walkthroughVersion = Walkthrough::version;
    tellIfNotWritten(m_repository.update(settings));
}

void OnboardingWindowController::tellIfNotWritten(const std::optional<StoreFileError>& failure) const
{
    if (failure && onWriteFailed)
        onWriteFailed(message(*failure));
}
