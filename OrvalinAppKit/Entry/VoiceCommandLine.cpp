/*
 * Carries out the voice options of the command line by calling the running app over D-Bus. run()
 * fetches the prompt list for either option: listing prints it, while inserting looks the wanted
 * name up in it and sends the id found in a second call. The result is 0 on success, 1 when a call
 * fails or the app answers with a complaint, and 2 when the command gives no option, no name or
 * one that matches nothing.
 */
#include "OrvalinAppKit/Entry/VoiceCommandLine.h"

#include "OrvalinAppKit/Entry/AppBusCall.h"
#include "OrvalinAppKit/Entry/PromptEntity.h"
#include "OrvalinAppKit/Entry/VoiceIntents.h"

#include <QDBusMessage>
#include <QDBusReply>

namespace {

const QString listOption = QStringLiteral("--list-prompts");
const QString insertOption = QStringLiteral("--insert");
// Given to each call separately, so an insert, which makes two calls, can wait this long twice.
constexpr int answerTimeout = 10'000;

QDBusMessage callApp(const QDBusConnection& bus, const QString& service, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, VoiceIntents::objectPath, VoiceIntents::interfaceName, method);
    message.setArguments(arguments);
    return AppBusCall::call(bus, message, answerTimeout);
}

// The prompt the user named: the exact name first, then the name in another
// letter case when only one prompt has it, then the id.
std::optional<PromptEntity> named(const PromptEntities& prompts, const QString& wanted)
{
    // When several prompts have exactly this name, the first in the list wins.
    for (const PromptEntity& prompt : prompts) {
        if (prompt.name == wanted)
            return prompt;
    }
    std::optional<PromptEntity> folded;
    int foldedCount = 0;
    for (const PromptEntity& prompt : prompts) {
        if (prompt.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            folded = prompt;
            ++foldedCount;
        }
    }
    // With "Mail" and "MAIL" in the list, "mail" matches two, so neither is taken and the ids are
    // tried; "Mail" was already found by the exact pass.
    if (foldedCount == 1)
        return folded;
    for (const PromptEntity& prompt : prompts) {
        if (prompt.id.compare(wanted, Qt::CaseInsensitive) == 0)
            return prompt;
    }
    return std::nullopt;
}

} // namespace

std::optional<VoiceCommandLine::Request> VoiceCommandLine::requestIn(const QStringList& arguments)
{
    // Starts at 1, past the program name. The first voice option found decides, and later ones are
    // ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == listOption)
            return Request{Request::Kind::list, {}};
        // The next word is taken as it stands, even if it looks like an option. With no next word
        // the name is empty, which run() reports.
        if (argument == insertOption)
            return Request{Request::Kind::insert, i + 1 < arguments.size() ? arguments[i + 1] : QString()};
        // "--insert=Mail" gives "Mail": the option has 8 characters and the sign one, so the name
        // starts at 9.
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
    // Has to come before the first call, since the reply can be unpacked into prompts only once
    // their type is known to D-Bus.
    VoiceIntents::registerTypes();
    const QDBusReply<PromptEntities> listed = callApp(bus, serviceName, QStringLiteral("ListPrompts"));
    if (!listed.isValid()) {
        err << AppBusCall::notReached(QDBusMessage::createError(listed.error())) << '\n';
        return 1;
    }
    if (request->kind == Request::Kind::list) {
        for (const PromptEntity& prompt : listed.value())
            out << prompt.name << '\t' << prompt.id << '\n';
        return 0;
    }
    const std::optional<PromptEntity> prompt = named(listed.value(), request->prompt);
    if (!prompt) {
        err << QStringLiteral("No prompt is called \"%1\"; orvalin --list-prompts shows their names.")
                   .arg(request->prompt)
            << '\n';
        return 2;
    }
    // Sent by id, not by the text typed, so that the app is asked for the very prompt chosen here.
    const QDBusReply<QString> used = callApp(bus, serviceName, QStringLiteral("UsePrompt"), {prompt->id});
    if (!used.isValid()) {
        err << AppBusCall::notReached(QDBusMessage::createError(used.error())) << '\n';
        return 1;
    }
    // A valid reply that holds text is still a failure; the text is shown as the reason.
    if (!used.value().isEmpty()) {
        err << used.value() << '\n';
        return 1;
    }
    return 0;
}
