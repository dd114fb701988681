/*
 * Offers the voice requests as D-Bus methods whose answers may come at once or later. Each slot
 * puts its question through answer(), which hands out a reply callback: an answer given during the
 * call becomes the return value or an error reply, and one given afterwards is sent as a message
 * of its own. The listing slots share answerShown() and differ only in what they pick from the
 * list. refusal() words the locked, unreadable and missing cases as named errors.
 */
#include "OrvalinAppKit/Entry/VoiceIntents.h"

#include "OrvalinAppKit/Entry/PromptQuery.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QPointer>

#include <memory>
#include <optional>

VoiceIntents::VoiceIntents(VoiceRequests& requests, QObject* parent)
    : QObject(parent)
    , m_requests(requests)
{
    PromptEntity::registerTypes();
}

bool VoiceIntents::publish(QDBusConnection bus, const QString& serviceName)
{
    // The object goes up first, so that a caller who finds the service name also finds something
    // to call under it.
    return bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots) && bus.registerService(serviceName);
}

// A value, or an error's name and text.
struct VoiceIntents::BusAnswer {
    QVariant value;
    QString errorName;
    QString errorText;
};

namespace {

// Shared between answer() and the reply callback, which may run long after answer() has returned.
template <class Answer>
struct PendingBusAnswer {
    bool returned = false;
    std::optional<Answer> early;
    QDBusMessage call;
    std::optional<QDBusConnection> connection;
};

} // namespace

QVariant VoiceIntents::answer(const std::function<void(Reply)>& ask)
{
    auto pending = std::make_shared<PendingBusAnswer<BusAnswer>>();
    // Qt offers the message and connection only while the slot runs, so they are kept for a later
    // answer. A direct C++ call has neither, and its late answer is dropped.
    if (calledFromDBus()) {
        pending->call = message();
        pending->connection = connection();
    }
    ask([pending](BusAnswer given) {
        // While answer() is still running the answer is only stored; sending it here too would
        // give one call two replies.
        if (!pending->returned) {
            pending->early = std::move(given);
            return;
        }
        if (!pending->connection)
            return;
        pending->connection->send(given.errorName.isEmpty()
                                      ? pending->call.createReply(given.value)
                                      : pending->call.createErrorReply(given.errorName, given.errorText));
    });
    pending->returned = true;
    if (!pending->early) {
        // Keeps Qt from sending the empty value below as the reply; the callback sends the real
        // one.
        if (calledFromDBus())
            setDelayedReply(true);
        return {};
    }
    if (!pending->early->errorName.isEmpty()) {
        if (calledFromDBus())
            sendErrorReply(pending->early->errorName, pending->early->errorText);
        return {};
    }
    return pending->early->value;
}

VoiceIntents::BusAnswer VoiceIntents::refusal(VoiceRequests::VoiceOutcome outcome) const
{
    switch (outcome) {
    case VoiceRequests::VoiceOutcome::locked:
        return {{}, lockedError, VoiceRequests::lockedDialog()};
    case VoiceRequests::VoiceOutcome::unreadable:
        return {{}, unreadableError, m_requests.unreadableDialog()};
    // UsePrompt() answers inserted and notInserted itself; if they came here they would get the
    // missing error too.
    case VoiceRequests::VoiceOutcome::inserted:
    case VoiceRequests::VoiceOutcome::notInserted:
    case VoiceRequests::VoiceOutcome::missing:
        break;
    }
    return {{}, missingError, VoiceRequests::missingDialog()};
}

PromptEntities VoiceIntents::answerShown(std::function<PromptEntities(const PromptEntities&)> pick)
{
    // With no answer yet, or an error, the variant is empty and value() turns it into an empty
    // list, which a bus caller does not receive.
    return answer([this, pick](Reply reply) {
               using Listed = std::variant<PromptEntities, VoiceRequests::VoiceOutcome>;
               // The pointer becomes null when this object is destroyed. A list can still be
               // answered then, as pick works on its own copies, but refusal() needs the object's
               // m_requests.
               m_requests.shownPrompts([self = QPointer(this), pick, reply](const Listed& listed) {
                   if (const auto* prompts = std::get_if<PromptEntities>(&listed))
                       reply({QVariant::fromValue(pick(*prompts)), {}, {}});
                   else if (self)
                       reply(self->refusal(std::get<VoiceRequests::VoiceOutcome>(listed)));
               });
           })
        .value<PromptEntities>();
}

PromptEntities VoiceIntents::ListPrompts()
{
    return answerShown([](const PromptEntities& all) { return all; });
}

PromptEntities VoiceIntents::FindPrompts(const QString& text)
{
    // PromptQuery reads from a function, so the list at hand is wrapped in one that returns it.
    return answerShown([text](const PromptEntities& all) { return PromptQuery([all] { return all; }).entities(text); });
}

PromptEntities VoiceIntents::PromptsWithIds(const QStringList& ids)
{
    return answerShown([ids](const PromptEntities& all) { return PromptQuery([all] { return all; }).entities(ids); });
}

QString VoiceIntents::UsePrompt(const QString& prompt)
{
    // An empty string means the prompt was inserted; failures go out as errors, and notInserted
    // brings the message it was given.
    return answer([this, prompt](Reply reply) {
               m_requests.voiceInsert(prompt, [self = QPointer(this), reply](VoiceRequests::VoiceOutcome outcome,
                                                                             const QString& message) {
                   if (outcome == VoiceRequests::VoiceOutcome::inserted)
                       reply({QString(), {}, {}});
                   else if (outcome == VoiceRequests::VoiceOutcome::notInserted)
                       reply({{}, notInsertedError, message});
                   else if (self)
                       reply(self->refusal(outcome));
               });
           })
        .toString();
}
