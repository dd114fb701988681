#pragma once

#include "OrvalinGlance/Sync/SyncStepsView.h"

#include <QPointer>
#include <QUrl>

class AccountCoordinator;
class VanelRepository;

// The "Sync" window that walks the user through bringing another device into
// sync, with the account screen under the steps. Closing it keeps it for the
// next show; Done ends it, and the next show builds it afresh.
class SyncStepsWindowController {
public:
    static constexpr int contentWidth = 420;

    SyncStepsWindowController(AccountCoordinator& accounts, VanelRepository& repository, bool sandboxed);
    ~SyncStepsWindowController();
    SyncStepsWindowController(const SyncStepsWindowController&) = delete;
    SyncStepsWindowController& operator=(const SyncStepsWindowController&) = delete;

    // Brings the window forward, made first when there is none.
    void show();
    // Absent until shown, and again after Done.
    SyncStepsView* window() const { return m_window; }

    // The guide on the maker's site, tagged with the build it came from.
    static QUrl guideLink(bool sandboxed);

private:
    void make();
    void done();

    AccountCoordinator& m_accounts;
    VanelRepository& m_repository;
    bool m_sandboxed;
    QPointer<SyncStepsView> m_window;
};
