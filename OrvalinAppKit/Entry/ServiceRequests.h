#pragma once

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Execution/OrvalinService.h"

#include <QByteArray>

#include <memory>
#include <optional>

// The app's side of the text service: one request at a time, behind the
// lock, answered by the run of the vanel the user picks. A new request ends
// the one still waiting with no text.
class ServiceRequests {
public:
    static constexpr std::chrono::milliseconds autopickDelay{1500};

    ServiceRequests(OrvalinService& service, LockGate& gate, Scheduler& scheduler);
    ~ServiceRequests();
    ServiceRequests(const ServiceRequests&) = delete;
    ServiceRequests& operator=(const ServiceRequests&) = delete;

    // Opens the flower at the pointer with the text as the selection of the
    // request, or closes it when it is open.
    std::function<void(const QString& text)> openFlower;
    // Activates a slot of the ring, as its digit key does.
    std::function<void(int slot)> activateSlot;
    // Closes the flower; used when patience ran out.
    std::function<void()> closeFlower;
    // Told once when a request that was waiting ends, whatever ended it, so
    // that the run stops taking its text as the selection.
    std::function<void()> onEnded;
    // A debugging aid: the slot activated by itself after each opening.
    std::optional<int> autopickSlot;

    // The run for the waiting request ended, with its text or none.
    void deliver(std::optional<QString> text);
    bool hasWaitingRequest() const { return static_cast<bool>(m_waiting); }

    // The slot ORVALIN_SERVICE_AUTOPICK names (an optional sign and
    // digits), only while ORVALIN_DEBUG is exactly "1".
    static std::optional<int> autopickFrom(const std::optional<QByteArray>& debug,
                                           const std::optional<QByteArray>& autopick);
    static std::optional<int> autopickFromEnvironment();

private:
    void open(const QString& text, OrvalinService::Reply reply);
    void giveUp();
    void scheduleAutopick(quint64 request);

    OrvalinService& m_service;
    LockGate& m_gate;
    Scheduler& m_scheduler;
    OrvalinService::Reply m_waiting;
    quint64 m_request = 0;
    std::shared_ptr<ServiceRequests*> m_self;
};
