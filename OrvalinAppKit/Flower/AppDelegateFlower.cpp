#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Flower/BloomIcons.h"
#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Menus/StatusItem.h"
#include "OrvalinAppKit/Menus/UsageTrayIcons.h"
#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinAppKit/Startup/AppIcon.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "OrvalinAppKit/Windows/FeedbackRequest.h"
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/StoreWatcher.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinServices/Text/Capabilities.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "OrvalinServices/Text/GrabReleasingKeySender.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "Platform/DesktopNotifications.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QPoint>

void AppDelegate::makeSelectionService()
{
    // Its per-app capability file lives in the app's own folder, not the store.
    m_selection = std::make_unique<SelectionService>(
        *m_permissions, JSONFileStore(), Capabilities::canUseAccessibilityAPI(),
        SelectionService::Desktop{m_platform.accessibility, m_platform.clipboard, *m_keys,
                                  m_platform.scheduler, m_platform.clock, m_platform.primary,
                                  m_platform.selectionInPrimary, m_platform.windowPing});
    // While a copy of the selection borrows the clipboard, what it holds is not
    // the user's to remember.
    m_selection->onBorrowClipboard = [self = std::weak_ptr(m_self)](bool borrowing) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_clipboard->setBorrowed(borrowing);
    };
}

void AppDelegate::makeInsertionService()
{
    m_insertion = std::make_unique<InsertionService>(
        *m_permissions, *m_activeApp, Capabilities::canUseAccessibilityAPI(),
        InsertionService::Desktop{m_platform.accessibility, m_platform.clipboard, *m_keys,
                                  m_platform.scheduler, m_platform.primary, &m_platform.hotKeys});
}

void AppDelegate::makeCoordinator()
{
    m_coordinator = std::make_unique<ExecutionCoordinator>(ExecutionCoordinator::Services{
        *m_repository, *m_selection, *m_insertion, *m_activeApp, *m_aiKeys, m_network, m_platform.workspace,
        m_platform.scheduler, m_platform.clock});
    m_coordinator->onCopied = [self = std::weak_ptr(m_self)](const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_clipboard->record(text);
    };
    m_coordinator->onWriteFailed = [self = std::weak_ptr(m_self)](const QString& reason) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->tellNotSaved(reason);
    };
}

// The flower (its panel, ring and hot keys) is put together by its own
// assembly from the repository, the services and the desktop.
void AppDelegate::buildFlower()
{
    // The status menu and the walkthrough say why the shortcut does not
    // work, and stop saying so once it works again; they show the desktop's
    // key for it as it changes.
    m_hotkeys->onSummonChanged = [self = std::weak_ptr(m_self)] {
        auto alive = self.lock();
        if (!alive || !*alive)
            return;
        (*alive)->rebuildStatusMenu();
        if ((*alive)->m_onboarding)
            (*alive)->m_onboarding->summonChanged();
    };
    m_flower = std::make_unique<FlowerAssembly>(FlowerAssembly::Parts{
        *m_repository, *m_permissions, *m_gate, *m_coordinator, *m_activeApp, *m_recent, *m_hotkeys,
        m_platform.screens, m_platform.clicks, m_platform.frontApp, m_platform.screenWindows, m_platform.scheduler,
        m_platform.motion});
    connectFlower();
    // Where the flower stands, for looking at from outside; only with the
    // debug log on, in the app's own folder.
    if (Log::isEnabled())
        m_flower->controller().runtimeStore = JSONFileStore();
    m_flower->start();
}

// Each hook is set before the fields it reaches, and finds them set when the
// flower calls it.
void AppDelegate::connectFlower()
{
    std::weak_ptr<AppDelegate*> self = m_self;
    VanelPanelController& controller = m_flower->controller();
    controller.clipboardHistory = [self] {
        auto alive = self.lock();
        return alive && *alive ? (*alive)->m_clipboard->history().items() : QStringList();
    };
    controller.onRequestEdit = [self](const Vanel& vanel) {
        if (auto alive = self.lock(); alive && *alive && (*alive)->m_settingsWindow)
            (*alive)->m_settingsWindow->editVanel(vanel);
    };
    controller.onButtonMenu = [self](const QPoint& where) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->showButtonMenu(where);
    };
    controller.onWriteFailed = [self](const QString& reason) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->tellNotSaved(reason);
    };
    m_flower->onRunCounted = [self] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->m_feedback->maybeAsk();
    };
    controller.emptyRingReason = [self]() -> std::optional<QString> {
        auto alive = self.lock();
        if (!alive || !*alive || !(*alive)->m_repository->vanelsUnreadable())
            return std::nullopt;
        //: Shown on the flower; %1 is one or more file names, such as vanels.json
        return QCoreApplication::translate("AppDelegate", "Your vanels could not be read from %1.")
            .arg(UnicodeText::isolated((*alive)->m_repository->unreadableFiles().join(QStringLiteral(", "))));
    };
}

void AppDelegate::startClipboardHistory()
{
    applyClipboardChoices();
}

void AppDelegate::applyClipboardChoices()
{
    m_clipboard->setLimit(m_repository->settings().clipboardHistoryLimit);
    if (m_repository->clipboardHistoryOn())
        m_clipboard->start();
    else
        m_clipboard->stopAndForget();
}

void AppDelegate::watchStore()
{
    m_storeWatcher = std::make_unique<StoreWatcher>(
        m_repository->storeDirectory(),
        [self = std::weak_ptr(m_self)] {
            if (auto alive = self.lock(); alive && *alive)
                (*alive)->storeChanged();
        },
        m_platform.scheduler);
}

// The app's own writes are in memory already and were followed as they were
// made: only vanels, boards or settings that differ from memory are news. The
// settings window takes them in too, or its next write would put back what it
// showed.
void AppDelegate::storeChanged()
{
    const bool vanelsChanged = m_repository->reloadVanelsIfChangedOnDisk();
    const bool settingsChanged = m_repository->reloadSettingsIfChangedOnDisk();
    if (vanelsChanged && onVanelsChanged)
        onVanelsChanged();
    if (settingsChanged)
        takeUpSettings();
    else if (vanelsChanged && m_flower)
        m_flower->reloadSettings();
    if ((vanelsChanged || settingsChanged) && m_settingsWindow)
        m_settingsWindow->refreshFromStore();
    // A sync folder or a flower chosen elsewhere; both leave the ring alone
    // and change nothing when nothing changed.
    m_syncing->followSyncFolder();
    applyBloom();
    // A merge of another program's write may have set an unreadable file aside.
    tellAboutKeptAsideCopies();
}

void AppDelegate::applyBloom()
{
    const Bloom bloom = m_repository->settings().bloom;
    if (m_statusItem) {
        // The flower shows the main service's usage while the meter is on.
        if (const auto meter = m_usage ? m_usage->mainFlowerImage(bloom) : std::nullopt)
            m_statusItem->setImage(meter->image, meter->description);
        else if (const auto image = BloomIcons::render(bloom, 18, false))
            m_statusItem->setImage(*image, QStringLiteral("Orvalin"));
    }
    if (m_usage)
        m_usageIcons->apply(*m_usage);
    // The windows' icon: the flower when chosen, else the app's own.
    const auto windowIcon = m_repository->settings().appIcon == AppIconChoice::flower
                                ? BloomIcons::render(bloom, 128, false)
                                : std::nullopt;
    QApplication::setWindowIcon(windowIcon ? QIcon(QPixmap::fromImage(*windowIcon)) : AppIcon::standard());
}

void AppDelegate::tellAboutRefusedSummonKey()
{
    if (const std::optional<QString>& problem = m_hotkeys->summonProblem())
        m_platform.notifications.notify(
            QCoreApplication::translate("AppDelegate", "Orvalin's shortcut does not work", "Notification title"),
            *problem);
}
