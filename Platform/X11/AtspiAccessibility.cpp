#include "Platform/X11/AtspiAccessibility.h"

#include "Platform/FrontApp.h"
#include "Platform/TextSelectionEdit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <vector>

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <atspi/atspi.h>
#include <dbus/dbus.h>
#pragma pop_macro("signals")

namespace {

// The bus launcher may be started by the first question, which takes longer
// than an answer from a running bus.
constexpr std::chrono::seconds busStartBound{2};

// A large application's tree is searched this far at most: each node costs
// round trips, and the focused field sits near the top in practice.
constexpr int searchedNodeBound = 500;
constexpr int searchedDepthBound = 32;
constexpr int searchRoundTripsPerBound = 8;

// A selection longer than this is not read through the bus.
constexpr int selectedTextBound = 1 << 20;

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <typename Object>
using GObjectPtr = std::unique_ptr<Object, GObjectUnref>;
using Element = GObjectPtr<AtspiAccessible>;

// The error slot of one AT-SPI call, freed with it.
class CallError {
public:
    CallError() = default;
    CallError(const CallError&) = delete;
    CallError& operator=(const CallError&) = delete;
    ~CallError()
    {
        if (m_error)
            g_error_free(m_error);
    }
    GError** slot() { return &m_error; }
    explicit operator bool() const { return m_error != nullptr; }

private:
    GError* m_error = nullptr;
};

// The session bus, where the desktop announces its accessibility bus; empty
// when there is none to ask. An empty address would make D-Bus start a
// session bus of its own, which is no one's desktop.
QByteArray sessionBusAddress()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return {};
    return "unix:path=" + (runtime + QStringLiteral("/bus")).toUtf8();
}

bool busLauncherAnswers(const QByteArray& sessionAddress)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* session = dbus_connection_open_private(sessionAddress.constData(), &error);
    bool answered = false;
    if (session && dbus_bus_register(session, &error)) {
        DBusMessage* call =
            dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
        DBusMessage* reply = call ? dbus_connection_send_with_reply_and_block(
                                        session, call, static_cast<int>(busStartBound.count() * 1000), &error)
                                  : nullptr;
        answered = reply != nullptr;
        if (reply)
            dbus_message_unref(reply);
        if (call)
            dbus_message_unref(call);
    }
    if (session) {
        dbus_connection_close(session);
        dbus_connection_unref(session);
    }
    dbus_error_free(&error);
    return answered;
}

// Asks the session bus first, within a bound, so that the AT-SPI library
// (which would wait for D-Bus's default of 25 s) only starts where a bus runs.
bool accessibilityBusAnnounced()
{
    if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return true;
    const QByteArray session = sessionBusAddress();
    return !session.isEmpty() && busLauncherAnswers(session);
}

Element desktop()
{
    Element root{atspi_get_desktop(0)};
    // Cached states and children go stale unless events keep them fresh, and
    // nothing here listens to events: ask the applications every time.
    if (root)
        atspi_accessible_set_cache_mask(root.get(), ATSPI_CACHE_NONE);
    return root;
}

bool startClient(std::chrono::milliseconds callBound)
{
    const int started = atspi_init();
    if (started != 0 && started != 1) { // 1: already started by an earlier call
        atspi_exit();
        return false;
    }
    // No grace for applications that started a moment ago: every call is bounded.
    atspi_set_timeout(static_cast<gint>(callBound.count()), -1);
    const Element root = desktop();
    if (!root)
        return false;
    CallError error;
    const int applications = atspi_accessible_get_child_count(root.get(), error.slot());
    return !error && applications >= 0;
}

// The element's states; nothing, or the states it last gave, when it does not
// answer.
GObjectPtr<AtspiStateSet> statesOf(AtspiAccessible* element)
{
    return GObjectPtr<AtspiStateSet>{atspi_accessible_get_state_set(element)};
}

bool hasState(AtspiAccessible* element, AtspiStateType state)
{
    const GObjectPtr<AtspiStateSet> states = statesOf(element);
    return states && atspi_state_set_contains(states.get(), state);
}

Element applicationOf(qint32 pid)
{
    const Element root = desktop();
    if (!root)
        return nullptr;
    CallError countError;
    const int count = atspi_accessible_get_child_count(root.get(), countError.slot());
    if (countError)
        return nullptr;
    for (int index = 0; index < count; ++index) {
        CallError error;
        Element application{atspi_accessible_get_child_at_index(root.get(), index, error.slot())};
        if (!application || error)
            continue;
        CallError pidError;
        const guint applicationPid = atspi_accessible_get_process_id(application.get(), pidError.slot());
        if (!pidError && applicationPid == static_cast<guint>(pid)) {
            atspi_accessible_set_cache_mask(application.get(), ATSPI_CACHE_NONE);
            return application;
        }
    }
    return nullptr;
}

// What a search of an application found: the focused element, or nothing;
// unanswered when a call went unanswered.
struct Search {
    Element found;
    bool unanswered = false;
};

// Depth first, in reading order. Any unanswered call ends the search: an
// application that hangs would otherwise cost one bound per node.
Search focusedDescendant(AtspiAccessible* root, std::chrono::milliseconds searchBound)
{
    struct Pending {
        Element element;
        int depth;
    };
    std::vector<Pending> pending;
    pending.push_back({Element{static_cast<AtspiAccessible*>(g_object_ref(root))}, 0});
    QElapsedTimer elapsed;
    elapsed.start();
    for (int visited = 0; !pending.empty() && visited < searchedNodeBound; ++visited) {
        if (elapsed.elapsed() > searchBound.count())
            return {nullptr, true};
        Pending next = std::move(pending.back());
        pending.pop_back();
        AtspiAccessible* element = next.element.get();
        const GObjectPtr<AtspiStateSet> states = statesOf(element);
        if (!states)
            return {nullptr, true};
        if (next.depth > 0 && atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED))
            return {std::move(next.element)};
        // Hidden parts hold no focus, and a container that manages its own
        // children may have millions of them.
        if ((next.depth > 1 && !atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING))
            || atspi_state_set_contains(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS)
            || next.depth >= searchedDepthBound)
            continue;
        // The library does not always fill in the error of a call that timed
        // out, but its result then has no meaning either.
        CallError countError;
        const int count = atspi_accessible_get_child_count(element, countError.slot());
        if (countError || count < 0)
            return {nullptr, true};
        const size_t firstChild = pending.size();
        for (int index = 0; index < count; ++index) {
            CallError error;
            Element child{atspi_accessible_get_child_at_index(element, index, error.slot())};
            if (error || !child)
                return {nullptr, true};
            pending.push_back({std::move(child), next.depth + 1});
        }
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
    }
    return {};
}

// Nothing when the element does not answer.
std::optional<std::vector<TextSelectionEdit::Range>> selectionsOf(AtspiText* text)
{
    CallError countError;
    const int count = atspi_text_get_n_selections(text, countError.slot());
    if (countError)
        return std::nullopt;
    std::vector<TextSelectionEdit::Range> ranges;
    for (int index = 0; index < count; ++index) {
        CallError error;
        AtspiRange* range = atspi_text_get_selection(text, index, error.slot());
        if (range && !error)
            ranges.push_back({range->start_offset, range->end_offset});
        g_free(range);
        if (error)
            return std::nullopt;
    }
    return ranges;
}

std::optional<QString> textBetween(AtspiText* text, int from, int to)
{
    CallError error;
    gchar* characters = atspi_text_get_text(text, from, to, error.slot());
    std::optional<QString> result;
    if (characters && !error)
        result = QString::fromUtf8(characters);
    g_free(characters);
    return result;
}

// A field that does not tell its role counts as a password field: nothing is
// written into one on a guess.
bool mayBePasswordField(AtspiAccessible* element)
{
    CallError error;
    const AtspiRole role = atspi_accessible_get_role(element, error.slot());
    return error || role == ATSPI_ROLE_INVALID || role == ATSPI_ROLE_PASSWORD_TEXT;
}

// The length that goes with a text to insert. Qt's bridge takes it in UTF-16
// units and pads or cuts the text to it; other toolkits take the bytes of the
// UTF-8 text, as the interface says.
gint insertionLength(AtspiAccessible* application, const QString& text, const QByteArray& characters)
{
    CallError error;
    gchar* toolkit = atspi_accessible_get_toolkit_name(application, error.slot());
    const bool isQt = toolkit && !error && qstrcmp(toolkit, "Qt") == 0;
    g_free(toolkit);
    return static_cast<gint>(isQt ? text.size() : characters.size());
}

} // namespace

struct AtspiAccessibility::Focus {
    Element application;
    Element element;
};

AtspiAccessibility::AtspiAccessibility(FrontApp& frontApp, std::chrono::milliseconds callBound)
    : m_frontApp(frontApp), m_searchBound(callBound * searchRoundTripsPerBound)
{
}

AtspiAccessibility::~AtspiAccessibility() = default;

std::unique_ptr<AtspiAccessibility> AtspiAccessibility::connect(FrontApp& frontApp,
                                                                std::chrono::milliseconds callBound)
{
    if (!accessibilityBusAnnounced() || !startClient(callBound))
        return nullptr;
    return std::unique_ptr<AtspiAccessibility>(new AtspiAccessibility(frontApp, callBound));
}

AtspiAccessibility::Focus AtspiAccessibility::focus()
{
    const std::optional<RunningApp> front = m_frontApp.current();
    // Our own windows answer on this very thread, which would be waiting.
    if (!front || front->pid <= 0 || front->pid == QCoreApplication::applicationPid())
        return {};
    if (front->pid == m_unansweredPid && m_sinceUnanswered.isValid()
        && m_sinceUnanswered.elapsed() < unansweredPause.count())
        return {};
    Element application = applicationOf(front->pid);
    if (!application)
        return {};
    Search search = focusedDescendant(application.get(), m_searchBound);
    if (search.unanswered) {
        m_unansweredPid = front->pid;
        m_sinceUnanswered.start();
    }
    return {std::move(application), std::move(search.found)};
}

bool AtspiAccessibility::hasFocusedElement()
{
    return focus().element != nullptr;
}

bool AtspiAccessibility::focusedElementIsSecure()
{
    const Focus focused = focus();
    return focused.element && mayBePasswordField(focused.element.get());
}

std::optional<QString> AtspiAccessibility::focusedSelectedText()
{
    const Focus focused = focus();
    if (!focused.element)
        return std::nullopt;
    const GObjectPtr<AtspiText> text{atspi_accessible_get_text_iface(focused.element.get())};
    if (!text)
        return std::nullopt;
    const auto ranges = selectionsOf(text.get());
    if (!ranges)
        return std::nullopt;
    const std::optional<TextSelectionEdit::Range> selection = TextSelectionEdit::firstSelection(*ranges);
    if (!selection)
        return QString();
    if (selection->end - selection->start > selectedTextBound)
        return std::nullopt;
    return textBetween(text.get(), selection->start, selection->end);
}

bool AtspiAccessibility::setFocusedSelectedText(const QString& text)
{
    const Focus focused = focus();
    AtspiAccessible* element = focused.element.get();
    if (!element || mayBePasswordField(element) || !hasState(element, ATSPI_STATE_EDITABLE))
        return false;
    const GObjectPtr<AtspiText> readable{atspi_accessible_get_text_iface(element)};
    const GObjectPtr<AtspiEditableText> editable{atspi_accessible_get_editable_text_iface(element)};
    if (!readable || !editable)
        return false;
    const auto ranges = selectionsOf(readable.get());
    if (!ranges)
        return false;
    CallError caretError;
    const int caret = atspi_text_get_caret_offset(readable.get(), caretError.slot());
    const std::optional<TextSelectionEdit> edit = TextSelectionEdit::plan(*ranges, caretError ? -1 : caret);
    if (!edit)
        return false;
    if (edit->removeTo > edit->removeFrom) {
        CallError error;
        if (!atspi_editable_text_delete_text(editable.get(), edit->removeFrom, edit->removeTo, error.slot())
            || error)
            return false;
    }
    const QByteArray characters = text.toUtf8();
    CallError error;
    return atspi_editable_text_insert_text(editable.get(), edit->insertAt, characters.constData(),
                                           insertionLength(focused.application.get(), text, characters),
                                           error.slot())
        && !error;
}
