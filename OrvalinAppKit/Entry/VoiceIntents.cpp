#include "OrvalinAppKit/Entry/VoiceIntents.h"

#include "OrvalinAppKit/Entry/PromptQuery.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"

#include <QDBusMetaType>

VoiceIntents::VoiceIntents(VoiceRequests& requests, QObject* parent)
    : QObject(parent)
    , m_requests(requests)
{
    registerTypes();
}

void VoiceIntents::registerTypes()
{
    qDBusRegisterMetaType<PromptEntity>();
    qDBusRegisterMetaType<PromptEntities>();
}

bool VoiceIntents::publish(QDBusConnection bus, const QString& serviceName)
{
    return bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots) && bus.registerService(serviceName);
}

PromptEntities VoiceIntents::ListPrompts() const
{
    return m_requests.voicePrompts();
}

PromptEntities VoiceIntents::FindPrompts(const QString& text) const
{
    return PromptQuery([this] { return m_requests.voicePrompts(); }).entities(text);
}

PromptEntities VoiceIntents::PromptsWithIds(const QStringList& ids) const
{
    return PromptQuery([this] { return m_requests.voicePrompts(); }).entities(ids);
}

QString VoiceIntents::UsePrompt(const QString& id)
{
    return m_requests.voiceInsert(id) == VoiceRequests::VoiceOutcome::inserted ? QString()
                                                                                 : VoiceRequests::missingDialog();
}
