/*
 * Connects the model's help callbacks to the controller and holds the methods they lead to. The
 * closures receive the controller as c when they run, so hooks such as links, onShowWhatsNew and
 * onShowSync are looked up at the click and may be set after setHelpActions. What's new, device
 * sync and the sample conflict fall back to tellUnavailable when they have nothing to open, while
 * the website and rating actions do nothing without links.
 */
#include "OrvalinAppKit/Settings/MainWindowController.h"

#include "OrvalinAppKit/Menus/RateAndShareActions.h"
#include "OrvalinAppKit/Menus/StatusMenuActions.h"
#include "OrvalinAppKit/Settings/SettingsSyncSide.h"
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/WhileAlive.h"
#include "OrvalinGlance/Sync/ConflictModel.h"
#include "OrvalinServices/Reports/CrashReportService.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "Platform/LinkOpener.h"

#include <QCoreApplication>

// The help section's and the menus' actions: the site, rating and sharing,
// the report windows, what's new, syncing another device and the sample
// conflict.
void MainWindowController::setHelpActions()
{
    PreferencesModel& model = *m_model;
    // Copied into the closures by value, because they run long after this local has gone. The
    // value is the one that held when the actions were set.
    const bool sandboxed = m_services.settings.isSandboxed;
    model.onVisitWebsite = whileAlive(m_self, [sandboxed](MainWindowController& c) {
        if (c.links)
            c.links->open(StatusMenuActions::websiteLink(sandboxed));
    });
    model.onRate = whileAlive(m_self, [sandboxed](MainWindowController& c) {
        if (c.links)
            RateAndShareActions::rate(*c.links, sandboxed);
    });
    // The desktop has no sharing picker: the text goes on the clipboard.
    model.onShare = whileAlive(m_self, [sandboxed](MainWindowController& c, QWidget*) {
        RateAndShareActions::share(c.m_services.clipboard, sandboxed);
    });
    model.onReportBug = whileAlive(m_self, [](MainWindowController& c) { c.openFeedback(CrashReportMode::bug); });
    model.onFeatureRequest =
        whileAlive(m_self, [](MainWindowController& c) { c.openFeedback(CrashReportMode::idea); });
    model.onWhatsNew = whileAlive(m_self, [](MainWindowController& c) {
        if (!c.onShowWhatsNew)
            return c.tellUnavailable();
        c.onShowWhatsNew();
    });
    model.onSyncDevices = whileAlive(m_self, [](MainWindowController& c) { c.syncDevices(); });
}

void MainWindowController::tellUnavailable()
{
    // Without an ask hook the message is dropped, so callers can use this unconditionally.
    if (ask)
        ask({true, unavailableText(), QString(), {QCoreApplication::translate("MainWindowController", "OK")}});
}

void MainWindowController::openFeedback(CrashReportMode mode)
{
    // One report window is held at a time: opening an idea after a bug replaces the bug window.
    // The e-mail and the endpoint are read again at each opening.
    m_feedbackWindow = std::make_unique<CrashReportWindowController>(
        mode, CrashReportWindowController::accountEmail(m_services.settings.repository),
        CrashReportWindowController::Services{m_services.editor.network,
                                              CrashReportService::endpoint(m_services.defaults),
                                              m_services.settings.isSandboxed});
    m_feedbackWindow->show();
}

void MainWindowController::syncDevices()
{
    if (!onShowSync)
        return tellUnavailable();
    onShowSync();
}

void MainWindowController::showSampleConflict()
{
    // Null both without a sync side and without a conflict model. Past the check below,
    // m_sides.sync is known to be set, which the last line relies on.
    ConflictModel* conflicts = m_sides.sync ? m_sides.sync->conflicts() : nullptr;
    if (!conflicts)
        return tellUnavailable();
    VanelRepository& repository = m_services.settings.repository;
    std::vector<ConflictModel::Item> items;
    for (const Vanel& vanel : repository.allVanelsIn(repository.defaultBoard().id)) {
        // Two samples are enough. A board with one vanel gives one item, and an empty board opens
        // the window with none.
        if (items.size() == 2)
            break;
        // Both versions come from the same vanel: the first as it stands, the second with " Be
        // brief." added and dated 3600 seconds later, so 10:00 stands against 11:00. Nothing is
        // written to the repository here.
        items.push_back({vanel.id,
                         {vanel.name, vanel.templateText, vanel.updatedAt, QCoreApplication::translate("MainWindowController", "On this computer", "Sample sync conflict, where a version was made")},
                         {vanel.name, vanel.templateText + QStringLiteral(" Be brief."), vanel.updatedAt.addSecs(3600),
                          QCoreApplication::translate("MainWindowController", "On your iPhone", "Sample sync conflict, where a version was made")},
                         QStringLiteral("vanel")});
    }
    conflicts->setItems(std::move(items));
    conflicts->setChosen({});
    m_sides.sync->showConflictWindow();
}
