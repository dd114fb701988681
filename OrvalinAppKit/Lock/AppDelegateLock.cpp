#include "OrvalinAppKit/Startup/AppDelegate.h"

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinAppKit/Windows/FeedbackRequest.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/Text/Capabilities.h"

#include <QWidget>

void AppDelegate::makeGate()
{
    m_gate = std::make_unique<LockGate>(*m_repository, m_platform.ownerCheck);
    m_gate->showAlert = [self = std::weak_ptr(m_self)](const QString& title, const QString& text) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->showNotice(title, text);
    };
    noteLockAvailability();
    m_feedback = std::make_unique<FeedbackRequest>(*m_repository, m_platform.clock, m_platform.links,
                                                   Capabilities::isSandboxed());
    m_feedback->onWriteFailed = [self = std::weak_ptr(m_self)](const QString& reason) {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->tellNotSaved(reason);
    };
}

// A lock the user switched on that cannot ask for their password here guards
// nothing; the event log says so, as the status menu does.
void AppDelegate::noteLockAvailability()
{
    if (m_repository->settings().requireBiometricsForSettings && m_gate->unavailableNotice())
        Log::event(QStringLiteral("lock_unavailable"));
}
