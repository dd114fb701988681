#include "OrvalinCommand/VoiceCommandLine.h"

#include "OrvalinCommand/AppBus.h"
#include "OrvalinCommand/AppBusCall.h"
#include "OrvalinCommand/PromptEntity.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

const QString listOption = QStringLiteral("--list-prompts");
const QString insertOption = QStringLiteral("--insert");
// Long enough for the owner to type their password when the app lock asks.
constexpr int answerTimeout = 180'000;

QDBusMessage callApp(const QDBusConnection& bus, const QString& service, const QString& method,
                     const QVariantList& arguments = {})
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, AppBus::promptsPath, AppBus::promptsInterface, method);
    message.setArguments(arguments);
    return AppBusCall::call(bus, message, answerTimeout);
}

// The exit status for an answer that is an error, having told the user why.
int refusalStatus(const QDBusMessage& reply, const QString& prompt, QTextStream& err)
{
    if (reply.errorName() == AppBus::missingError) {
        err << QCoreApplication::translate("VoiceCommandLine",
                                           "No prompt is called \"%1\"; orvalin --list-prompts shows their names.",
                                           "Command line; keep \"orvalin --list-prompts\" as it is")
                   .arg(prompt)
            << '\n';
        return 2;
    }
    if (reply.errorName() == AppBus::lockedError || reply.errorName() == AppBus::unreadableError)
        err << reply.errorMessage() << '\n';
    else
        err << AppBusCall::notReached(reply) << '\n';
    return 1;
}

} // namespace

std::optional<VoiceCommandLine::Request> VoiceCommandLine::requestIn(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == listOption)
            return Request{Request::Kind::list, {}};
        if (argument == insertOption)
            return Request{Request::Kind::insert, i + 1 < arguments.size() ? arguments[i + 1] : QString()};
        if (argument.startsWith(insertOption + u'='))
            return Request{Request::Kind::insert, argument.mid(insertOption.size() + 1)};
    }
    return std::nullopt;
}

int VoiceCommandLine::run(const QStringList& arguments, QDBusConnection bus, const QString& serviceName,
                          QTextStream& out, QTextStream& err)
{
    const std::optional<Request> request = requestIn(arguments);
    if (!request)
        return 2;
    if (request->kind == Request::Kind::insert && request->prompt.isEmpty()) {
        err << "Name the prompt to insert: orvalin --insert NAME\n";
        return 2;
    }
    PromptEntity::registerTypes();
    if (request->kind == Request::Kind::insert) {
        const QDBusMessage used = callApp(bus, serviceName, QStringLiteral("UsePrompt"), {request->prompt});
        return used.type() == QDBusMessage::ReplyMessage ? 0 : refusalStatus(used, request->prompt, err);
    }
    const QDBusMessage listed = callApp(bus, serviceName, QStringLiteral("ListPrompts"));
    const QDBusReply<PromptEntities> prompts = listed;
    if (listed.type() != QDBusMessage::ReplyMessage || !prompts.isValid())
        return refusalStatus(listed, {}, err);
    for (const PromptEntity& prompt : prompts.value())
        out << prompt.name << '\t' << prompt.id << '\n';
    return 0;
}
