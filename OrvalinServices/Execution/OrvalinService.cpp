/*
 * Takes selected text from a D-Bus call, hands it to `onOpen` and sends the chosen text back as a
 * delayed reply. Empty or over-long text is refused with an error before anything opens. For other
 * calls the reply callback and a one-shot timer share one PendingCall, so whichever comes second
 * finds it answered and sends nothing.
 */
#include "OrvalinServices/Execution/OrvalinService.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// One call: its reply goes out once, whichever comes first of the answer and
// the end of patience.
struct PendingCall {
    QDBusConnection bus;
    QDBusMessage call;
    bool answered = false;

    void answer(const std::optional<QString>& text)
    {
        if (answered)
            return;
        answered = true;
        if (text)
            bus.send(call.createReply(*text));
        else
            bus.send(call.createErrorReply(OrvalinService::noAnswerError, OrvalinService::noAnswerMessage()));
    }
};

} // namespace

bool OrvalinService::publish(QDBusConnection bus)
{
    // The object goes up before the name is taken, so a caller that finds the name also finds the
    // object.
    return bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)
        && bus.registerService(serviceName);
}

QString OrvalinService::emptySelectionMessage()
{
    return AppBus::emptySelectionMessage();
}

QString OrvalinService::noAnswerMessage()
{
    return QCoreApplication::translate("OrvalinService", "No vanel gave a text; the selection stays as it is.",
                                       "Shown to the customer");
}

QString OrvalinService::tooLongMessage()
{
    return QCoreApplication::translate("OrvalinService", "The selected text is too long for Orvalin.",
                                       "Shown to the customer");
}

QString OrvalinService::OpenInOrvalin(const QString& text)
{
    if (!calledFromDBus())
        return {};
    if (text.isEmpty()) {
        sendErrorReply(noSelectionError, emptySelectionMessage());
        return {};
    }
    if (text.size() > maxTextLength) {
        sendErrorReply(tooLongError, tooLongMessage());
        return {};
    }
    // Qt now ignores the returned string. The connection and message are copied here because the
    // context holds them only while this call runs.
    setDelayedReply(true);
    auto pending = std::make_shared<PendingCall>(PendingCall{connection(), message()});

    auto* patienceTimer = new QTimer(this);
    patienceTimer->setSingleShot(true);
    QPointer<QTimer> timer(patienceTimer);
    Reply reply = [pending, timer](std::optional<QString> answer) {
        pending->answer(answer);
        if (timer)
            timer->deleteLater();
    };
    connect(patienceTimer, &QTimer::timeout, this, [this, pending, patienceTimer] {
        patienceTimer->deleteLater();
        if (pending->answered)
            return;
        // Runs while the call is still open: a reply made from inside `onGiveUp` wins, and the
        // error below is then dropped.
        if (onGiveUp)
            onGiveUp();
        pending->answer(std::nullopt);
    });
    // Started before `onOpen`, which may reply at once and so delete the timer.
    patienceTimer->start(patience);
    if (onOpen)
        onOpen(text, reply);
    return {};
}
