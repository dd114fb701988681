/*
 * Holds at most one text request open and ends it through deliver(), the single place where a
 * reply is called. Opening passes the lock gate, then opens the flower and may schedule an
 * autopick. Each ending raises m_request, so a callback that kept an older number finds itself out
 * of date and does nothing. The delayed callbacks reach the object through a weak pointer to
 * m_self, which the destructor sets to null.
 */
#include "OrvalinAppKit/Entry/ServiceRequests.h"

#include <QRegularExpression>

namespace {

std::optional<QByteArray> environment(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

} // namespace

ServiceRequests::ServiceRequests(OrvalinService& service, LockGate& gate, Scheduler& scheduler)
    : m_service(service)
    , m_gate(gate)
    , m_scheduler(scheduler)
    , m_self(std::make_shared<ServiceRequests*>(this))
{
    m_service.onOpen = [this](const QString& text, OrvalinService::Reply reply) { open(text, std::move(reply)); };
    m_service.onGiveUp = [this] { giveUp(); };
}

ServiceRequests::~ServiceRequests()
{
    *m_self = nullptr;
    m_service.onOpen = nullptr;
    m_service.onGiveUp = nullptr;
    // What the hooks reach may be going too.
    onEnded = nullptr;
    // Answers a sender that still waits with no text, rather than dropping its reply uncalled.
    deliver(std::nullopt);
}

std::optional<int> ServiceRequests::autopickFrom(const std::optional<QByteArray>& debug,
                                                 const std::optional<QByteArray>& autopick)
{
    // At most nine digits keep the value within an int: "+12" gives 12, while "1234567890" gives
    // none.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    if (debug != QByteArray("1") || !autopick || !decimal.match(QString::fromLatin1(*autopick)).hasMatch())
        return std::nullopt;
    return autopick->toInt();
}

std::optional<int> ServiceRequests::autopickFromEnvironment()
{
    return autopickFrom(environment("ORVALIN_DEBUG"), environment("ORVALIN_SERVICE_AUTOPICK"));
}

void ServiceRequests::deliver(std::optional<QString> text)
{
    // Ending the request first cancels its autopick, whatever the reply does.
    OrvalinService::Reply reply = std::move(m_waiting);
    // Moving need not leave the source empty, and hasWaitingRequest() relies on it being so.
    m_waiting = nullptr;
    ++m_request;
    if (!reply)
        return;
    if (onEnded)
        onEnded();
    reply(std::move(text));
}

void ServiceRequests::giveUp()
{
    deliver(std::nullopt);
    if (closeFlower)
        closeFlower();
}

void ServiceRequests::open(const QString& text, OrvalinService::Reply reply)
{
    // Ends the earlier request before the new reply is stored; the number read below is then the
    // one deliver() has just set.
    deliver(std::nullopt);
    m_waiting = std::move(reply);
    const quint64 request = m_request;
    std::weak_ptr<ServiceRequests*> self = m_self;
    const auto stillWaiting = [self, request]() -> ServiceRequests* {
        const auto alive = self.lock();
        if (!alive || !*alive || (*alive)->m_request != request || !(*alive)->m_waiting)
            return nullptr;
        return *alive;
    };
    m_gate.perform(
        {LockGate::Area::ring}, QStringLiteral("open your vanels"),
        [stillWaiting, text, request] {
            ServiceRequests* requests = stillWaiting();
            if (!requests)
                return;
            if (requests->openFlower)
                requests->openFlower(text);
            requests->scheduleAutopick(request);
        },
        [stillWaiting] {
            if (ServiceRequests* requests = stillWaiting())
                requests->deliver(std::nullopt);
        });
}

void ServiceRequests::scheduleAutopick(quint64 request)
{
    if (!autopickSlot)
        return;
    std::weak_ptr<ServiceRequests*> self = m_self;
    const int slot = *autopickSlot;
    // If request 4 ends during the delay, m_request is 5 or more when this runs, and the slot is
    // left alone.
    m_scheduler.after(autopickDelay, [self, request, slot] {
        const auto alive = self.lock();
        if (!alive || !*alive)
            return;
        ServiceRequests& requests = **alive;
        if (requests.m_request == request && requests.m_waiting && requests.activateSlot)
            requests.activateSlot(slot);
    });
}
