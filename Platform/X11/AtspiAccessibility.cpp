#include "Platform/X11/AtspiAccessibility.h"

#include "Platform/FrontApp.h"
#include "Platform/TextSelectionEdit.h"

#pragma push_macro("signals")
#undef signals
#include <atspi/atspi.h>
#pragma pop_macro("signals")

namespace {

// A large application's tree is searched this far at most: each node costs
// round trips, and the focused field sits near the top in practice.
constexpr int searchedNodeBound = 2000;
constexpr int searchedDepthBound = 64;

// Runs an AT-SPI call and tells whether it failed, freeing its error.
struct CallError {
    GError* error = nullptr;
    ~CallError()
    {
        if (error)
            g_error_free(error);
    }
    GError** operator&() { return &error; }
    explicit operator bool() const { return error != nullptr; }
};

template <typename Object>
struct GObjectRef {
    Object* object;
    ~GObjectRef()
    {
        if (object)
            g_object_unref(object);
    }
    Object* get() const { return object; }
    explicit operator bool() const { return object != nullptr; }
};

bool hasState(AtspiAccessible* element, AtspiStateType state)
{
    GObjectRef<AtspiStateSet> states{atspi_accessible_get_state_set(element)};
    return states && atspi_state_set_contains(states.get(), state);
}

std::vector<TextSelectionEdit::Range> selections(AtspiText* text)
{
    std::vector<TextSelectionEdit::Range> ranges;
    CallError countError;
    const int count = atspi_text_get_n_selections(text, &countError);
    if (countError)
        return ranges;
    for (int index = 0; index < count; ++index) {
        CallError error;
        AtspiRange* range = atspi_text_get_selection(text, index, &error);
        if (!range)
            continue;
        if (!error)
            ranges.push_back({range->start_offset, range->end_offset});
        g_free(range);
    }
    return ranges;
}

std::optional<QString> textBetween(AtspiText* text, int from, int to)
{
    CallError error;
    gchar* characters = atspi_text_get_text(text, from, to, &error);
    if (error || !characters) {
        g_free(characters);
        return std::nullopt;
    }
    QString result = QString::fromUtf8(characters);
    g_free(characters);
    return result;
}

} // namespace

void AtspiAccessibility::Unref::operator()(_AtspiAccessible* object) const
{
    g_object_unref(object);
}

AtspiAccessibility::AtspiAccessibility(FrontApp& frontApp) : m_frontApp(frontApp) {}

std::unique_ptr<AtspiAccessibility> AtspiAccessibility::connect(FrontApp& frontApp, std::chrono::milliseconds callBound)
{
    // Without a session bus nor a bus address there is nothing to ask, and
    // libatspi would only log its failure.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        return nullptr;
    const int initResult = atspi_init();
    if (initResult != 0 && initResult != 1) // 1: already set up by an earlier call
        return nullptr;
    const int bound = static_cast<int>(callBound.count());
    atspi_set_timeout(bound, bound);
    // The registry answers for the whole bus: without it nothing else would.
    Element desktop{atspi_get_desktop(0)};
    if (!desktop)
        return nullptr;
    CallError error;
    atspi_accessible_get_child_count(desktop.get(), &error);
    if (error)
        return nullptr;
    return std::unique_ptr<AtspiAccessibility>(new AtspiAccessibility(frontApp));
}

AtspiAccessibility::Element AtspiAccessibility::frontApplication()
{
    const std::optional<RunningApp> front = m_frontApp.current();
    if (!front || front->pid <= 0)
        return nullptr;
    Element desktop{atspi_get_desktop(0)};
    if (!desktop)
        return nullptr;
    CallError countError;
    const int count = atspi_accessible_get_child_count(desktop.get(), &countError);
    if (countError)
        return nullptr;
    for (int index = 0; index < count; ++index) {
        CallError error;
        Element application{atspi_accessible_get_child_at_index(desktop.get(), index, &error)};
        if (!application || error)
            continue;
        CallError pidError;
        const guint pid = atspi_accessible_get_process_id(application.get(), &pidError);
        if (!pidError && pid == static_cast<guint>(front->pid))
            return application;
    }
    return nullptr;
}

AtspiAccessibility::Element AtspiAccessibility::focusedDescendant(_AtspiAccessible* root)
{
    struct Pending {
        Element element;
        int depth;
    };
    std::vector<Pending> pending;
    pending.push_back({Element{static_cast<AtspiAccessible*>(g_object_ref(root))}, 0});
    int visited = 0;
    while (!pending.empty() && visited < searchedNodeBound) {
        Pending next = std::move(pending.back());
        pending.pop_back();
        ++visited;
        AtspiAccessible* element = next.element.get();
        if (next.depth > 0 && hasState(element, ATSPI_STATE_FOCUSED))
            return std::move(next.element);
        // Hidden parts hold no focus, and a container that manages its own
        // children may have millions of them.
        if (next.depth > 1 && !hasState(element, ATSPI_STATE_SHOWING))
            continue;
        if (hasState(element, ATSPI_STATE_MANAGES_DESCENDANTS) || next.depth >= searchedDepthBound)
            continue;
        CallError countError;
        const int count = atspi_accessible_get_child_count(element, &countError);
        if (countError)
            continue;
        // Last child pushed first, so the search goes in reading order.
        for (int index = count - 1; index >= 0; --index) {
            CallError error;
            Element child{atspi_accessible_get_child_at_index(element, index, &error)};
            if (child && !error)
                pending.push_back({std::move(child), next.depth + 1});
        }
    }
    return nullptr;
}

AtspiAccessibility::Element AtspiAccessibility::focusedElement()
{
    Element application = frontApplication();
    if (!application)
        return nullptr;
    return focusedDescendant(application.get());
}

bool AtspiAccessibility::hasFocusedElement()
{
    return focusedElement() != nullptr;
}

bool AtspiAccessibility::focusedElementIsSecure()
{
    Element element = focusedElement();
    if (!element)
        return false;
    CallError error;
    return atspi_accessible_get_role(element.get(), &error) == ATSPI_ROLE_PASSWORD_TEXT && !error;
}

std::optional<QString> AtspiAccessibility::focusedSelectedText()
{
    Element element = focusedElement();
    if (!element)
        return std::nullopt;
    GObjectRef<AtspiText> text{atspi_accessible_get_text_iface(element.get())};
    if (!text)
        return std::nullopt;
    for (const TextSelectionEdit::Range& range : selections(text.get())) {
        const int from = std::min(range.start, range.end);
        const int to = std::max(range.start, range.end);
        if (to > from)
            return textBetween(text.get(), from, to);
    }
    return QString();
}

bool AtspiAccessibility::setFocusedSelectedText(const QString& text)
{
    Element element = focusedElement();
    if (!element)
        return false;
    CallError roleError;
    if (atspi_accessible_get_role(element.get(), &roleError) == ATSPI_ROLE_PASSWORD_TEXT || roleError)
        return false;
    if (!hasState(element.get(), ATSPI_STATE_EDITABLE))
        return false;
    GObjectRef<AtspiText> readable{atspi_accessible_get_text_iface(element.get())};
    GObjectRef<AtspiEditableText> editable{atspi_accessible_get_editable_text_iface(element.get())};
    if (!readable || !editable)
        return false;
    CallError caretError;
    const int caret = atspi_text_get_caret_offset(readable.get(), &caretError);
    const std::optional<TextSelectionEdit> edit =
        TextSelectionEdit::plan(selections(readable.get()), caretError ? -1 : caret);
    if (!edit)
        return false;
    if (edit->removeTo > edit->removeFrom) {
        CallError error;
        if (!atspi_editable_text_delete_text(editable.get(), edit->removeFrom, edit->removeTo, &error) || error)
            return false;
    }
    const QByteArray characters = text.toUtf8();
    CallError error;
    return atspi_editable_text_insert_text(editable.get(), edit->insertAt, characters.constData(),
                                           static_cast<gint>(characters.size()), &error)
        && !error;
}
