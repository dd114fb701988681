/*
 * Asks AT-SPI objects questions through libdbus's blocking calls and turns the replies into typed
 * values. Connecting takes an address from the environment or the session bus, opens and registers
 * a private connection, and keeps it only if the registry lists its children. After that a
 * question is built as a message, sent by call, which blocks for up to m_callBound, and decoded by
 * the helpers in the unnamed namespace, which check an argument's type before reading it. A failed
 * call or an unexpected type becomes an absent answer. Strings are copied out of a reply before it
 * is released.
 */
#include "Platform/X11/AtspiBus.h"

#include <QFileInfo>

#include <dbus/dbus.h>

namespace {

// The bus launcher may be started by the first question, which takes longer
// than an answer from a running bus.
constexpr std::chrono::seconds busStartBound{2};

constexpr const char* accessibleInterface = "org.a11y.atspi.Accessible";
constexpr const char* textInterface = "org.a11y.atspi.Text";
constexpr const char* editableTextInterface = "org.a11y.atspi.EditableText";
constexpr const char* collectionInterface = "org.a11y.atspi.Collection";

// The protocol's numbers: a rule's set matches when all of it holds (an empty
// set always does); results come in reading order.
constexpr dbus_int32_t matchAll = 1;
constexpr dbus_uint32_t sortCanonical = 1;

// Ties dbus_error_init to dbus_error_free, so that an early return still releases the strings
// libdbus may have stored in the error. Copying is off because two copies would free the same
// strings.
class Error {
public:
    Error() { dbus_error_init(&m_error); }
    ~Error() { dbus_error_free(&m_error); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    DBusError* get() { return &m_error; }

private:
    DBusError m_error;
};

// The session bus, where the desktop announces its accessibility bus; empty
// when there is none to ask. An empty address would make D-Bus start a
// session bus of its own, which is no one's desktop.
QByteArray sessionBusAddress()
{
    // An unset variable and an empty one both read as empty here, so both fall through to the
    // socket in the runtime directory.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    // With XDG_RUNTIME_DIR at /run/user/1000 the result is unix:path=/run/user/1000/bus, given
    // only when that socket exists.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return {};
    return "unix:path=" + (runtime + QStringLiteral("/bus")).toUtf8();
}

// libdbus wants a private connection closed explicitly before its last reference is dropped; the
// unref alone does not close it. Use this only on connections from openPrivate.
void closeConnection(DBusConnection* connection)
{
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

// A connection of our own: a shared one could be dispatched, with handlers
// of others, in the middle of our call.
DBusConnection* openPrivate(const QByteArray& address)
{
    Error error;
    DBusConnection* connection = dbus_connection_open_private(address.constData(), error.get());
    if (!connection)
        return nullptr;
    // With this flag on, libdbus would end the whole process when the bus goes away. Off, a lost
    // bus only makes calls fail.
    dbus_connection_set_exit_on_disconnect(connection, false);
    // Registering sends the Hello message that gives the connection its unique name; a bus expects
    // it before any other message. On failure the connection is already open, so it has to be
    // closed here.
    if (!dbus_bus_register(connection, error.get())) {
        closeConnection(connection);
        return nullptr;
    }
    return connection;
}

// The characters libdbus hands out belong to the message. They are copied into the QByteArray, so
// the caller may unref the message right after.
std::optional<QByteArray> firstString(DBusMessage* message)
{
    DBusMessageIter iter;
    if (!dbus_message_iter_init(message, &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_STRING)
        return std::nullopt;
    const char* value = nullptr;
    dbus_message_iter_get_basic(&iter, &value);
    return QByteArray(value);
}

QByteArray accessibilityBusAddress()
{
    // An address in the environment wins, and the session bus is then not contacted at all.
    const QByteArray announced = qgetenv("AT_SPI_BUS_ADDRESS");
    if (!announced.isEmpty())
        return announced;
    const QByteArray session = sessionBusAddress();
    if (session.isEmpty())
        return {};
    DBusConnection* connection = openPrivate(session);
    if (!connection)
        return {};
    QByteArray address;
    // No reply, an error reply or a first argument that is not a string leaves the address empty,
    // which AtspiBus::connect takes as no bus. The bound of 2 seconds reaches libdbus as 2000
    // milliseconds.
    if (DBusMessage* call =
            dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")) {
        Error error;
        if (DBusMessage* reply = dbus_connection_send_with_reply_and_block(
                connection, call, static_cast<int>(std::chrono::milliseconds(busStartBound).count()),
                error.get())) {
            address = firstString(reply).value_or(QByteArray());
            dbus_message_unref(reply);
        }
        dbus_message_unref(call);
    }
    // The session connection serves this one question only; the address is a copy and outlives it.
    closeConnection(connection);
    return address;
}

// False means that libdbus ran out of memory. The message may then hold only some of the values,
// so callWithInts drops it instead of sending it.
bool appendInts(DBusMessage* message, std::initializer_list<int> values)
{
    DBusMessageIter iter;
    dbus_message_iter_init_append(message, &iter);
    for (dbus_int32_t value : values) {
        if (!dbus_message_iter_append_basic(&iter, DBUS_TYPE_INT32, &value))
            return false;
    }
    return true;
}

// The value inside a variant, or the argument itself when it is none.
void enterVariant(DBusMessageIter* iter, DBusMessageIter* inner)
{
    // Properties.Get wraps its value in a variant while a plain method reply does not, and this
    // lets basicAt read both. Either way the caller's own iterator stays where it was.
    if (dbus_message_iter_get_arg_type(iter) == DBUS_TYPE_VARIANT)
        dbus_message_iter_recurse(iter, inner);
    else
        *inner = *iter;
}

// Points element at the first item of a reply whose first argument is an array.
bool enterArrayReply(DBusMessage* reply, DBusMessageIter* element)
{
    DBusMessageIter iter;
    // A null reply counts as a mismatch, so callers can pass the result of a call unchecked. An
    // empty array still returns true: the element iterator then reports DBUS_TYPE_INVALID, which
    // callers take as the end.
    if (!reply || !dbus_message_iter_init(reply, &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY)
        return false;
    dbus_message_iter_recurse(&iter, element);
    return true;
}

// Value must be the C type libdbus uses for the given type code, such as dbus_int32_t for
// DBUS_TYPE_INT32, because the value is written through an untyped pointer. For strings the result
// points into the message and is valid only as long as the message lives. The iterator is not
// advanced.
template <typename Value, int type>
std::optional<Value> basicAt(DBusMessageIter* iter)
{
    DBusMessageIter value;
    enterVariant(iter, &value);
    if (dbus_message_iter_get_arg_type(&value) != type)
        return std::nullopt;
    Value result{};
    dbus_message_iter_get_basic(&value, &result);
    return result;
}

// Gives nothing for a null message and for a reply without arguments, so a failed call needs no
// check of its own before it is decoded.
template <typename Value, int type>
std::optional<Value> firstBasic(DBusMessage* message)
{
    DBusMessageIter iter;
    if (!message || !dbus_message_iter_init(message, &iter))
        return std::nullopt;
    return basicAt<Value, type>(&iter);
}

// A dbus_bool_t is as wide as a 32-bit integer, so it is read as one and narrowed afterwards.
// Absent means no usable answer, while false is what the application itself replied.
std::optional<bool> booleanAnswer(DBusMessage* reply)
{
    const auto done = firstBasic<dbus_bool_t, DBUS_TYPE_BOOLEAN>(reply);
    if (!done)
        return std::nullopt;
    return *done != 0;
}

// Reads a structure of a bus name followed by an object path. Both pointers belong to the message,
// and the returned Object copies them into its byte arrays.
std::optional<AtspiBus::Object> objectAt(DBusMessageIter* structure)
{
    if (dbus_message_iter_get_arg_type(structure) != DBUS_TYPE_STRUCT)
        return std::nullopt;
    DBusMessageIter field;
    dbus_message_iter_recurse(structure, &field);
    const char* service = nullptr;
    const char* path = nullptr;
    if (dbus_message_iter_get_arg_type(&field) != DBUS_TYPE_STRING)
        return std::nullopt;
    dbus_message_iter_get_basic(&field, &service);
    if (!dbus_message_iter_next(&field) || dbus_message_iter_get_arg_type(&field) != DBUS_TYPE_OBJECT_PATH)
        return std::nullopt;
    dbus_message_iter_get_basic(&field, &path);
    return AtspiBus::Object{service, path};
}

// The objects of a reply whose first argument is an array of them.
std::optional<std::vector<AtspiBus::Object>> objectsIn(DBusMessage* reply)
{
    DBusMessageIter element;
    if (!enterArrayReply(reply, &element))
        return std::nullopt;
    std::vector<AtspiBus::Object> result;
    // One malformed element discards the whole list, so a caller does not mistake a shortened list
    // for a full one.
    while (dbus_message_iter_get_arg_type(&element) != DBUS_TYPE_INVALID) {
        const auto object = objectAt(&element);
        if (!object)
            return std::nullopt;
        result.push_back(*object);
        dbus_message_iter_next(&element);
    }
    return result;
}

// An empty array still carries its element type, since that is part of the message's signature:
// "{ss}" stands for string pairs, "i" for integers.
bool appendEmptyArray(DBusMessageIter* into, const char* elementType)
{
    DBusMessageIter array;
    return dbus_message_iter_open_container(into, DBUS_TYPE_ARRAY, elementType, &array)
           && dbus_message_iter_close_container(into, &array);
}

bool appendInt(DBusMessageIter* into, dbus_int32_t value)
{
    return dbus_message_iter_append_basic(into, DBUS_TYPE_INT32, &value);
}

// A match rule that asks for the given states and nothing else:
// (states, match, attributes, match, roles, match, interfaces, match, invert).
bool appendStatesRule(DBusMessageIter* into, const AtspiBus::States& states)
{
    // Containers must be closed from the inside out: words before anything more goes into rule,
    // and rule before the caller appends its next argument. The chain of && keeps this order and
    // stops at the first failure. After a false result a container may still be open, so the
    // message must be dropped.
    DBusMessageIter rule;
    DBusMessageIter words;
    if (!dbus_message_iter_open_container(into, DBUS_TYPE_STRUCT, nullptr, &rule)
        || !dbus_message_iter_open_container(&rule, DBUS_TYPE_ARRAY, "i", &words))
        return false;
    // The rule carries its words as signed integers, whereas GetState replies with unsigned ones.
    // The cast keeps the bits: a set with managesDescendants, bit 31, goes out as a negative
    // number.
    for (const quint32 word : states) {
        if (!appendInt(&words, static_cast<dbus_int32_t>(word)))
            return false;
    }
    const dbus_bool_t invert = false;
    return dbus_message_iter_close_container(&rule, &words) && appendInt(&rule, matchAll)
           && appendEmptyArray(&rule, "{ss}") && appendInt(&rule, matchAll) && appendEmptyArray(&rule, "i")
           && appendInt(&rule, matchAll) && appendEmptyArray(&rule, "s") && appendInt(&rule, matchAll)
           && dbus_message_iter_append_basic(&rule, DBUS_TYPE_BOOLEAN, &invert)
           && dbus_message_iter_close_container(into, &rule);
}

} // namespace

void AtspiBus::MessageUnref::operator()(DBusMessage* message) const
{
    dbus_message_unref(message);
}

// Takes ownership of the connection. It must be a private one, because the destructor closes it.
AtspiBus::AtspiBus(DBusConnection* connection, std::chrono::milliseconds callBound)
    : m_connection(connection), m_callBound(callBound)
{
}

AtspiBus::~AtspiBus()
{
    closeConnection(m_connection);
}

std::unique_ptr<AtspiBus> AtspiBus::connect(std::chrono::milliseconds callBound)
{
    const QByteArray address = accessibilityBusAddress();
    if (address.isEmpty())
        return nullptr;
    DBusConnection* connection = openPrivate(address);
    if (!connection)
        return nullptr;
    // The registry answers for the desktop; without it there is nothing to
    // find. The first question may start it, which takes longer than an answer.
    std::unique_ptr<AtspiBus> bus(new AtspiBus(connection, busStartBound));
    // An empty list passes: only an absent answer means the registry is out of reach. In that case
    // bus goes out of scope and its destructor closes the connection.
    if (!bus->children(desktop()))
        return nullptr;
    bus->m_callBound = callBound;
    return bus;
}

// The state number is split into a word and a bit: focused, 12, is bit 12 of word 0, and 32 would
// be bit 0 of word 1. Numbers must stay below 64, as two words hold no more.
bool AtspiBus::has(const States& states, State state)
{
    return (states[static_cast<size_t>(state / 32)] >> (state % 32)) & 1u;
}

// For editable and focused the first word becomes 128 + 4096 = 4224 and the second stays 0. Naming
// a state twice changes nothing.
AtspiBus::States AtspiBus::setOf(std::initializer_list<State> states)
{
    States set{};
    for (const State state : states)
        set[static_cast<size_t>(state / 32)] |= 1u << (state % 32);
    return set;
}

AtspiBus::Object AtspiBus::desktop()
{
    return {"org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"};
}

// A null message gives a null reply, so the result of methodCall can be passed straight in.
// Nothing is written to unanswered in that case, so callers should initialize it.
AtspiBus::Message AtspiBus::call(Message message, bool* unanswered)
{
    if (!message)
        return nullptr;
    Error error;
    Message reply(dbus_connection_send_with_reply_and_block(m_connection, message.get(),
                                                            static_cast<int>(m_callBound.count()), error.get()));
    // libdbus returns null for an error reply as well as for silence, so only the error's name
    // tells them apart. An application that lacks the method replies with an error, which is still
    // an answer and leaves this false.
    if (unanswered)
        *unanswered = !reply && (dbus_error_has_name(error.get(), DBUS_ERROR_NO_REPLY)
                                 || dbus_error_has_name(error.get(), DBUS_ERROR_TIMEOUT)
                                 || dbus_error_has_name(error.get(), DBUS_ERROR_DISCONNECTED));
    // What arrived meanwhile besides the answer (the bus's own notices) is
    // dropped: nothing here handles it, and it would only pile up.
    while (dbus_connection_dispatch(m_connection) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    return reply;
}

// Null when libdbus cannot allocate the message. Callers that append arguments check for it first;
// the others leave that to call.
AtspiBus::Message AtspiBus::methodCall(const Object& object, const char* interface, const char* method)
{
    return Message(
        dbus_message_new_method_call(object.service.constData(), object.path.constData(), interface, method));
}

AtspiBus::Message AtspiBus::callWithInts(const Object& object, const char* interface, const char* method,
                                         std::initializer_list<int> arguments)
{
    Message message = methodCall(object, interface, method);
    if (!message || !appendInts(message.get(), arguments))
        return nullptr;
    return call(std::move(message));
}

// The standard Get method takes the interface name and then the property name. libdbus wants the
// address of each string pointer, hence the & on both parameters.
AtspiBus::Message AtspiBus::property(const Object& object, const char* interface, const char* name)
{
    Message message = methodCall(object, DBUS_INTERFACE_PROPERTIES, "Get");
    if (!message || !dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING,
                                              &name, DBUS_TYPE_INVALID))
        return nullptr;
    return call(std::move(message));
}

std::optional<std::vector<AtspiBus::Object>> AtspiBus::children(const Object& object)
{
    const Message reply = call(methodCall(object, accessibleInterface, "GetChildren"));
    return objectsIn(reply.get());
}

std::optional<AtspiBus::States> AtspiBus::states(const Object& object)
{
    const Message reply = call(methodCall(object, accessibleInterface, "GetState"));
    DBusMessageIter element;
    if (!enterArrayReply(reply.get(), &element))
        return std::nullopt;
    // Only the first two words are read. A shorter array runs into DBUS_TYPE_INVALID and gives
    // nothing, rather than a set whose missing states look unset.
    States result{};
    for (quint32& word : result) {
        if (dbus_message_iter_get_arg_type(&element) != DBUS_TYPE_UINT32)
            return std::nullopt;
        dbus_uint32_t value = 0;
        dbus_message_iter_get_basic(&element, &value);
        word = value;
        dbus_message_iter_next(&element);
    }
    return result;
}

std::optional<quint32> AtspiBus::role(const Object& object)
{
    const Message reply = call(methodCall(object, accessibleInterface, "GetRole"));
    return firstBasic<dbus_uint32_t, DBUS_TYPE_UINT32>(reply.get());
}

AtspiBus::Matches AtspiBus::descendantsWithStates(const Object& root, const States& states, int count)
{
    Message message = methodCall(root, collectionInterface, "GetMatches");
    if (!message)
        return {};
    DBusMessageIter arguments;
    dbus_message_iter_init_append(message.get(), &arguments);
    const dbus_bool_t traverse = true;
    // The order is fixed by the method: rule, sort order, count, traverse. Returning early here
    // leaves unanswered false, since nothing was sent.
    if (!appendStatesRule(&arguments, states)
        || !dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &sortCanonical)
        || !appendInt(&arguments, count) || !dbus_message_iter_append_basic(&arguments, DBUS_TYPE_BOOLEAN, &traverse))
        return {};
    Matches matches;
    const Message reply = call(std::move(message), &matches.unanswered);
    matches.found = objectsIn(reply.get());
    return matches;
}

std::optional<QString> AtspiBus::toolkitName(const Object& application)
{
    const Message reply = property(application, "org.a11y.atspi.Application", "ToolkitName");
    // The pointer in name leads into reply, so reply has to stay alive until fromUtf8 has made its
    // copy.
    const auto name = firstBasic<const char*, DBUS_TYPE_STRING>(reply.get());
    if (!name)
        return std::nullopt;
    return QString::fromUtf8(*name);
}

// The bus daemon answers this, not the application, so the process can be found even while the
// application itself hangs.
std::optional<quint32> AtspiBus::processOf(const QByteArray& service)
{
    Message message(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS,
                                                 "GetConnectionUnixProcessID"));
    const char* name = service.constData();
    if (!message || !dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID))
        return std::nullopt;
    const Message reply = call(std::move(message));
    return firstBasic<dbus_uint32_t, DBUS_TYPE_UINT32>(reply.get());
}

std::optional<int> AtspiBus::selectionCount(const Object& text)
{
    const Message reply = call(methodCall(text, textInterface, "GetNSelections"));
    return firstBasic<dbus_int32_t, DBUS_TYPE_INT32>(reply.get());
}

std::optional<AtspiBus::Range> AtspiBus::selection(const Object& text, int index)
{
    const Message reply = callWithInts(text, textInterface, "GetSelection", {index});
    DBusMessageIter iter;
    if (!reply || !dbus_message_iter_init(reply.get(), &iter))
        return std::nullopt;
    // The reply holds start and end as two separate arguments, not as a structure, so the iterator
    // is stepped between the reads. A reply with only one of them gives nothing.
    const auto start = basicAt<dbus_int32_t, DBUS_TYPE_INT32>(&iter);
    if (!start || !dbus_message_iter_next(&iter))
        return std::nullopt;
    const auto end = basicAt<dbus_int32_t, DBUS_TYPE_INT32>(&iter);
    if (!end)
        return std::nullopt;
    return Range{*start, *end};
}

std::optional<int> AtspiBus::caretOffset(const Object& text)
{
    const Message reply = property(text, textInterface, "CaretOffset");
    return firstBasic<dbus_int32_t, DBUS_TYPE_INT32>(reply.get());
}

std::optional<QString> AtspiBus::text(const Object& text, int from, int to)
{
    const Message reply = callWithInts(text, textInterface, "GetText", {from, to});
    const auto characters = firstBasic<const char*, DBUS_TYPE_STRING>(reply.get());
    if (!characters)
        return std::nullopt;
    return QString::fromUtf8(*characters);
}

std::optional<bool> AtspiBus::deleteText(const Object& text, int from, int to)
{
    const Message reply = callWithInts(text, editableTextInterface, "DeleteText", {from, to});
    return booleanAnswer(reply.get());
}

// The length is sent as given and not derived from characters, so its unit is the caller's choice.
// The characters must be valid UTF-8, as D-Bus requires of strings, and the text ends at the first
// zero byte.
std::optional<bool> AtspiBus::insertText(const Object& text, int position, const QByteArray& characters,
                                         int length)
{
    Message message = methodCall(text, editableTextInterface, "InsertText");
    const char* utf8 = characters.constData();
    const dbus_int32_t at = position;
    const dbus_int32_t count = length;
    if (!message
        || !dbus_message_append_args(message.get(), DBUS_TYPE_INT32, &at, DBUS_TYPE_STRING, &utf8, DBUS_TYPE_INT32,
                                     &count, DBUS_TYPE_INVALID))
        return std::nullopt;
    const Message reply = call(std::move(message));
    return booleanAnswer(reply.get());
}
