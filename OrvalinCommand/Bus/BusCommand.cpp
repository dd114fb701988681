/*
 * Carries one request to the app through libdbus and turns the outcome into output and an exit
 * status. BusCommand::run first reads or repairs the text and refuses an empty one, then connects,
 * then passes the connection to the function for the request's kind, each of which goes through
 * call(). Answers go to the `out` stream and reasons to `err`. The connection, messages and errors
 * sit in owners that release them on every return path.
 */
#include "OrvalinCommand/Bus/BusCommand.h"

#include "OrvalinCommand/Bus/CommandText.h"

#include <dbus/dbus.h>

#include <memory>
#include <optional>
#include <string_view>

namespace {

using Message = CommandText::Message;

// These names repeat the ones in AppBus, whose header needs Qt; a change there has to be made here
// as well.
constexpr const char* promptsPath = "/Prompts";
constexpr const char* promptsInterface = "com.orvalin.Prompts";
constexpr std::string_view promptsMissingError = "com.orvalin.Prompts.Error.NoSuchPrompt";
constexpr std::string_view promptsLockedError = "com.orvalin.Prompts.Error.Locked";
constexpr std::string_view promptsUnreadableError = "com.orvalin.Prompts.Error.StoreUnreadable";
constexpr std::string_view promptsNotInsertedError = "com.orvalin.Prompts.Error.NotInserted";
constexpr const char* servicesPath = "/Services";
constexpr const char* servicesInterface = "com.orvalin.Services";
constexpr std::string_view servicesNoAnswerError = "com.orvalin.Services.Error.NoAnswer";
constexpr const char* summonPath = "/Summon";
constexpr const char* summonInterface = "com.orvalin.Summon";

struct ConnectionClose {
    void operator()(DBusConnection* connection) const
    {
        // A private connection has to be closed before its last reference goes; dropping the
        // reference alone does not close it.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionClose>;

struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using BusMessage = std::unique_ptr<DBusMessage, MessageUnref>;

// A D-Bus error, freed with it.
struct BusError {
    DBusError error;
    BusError() { dbus_error_init(&error); }
    ~BusError() { dbus_error_free(&error); }
    // A copy would free the same strings a second time.
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
    bool isSet() const { return dbus_error_is_set(&error); }
    // Both strings are null while no error is set, and a string_view must not be built from a null
    // pointer.
    std::string_view name() const { return error.name ? error.name : ""; }
    std::string_view message() const { return error.message ? error.message : ""; }
};

// A private connection, so that nothing else in the process shares or ends it.
Connection connect(const std::string& busAddress, BusError& error)
{
    DBusConnection* connection = nullptr;
    if (busAddress.empty()) {
        connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error.error);
    } else {
        // Opening by address does not introduce the client to the bus, as dbus_bus_get_private
        // does by itself, so the registration follows as a step of its own.
        connection = dbus_connection_open_private(busAddress.c_str(), &error.error);
        if (connection && !dbus_bus_register(connection, &error.error)) {
            // No Connection owns it yet, so the early way out closes it by hand.
            ConnectionClose()(connection);
            connection = nullptr;
        }
    }
    if (!connection)
        return nullptr;
    // For a registered connection libdbus would otherwise end the whole process when the bus goes
    // away, before a reason could be printed.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    return Connection(connection);
}

void printLine(std::FILE* stream, const std::string& line)
{
    std::fputs(line.c_str(), stream);
    std::fputc('\n', stream);
}

// The UTF-8 bytes of `bytes` with each malformed sequence replaced by U+FFFD,
// as Qt decodes them (libdbus refuses a string that is not UTF-8), cut after
// `maxUnits` UTF-16 units.
std::string validUtf8(std::string_view bytes, std::size_t maxUnits)
{
    std::string text;
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < bytes.size() && units < maxUnits) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte's high bits give the length: 0x41 is 1, 0xC3 is 2, 0xE2 is 3, 0xF0 is 4. A
        // stray continuation byte such as 0x80 gets 0 and counts as malformed.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // Also keeps the loop below from reading past the end when the last sequence is cut short.
        bool valid = length > 0 && i + length <= bytes.size();
        // Starts with the lead's payload bits, and each further byte adds six: 0xE2 0x82 0xAC goes
        // from 0x2 to 0x82 to 0x20AC.
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // For example 0xC0 0xAF decodes to 0x2F, which is below the 0x80 that two bytes must
        // reach, so it is refused.
        valid = valid && code >= smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (valid) {
            text.append(bytes.substr(i, length));
            // A code point from 0x10000 up takes a surrogate pair, so the text can end one unit
            // past `maxUnits`.
            units += code >= 0x10000 ? 2 : 1;
            i += length;
        } else {
            text.append("\xEF\xBF\xBD");
            units += 1;
            // Steps over one byte only, so that a good character after a broken lead survives:
            // 0xE2 0x41 becomes U+FFFD and "A".
            i += 1;
        }
    }
    return text;
}

// Standard input as the service's text, read until just past its bound.
std::string readText(std::FILE* in)
{
    std::string bytes;
    char buffer[65536];
    // Four bytes at most per UTF-16 unit, plus an unfinished sequence.
    const std::size_t enough = 4 * (BusCommand::maxTextLength + 1) + 4;
    while (bytes.size() < enough) {
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, in);
        // End of input and a read error both end the text here, with what has arrived so far.
        if (read == 0)
            break;
        bytes.append(buffer, read);
    }
    // One unit beyond the limit is kept, so that an overlong selection still shows as too long
    // instead of being cut to one that fits.
    return validUtf8(bytes, BusCommand::maxTextLength + 1);
}

// Either `message` is set and both strings are empty, or it is null and the strings come from the
// error.
struct Reply {
    BusMessage message;
    // Set when the call failed: the app's refusal or the bus's.
    std::string errorName;
    std::string errorMessage;
};

Reply call(DBusConnection* connection, const char* service, const char* path, const char* interface,
           const char* method, const std::optional<std::string>& argument, int timeout)
{
    BusMessage message(dbus_message_new_method_call(service, path, interface, method));
    if (argument) {
        // libdbus takes the address of the pointer, not the pointer, and copies the string into
        // the message.
        const char* value = argument->c_str();
        dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &value, DBUS_TYPE_INVALID);
    }
    BusError error;
    // An error reply also comes back as null with `error` filled, just like a timeout, so a
    // message here is a real answer.
    BusMessage reply(dbus_connection_send_with_reply_and_block(connection, message.get(), timeout, &error.error));
    if (!reply)
        return {nullptr, std::string(error.name()), std::string(error.message())};
    return {std::move(reply), {}, {}};
}

std::optional<std::string> stringIn(DBusMessageIter* iter)
{
    // The type is checked first because the read below writes whatever basic type it finds; past
    // the last field the type is invalid, which gives nothing.
    if (dbus_message_iter_get_arg_type(iter) != DBUS_TYPE_STRING)
        return std::nullopt;
    const char* value = nullptr;
    dbus_message_iter_get_basic(iter, &value);
    return std::string(value);
}

// The rows "name<TAB>id" of a list of prompts (a(ss): id, name), or nothing
// when the answer has another form.
std::optional<std::string> promptRows(DBusMessage* reply)
{
    DBusMessageIter top;
    // The element type comes from the signature, so an empty list passes too and gives empty rows
    // rather than nothing.
    if (!dbus_message_iter_init(reply, &top) || dbus_message_iter_get_arg_type(&top) != DBUS_TYPE_ARRAY
        || dbus_message_iter_get_element_type(&top) != DBUS_TYPE_STRUCT)
        return std::nullopt;
    std::string rows;
    DBusMessageIter prompts;
    dbus_message_iter_recurse(&top, &prompts);
    for (; dbus_message_iter_get_arg_type(&prompts) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&prompts)) {
        DBusMessageIter fields;
        dbus_message_iter_recurse(&prompts, &fields);
        const std::optional<std::string> id = stringIn(&fields);
        dbus_message_iter_next(&fields);
        const std::optional<std::string> name = stringIn(&fields);
        if (!id || !name)
            return std::nullopt;
        // The order turns round here: the id is first on the bus, the name first in the printed
        // row.
        rows += *name + '\t' + *id + '\n';
    }
    return rows;
}

int notReached(std::string_view why, std::FILE* err)
{
    printLine(err, CommandText::text(Message::notReached, why));
    return 1;
}

int prompts(DBusConnection* connection, const char* service, const CommandRequest& request, BusCommand::Streams streams)
{
    const bool insert = request.kind == CommandRequest::Kind::insert;
    const Reply reply = insert ? call(connection, service, promptsPath, promptsInterface, "UsePrompt", request.text,
                                      BusCommand::promptsTimeout)
                               : call(connection, service, promptsPath, promptsInterface, "ListPrompts",
                                      std::nullopt, BusCommand::promptsTimeout);
    if (reply.message) {
        if (!insert) {
            const std::optional<std::string> rows = promptRows(reply.message.get());
            if (!rows)
                return notReached("an answer that is not a list of prompts", streams.err);
            std::fputs(rows->c_str(), streams.out);
        }
        // For an insert the reply's content is not looked at: an answer that is no error means
        // done.
        return 0;
    }
    if (reply.errorName == promptsMissingError) {
        printLine(streams.err, CommandText::text(Message::noSuchPrompt, request.text.value_or(std::string())));
        return 2;
    }
    if (reply.errorName == promptsLockedError || reply.errorName == promptsUnreadableError
        || reply.errorName == promptsNotInsertedError) {
        printLine(streams.err, reply.errorMessage);
        return 1;
    }
    // What remains are errors such as a timeout or a name nobody owns on the bus.
    return notReached(reply.errorMessage, streams.err);
}

int serviceText(DBusConnection* connection, const char* service, const CommandRequest& request,
                BusCommand::Streams streams)
{
    const Reply reply = call(connection, service, servicesPath, servicesInterface, "OpenInOrvalin", request.text,
                             BusCommand::serviceTextTimeout);
    if (!reply.message) {
        // The closing dot makes the prefix end at a whole name element, so only errors below the
        // service's interface count as the app's own.
        const bool fromTheApp = reply.errorName.starts_with(std::string(servicesInterface) + '.');
        if (!fromTheApp)
            return notReached(reply.errorMessage, streams.err);
        printLine(streams.err, reply.errorMessage);
        // No vanel chosen gives 1; another refusal, such as TooLong, gives 2.
        return reply.errorName == servicesNoAnswerError ? 1 : 2;
    }
    DBusMessageIter answer;
    const std::optional<std::string> chosen =
        dbus_message_iter_init(reply.message.get(), &answer) ? stringIn(&answer) : std::nullopt;
    if (!chosen)
        return notReached("an answer that is not a text", streams.err);
    // No newline is added, so the caller receives exactly the chosen text.
    std::fputs(chosen->c_str(), streams.out);
    return 0;
}

int summon(DBusConnection* connection, const char* service, BusCommand::Streams streams)
{
    const Reply reply =
        call(connection, service, summonPath, summonInterface, "Summon", std::nullopt, BusCommand::summonTimeout);
    return reply.message ? 0 : notReached(reply.errorMessage, streams.err);
}

} // namespace

int BusCommand::run(const CommandRequest& request, Streams streams, const std::string& busAddress,
                    const char* service)
{
    using Kind = CommandRequest::Kind;
    // What is missing is said before the bus is needed.
    CommandRequest asked = request;
    if (asked.kind == Kind::serviceText) {
        // Only an absent text makes it read standard input. A text given but empty, as from
        // `--service-text=`, stays empty and is refused below.
        asked.text = asked.text ? validUtf8(*asked.text, std::string::npos) : readText(streams.in);
        if (asked.text->empty()) {
            printLine(streams.err, CommandText::text(Message::emptySelection));
            return 2;
        }
    }
    if (asked.kind == Kind::insert) {
        asked.text = validUtf8(asked.text.value_or(std::string()), std::string::npos);
        if (asked.text->empty()) {
            std::fputs("Name the prompt to insert: orvalin --insert NAME\n", streams.err);
            return 2;
        }
    }
    BusError error;
    const Connection connection = connect(busAddress, error);
    if (!connection)
        return notReached(error.message(), streams.err);
    switch (asked.kind) {
    case Kind::listPrompts:
    case Kind::insert: return prompts(connection.get(), service, asked, streams);
    case Kind::serviceText: return serviceText(connection.get(), service, asked, streams);
    case Kind::summon: return summon(connection.get(), service, streams);
    }
    return 2;
}
