#include "OrvalinCommand/ServiceCommandLine.h"

#include "OrvalinCommand/AppBusCall.h"
#include "OrvalinCommand/AppBus.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

const QString option = QStringLiteral("--service-text");

} // namespace

std::optional<std::optional<QString>> ServiceCommandLine::requestIn(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option)
            return i + 1 < arguments.size() ? std::optional<QString>(arguments[i + 1]) : std::nullopt;
        if (arguments[i].startsWith(option + u'='))
            return std::optional<QString>(arguments[i].mid(option.size() + 1));
    }
    return std::nullopt;
}

int ServiceCommandLine::run(const QStringList& arguments, QDBusConnection bus, const QString& serviceName,
                            QTextStream& in, QTextStream& out, QTextStream& err)
{
    const auto request = requestIn(arguments);
    if (!request)
        return 2;
    // Past the service's own bound it refuses the text; reading stops there.
    const QString text = *request ? **request : in.read(AppBus::maxTextLength + 1);
    if (text.isEmpty()) {
        err << AppBus::emptySelectionMessage() << '\n';
        return 2;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(serviceName, AppBus::servicesPath,
                                                          AppBus::servicesInterface, QStringLiteral("OpenInOrvalin"));
    message << text;
    const QDBusMessage reply = AppBusCall::call(bus, message, answerTimeout);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        const bool fromTheApp = reply.errorName().startsWith(AppBus::servicesInterface + u'.');
        err << (fromTheApp ? reply.errorMessage() : AppBusCall::notReached(reply)) << '\n';
        return fromTheApp && reply.errorName() != AppBus::noAnswerError ? 2 : 1;
    }
    out << QDBusReply<QString>(reply).value();
    return 0;
}
