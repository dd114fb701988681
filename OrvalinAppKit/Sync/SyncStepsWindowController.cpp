#include "OrvalinAppKit/Sync/SyncStepsWindowController.h"

#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Menus/RateAndShareActions.h"
#include "OrvalinAppKit/Windows/WindowCentring.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinGlance/Sync/SyncStepsView.h"
#include "OrvalinUI/Account/AccountView.h"
#include "OrvalinUI/Windows/WindowFit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>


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
    // Wrapped lines take the height they need at this width, which the size
    // the window gives itself (at most two thirds of the screen) leaves out;
    // a screen too short for them has the steps scroll under Done.
    const QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    const int wanted = m_window->fittingHeight(contentWidth);
    m_window->resize(contentWidth,
                     screen ? int(WindowFit::openingHeight(wanted, QRectF(screen->availableGeometry()))) : wanted);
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
