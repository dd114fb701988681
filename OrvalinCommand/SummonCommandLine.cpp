#include "OrvalinCommand/SummonCommandLine.h"

#include "OrvalinCommand/AppBus.h"
#include "OrvalinCommand/AppBusCall.h"

#include <QDBusMessage>

namespace {

constexpr int summonAnswerTimeout = 10'000;

} // namespace

bool SummonCommandLine::requestedIn(const QStringList& arguments)
{
    return arguments.mid(1).contains(option);
}

int SummonCommandLine::run(QDBusConnection bus, const QString& serviceName, QTextStream& err)
{
    const QDBusMessage reply = AppBusCall::call(
        bus, QDBusMessage::createMethodCall(serviceName, AppBus::summonPath, AppBus::summonInterface, QStringLiteral("Summon")),
        summonAnswerTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return 0;
    err << AppBusCall::notReached(reply) << '\n';
    return 1;
}
