#include "OrvalinAppKit/Sync/SyncStepsWindowController.h"

#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Menus/RateAndShareActions.h"
#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinGlance/Sync/SyncStepsView.h"
#include "OrvalinUI/Account/AccountView.h"

#include <QCoreApplication>

#include <algorithm>

SyncStepsWindowController::SyncStepsWindowController(AccountCoordinator& accounts, VanelRepository& repository,
                                                     bool sandboxed)
    : m_accounts(accounts)
    , m_repository(repository)
    , m_sandboxed(sandboxed)
{
}

SyncStepsWindowController::~SyncStepsWindowController()
{
    delete m_window.data();
}

QUrl SyncStepsWindowController::guideLink(bool sandboxed)
{
    const QString ref = QStringLiteral("app-") + RateAndShareActions::platform()
                        + (sandboxed ? QStringLiteral("-store") : QString());
    return QUrl(SiteLink::url(QStringLiteral("/sync-across-devices"), ref));
}

void SyncStepsWindowController::show()
{
    if (m_window) {
        WindowCentring::centreOnScreen(*m_window);
        WindowCentring::bringForward(*m_window);
        return;
    }
    make();
    WindowCentring::bringForward(*m_window);
}

// A signed-in account shows its code at once: the other device only has to scan.
void SyncStepsWindowController::make()
{
    AccountModel& account = m_accounts.model();
    if (m_repository.account()) {
        account.onShowQR(m_accounts.syncIsUnlocked() ? AccountModel::QRPurpose::addAnotherDevice
                                                     : AccountModel::QRPurpose::unlockThisDevice);
    }
    m_window = new SyncStepsView(guideLink(m_sandboxed), new AccountView(account), [this] { done(); });
    //: Title of the window with the steps for syncing another device
    m_window->setWindowTitle(QCoreApplication::translate("SyncStepsWindowController", "Sync"));
    m_window->setFixedWidth(contentWidth);
    m_window->adjustSize();
    // Wrapped lines take the height they need at this width, which the size
    // the window gives itself (at most two thirds of the screen) leaves out.
    if (m_window->hasHeightForWidth())
        m_window->resize(contentWidth, std::max(m_window->height(), m_window->heightForWidth(contentWidth)));
    WindowCentring::centreOnScreen(*m_window);
}

void SyncStepsWindowController::done()
{
    m_accounts.model().onHideQR();
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
    }
    m_window = nullptr;
}
