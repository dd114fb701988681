#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct DBusConnection;
struct DBusMessage;

// A private connection to the accessibility bus that asks the AT-SPI objects of
// other applications directly. Every call waits for its answer at most the
// bound and then gives up; the connection runs no handlers and keeps no cache,
// so a call can neither re-enter itself nor answer from a stale copy. An
// application that hangs or never answers costs the caller one bound.
class AtspiBus {
public:
    // An accessible object: the bus name of its application and its path.
    struct Object {
        QByteArray service;
        QByteArray path;
        bool operator==(const Object&) const = default;
    };
    struct Range {
        int start = 0;
        int end = 0;
    };
    // The protocol's numbers for the states asked about, and a set of states
    // as the protocol sends it: one bit per number.
    enum State { editable = 7, focused = 12, showing = 25, managesDescendants = 31 };
    using States = std::array<quint32, 2>;
    static bool has(const States& states, State state);
    static States setOf(std::initializer_list<State> states);

    // Nothing when the desktop announces no accessibility bus, or it does not
    // take the connection within the bound.
    static std::unique_ptr<AtspiBus> connect(std::chrono::milliseconds callBound);
    ~AtspiBus();
    AtspiBus(const AtspiBus&) = delete;
    AtspiBus& operator=(const AtspiBus&) = delete;

    // The registry's root, whose children are the applications.
    static Object desktop();

    // Each answer is absent when the call went unanswered or failed.
    std::optional<std::vector<Object>> children(const Object& object);
    std::optional<States> states(const Object& object);
    std::optional<quint32> role(const Object& object);
    // Up to `count` descendants of `root` that have every one of `states`, in
    // reading order, as the application finds them itself: one call however
    // large its tree. Nothing found also when the application has no such
    // search (Qt's bridge has none); unanswered only when it did not answer.
    struct Matches {
        std::optional<std::vector<Object>> found;
        bool unanswered = false;
    };
    Matches descendantsWithStates(const Object& root, const States& states, int count);
    std::optional<QString> toolkitName(const Object& application);
    // The process behind a bus name, as the bus itself knows it.
    std::optional<quint32> processOf(const QByteArray& service);

    std::optional<int> selectionCount(const Object& text);
    std::optional<Range> selection(const Object& text, int index);
    std::optional<int> caretOffset(const Object& text);
    std::optional<QString> text(const Object& text, int from, int to);
    std::optional<bool> deleteText(const Object& text, int from, int to);
    std::optional<bool> insertText(const Object& text, int position, const QByteArray& characters, int length);

private:
    struct MessageUnref {
        void operator()(DBusMessage* message) const;
    };
    using Message = std::unique_ptr<DBusMessage, MessageUnref>;

    AtspiBus(DBusConnection* connection, std::chrono::milliseconds callBound);
    // The reply to a call, or nothing when it failed or went unanswered;
    // `unanswered`, when given, tells the two apart.
    Message call(Message message, bool* unanswered = nullptr);
    Message methodCall(const Object& object, const char* interface, const char* method);
    Message callWithInts(const Object& object, const char* interface, const char* method,
                         std::initializer_list<int> arguments);
    Message property(const Object& object, const char* interface, const char* name);

    DBusConnection* m_connection;
    std::chrono::milliseconds m_callBound;
};
