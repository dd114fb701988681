#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Startup/AppBuild.h"
#include "OrvalinAppKit/Startup/FirstWindowChoice.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/TwinVanelsWindowController.h"
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"
#include "OrvalinAppKit/Windows/SharedPromptWindowController.h"
#include "OrvalinAppKit/Windows/WhatsNewWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Reports/CrashReportService.h"
#include "OrvalinServices/Reports/CrashReporter.h"
#include "OrvalinServices/Text/Capabilities.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "Platform/MotionPreference.h"

#include <QDialog>

void AppDelegate::reportCrashIfAny()
{
    const auto report = CrashReporter::takeCrashReport(
        CrashReportWindowController::platformTag(Capabilities::isSandboxed()), CrashReportWindowController::appVersion(),
        AppBuild::number(), CrashReporter::systemDescription());
    if (!report)
        return;
    CrashReport offered = *report;
    offered.email = CrashReportWindowController::accountEmail(*m_repository);
    m_crashReportWindow = std::make_unique<CrashReportWindowController>(offered, reportServices());
    m_crashReportWindow->show();
}

CrashReportWindowController::Services AppDelegate::reportServices()
{
    return {m_network, CrashReportService::endpoint(m_platform.defaults), Capabilities::isSandboxed()};
}

void AppDelegate::openFeedback(CrashReportMode mode)
{
    m_feedbackWindow = std::make_unique<CrashReportWindowController>(
        mode, CrashReportWindowController::accountEmail(*m_repository), reportServices());
    m_feedbackWindow->show();
}

SharedPromptWindowController& AppDelegate::sharedPrompt()
{
    if (m_sharedPrompt)
        return *m_sharedPrompt;
    m_sharedPrompt = std::make_unique<SharedPromptWindowController>(*m_repository, *m_applications, m_platform.clock);
    m_sharedPrompt->onChanged = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        if ((*alive)->m_flower)
            (*alive)->m_flower->reloadSettings();
        if ((*alive)->m_settingsWindow)
            (*alive)->m_settingsWindow->refreshFromStore();
    };
    m_sharedPrompt->showAlert = [self = std::weak_ptr(m_self)](const QString& title, const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->showNotice(title, text);
    };
    return *m_sharedPrompt;
}

void AppDelegate::makeWalkthrough()
{
    m_onboarding = std::make_unique<OnboardingWindowController>(
        *m_repository, *m_permissions,
        OnboardingWindowController::Services{m_platform.ownerCheck, m_platform.scheduler, m_network});
    m_onboarding->model().reducesMotion = [&motion = m_platform.motion] { return motion.reducesMotion(); };
    m_onboarding->summonKeys = m_hotkeys.get();
    m_onboarding->onWriteFailed = [self = std::weak_ptr(m_self)](const QString& reason) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->tellNotSaved(reason);
    };
    m_onboarding->onBloomChanged = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        (*alive)->applyBloom();
        if ((*alive)->m_flower)
            (*alive)->m_flower->reloadSettings();
    };
    m_settingsWindow->onWelcomeGuide = [self = std::weak_ptr(m_self)] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_onboarding->show(false);
    };
    m_onboarding->onFinished = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        AppDelegate& app = **alive;
        if (std::exchange(app.m_walkthroughLeadsToWhatsNew, false)) {
            app.m_whatsNew->showAtLaunchIfNeeded(false);
            return;
        }
        app.showSettingsWindow(std::nullopt);
    };
}

void AppDelegate::chooseFirstWindow()
{
    const Settings settings = m_repository->settings();
    const FirstWindowChoice choice = FirstWindowChoice::decide(
        settings.walkthroughVersion, settings.hasCompletedOnboarding, m_arguments, isActive && isActive());
    WhatsNewWindowController::Bundle notes = WhatsNewWindowController::Bundle::running();
    notes.language = settings.language.value_or(notes.language);
    m_whatsNew = std::make_unique<WhatsNewWindowController>(m_platform.defaults, notes);
    if (choice.whatsNewFirstRun)
        m_whatsNew->showAtLaunchIfNeeded(*choice.whatsNewFirstRun);
    if (choice.showsSettings)
        showSettingsWindow(choice.settingsTab);
    if (choice.walkthroughOnlyNew && m_onboarding) {
        m_walkthroughLeadsToWhatsNew = choice.afterWalkthrough.offersWhatsNew;
        m_onboarding->show(*choice.walkthroughOnlyNew);
    }
    // Copies that came in before this start are asked about once the walkthrough is behind.
    if (settings.hasCompletedOnboarding)
        m_syncing->twins().checkAndAsk();
}
