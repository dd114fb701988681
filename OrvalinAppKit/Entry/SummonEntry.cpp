#include "OrvalinAppKit/Entry/SummonEntry.h"

#include "OrvalinAppKit/Entry/AppBusCall.h"

#include <QDBusMessage>

namespace {

constexpr int summonAnswerTimeout = 10'000;

} // namespace

SummonEntry::SummonEntry(std::function<void()> summon, QObject* parent)
    : QObject(parent)
    , m_summon(std::move(summon))
{
}

bool SummonEntry::publish(QDBusConnection bus)
{
    return bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots);
}

bool SummonEntry::requestedIn(const QStringList& arguments)
{
    return arguments.mid(1).contains(option);
}

int SummonEntry::run(QDBusConnection bus, const QString& serviceName, QTextStream& err)
{
    const QDBusMessage reply = AppBusCall::call(
        bus, QDBusMessage::createMethodCall(serviceName, objectPath, interfaceName, QStringLiteral("Summon")),
        summonAnswerTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return 0;
    err << AppBusCall::notReached(reply) << '\n';
    return 1;
}

void SummonEntry::Summon()
{
    if (m_summon)
        m_summon();
}
