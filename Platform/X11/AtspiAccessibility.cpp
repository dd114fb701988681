#include "Platform/X11/AtspiAccessibility.h"

#include "Platform/FrontApp.h"
#include "Platform/TextSelectionEdit.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// The AT-SPI protocol's numbers for the roles asked about.
enum Role : quint32 { roleInvalid = 0, rolePasswordText = 40 };

// A large application's tree is searched this far at most: each node costs
// round trips, and the focused field sits near the top in practice.
constexpr int searchedNodeBound = 500;
constexpr int searchedDepthBound = 32;
constexpr int searchRoundTripsPerBound = 8;

// A selection longer than this is not read through the bus.
constexpr int selectedTextBound = 1 << 20;

// Offsets and lengths of a field in its toolkit's units: Qt's bridge counts
// UTF-16 units, the others count characters (code points).
int unitsOf(const QString& text, bool utf16Offsets)
{
    return static_cast<int>(utf16Offsets ? text.size() : text.toUcs4().size());
}

} // namespace

struct AtspiAccessibility::Focus {
    std::optional<AtspiBus::Object> application;
    std::optional<AtspiBus::Object> element;
};

// What a search of an application found: the focused element, or nothing;
// unanswered when a call went unanswered.
struct AtspiAccessibility::Search {
    std::optional<AtspiBus::Object> found;
    bool unanswered = false;
};

AtspiAccessibility::AtspiAccessibility(std::unique_ptr<AtspiBus> bus, FrontApp& frontApp,
                                       std::chrono::milliseconds callBound)
    : m_bus(std::move(bus)), m_frontApp(frontApp), m_searchBound(callBound * searchRoundTripsPerBound)
{
}

AtspiAccessibility::~AtspiAccessibility() = default;

std::unique_ptr<AtspiAccessibility> AtspiAccessibility::connect(FrontApp& frontApp,
                                                                std::chrono::milliseconds callBound)
{
    std::unique_ptr<AtspiBus> bus = AtspiBus::connect(callBound);
    if (!bus)
        return nullptr;
    return std::unique_ptr<AtspiAccessibility>(new AtspiAccessibility(std::move(bus), frontApp, callBound));
}

std::optional<AtspiBus::Object> AtspiAccessibility::applicationOf(qint32 pid)
{
    const auto applications = m_bus->children(AtspiBus::desktop());
    if (!applications)
        return std::nullopt;
    // The bus itself knows each name's process, so no application is asked.
    for (const AtspiBus::Object& application : *applications) {
        if (m_bus->processOf(application.service) == static_cast<quint32>(pid))
            return application;
    }
    return std::nullopt;
}

// The application's own search answers in one call; walking the tree from
// here takes two calls per element, which in a browser's page adds up to a
// large part of a second.
AtspiAccessibility::Search AtspiAccessibility::focusedDescendant(const AtspiBus::Object& root)
{
    const AtspiBus::Matches matches =
        m_bus->descendantsWithStates(root, AtspiBus::setOf({AtspiBus::focused, AtspiBus::showing}), 2);
    if (matches.unanswered)
        return {std::nullopt, true};
    for (const AtspiBus::Object& element : matches.found.value_or(std::vector<AtspiBus::Object>{})) {
        if (!(element == root))
            return {element};
    }
    return walkToFocusedDescendant(root);
}

// Depth first, in reading order. Any unanswered call ends the search: an
// application that hangs would otherwise cost one bound per node.
AtspiAccessibility::Search AtspiAccessibility::walkToFocusedDescendant(const AtspiBus::Object& root)
{
    struct Pending {
        AtspiBus::Object element;
        int depth;
    };
    std::vector<Pending> pending{{root, 0}};
    QElapsedTimer elapsed;
    elapsed.start();
    for (int visited = 0; !pending.empty() && visited < searchedNodeBound; ++visited) {
        if (elapsed.elapsed() > m_searchBound.count())
            return {std::nullopt, true};
        Pending next = std::move(pending.back());
        pending.pop_back();
        const auto states = m_bus->states(next.element);
        if (!states)
            return {std::nullopt, true};
        if (next.depth > 0 && AtspiBus::has(*states, AtspiBus::focused))
            return {next.element};
        // Hidden parts hold no focus, and a container that manages its own
        // children may have millions of them.
        if ((next.depth > 1 && !AtspiBus::has(*states, AtspiBus::showing))
            || AtspiBus::has(*states, AtspiBus::managesDescendants) || next.depth >= searchedDepthBound)
            continue;
        const auto children = m_bus->children(next.element);
        if (!children)
            return {std::nullopt, true};
        for (auto child = children->rbegin(); child != children->rend(); ++child)
            pending.push_back({*child, next.depth + 1});
    }
    return {};
}

AtspiAccessibility::Focus AtspiAccessibility::focus()
{
    const std::optional<RunningApp> front = m_frontApp.current();
    // Our own windows would answer on this very thread, which is waiting.
    if (!front || front->pid <= 0 || front->pid == QCoreApplication::applicationPid())
        return {};
    if (front->pid == m_unansweredPid && m_sinceUnanswered.isValid()
        && m_sinceUnanswered.elapsed() < unansweredPause.count())
        return {};
    const auto application = applicationOf(front->pid);
    if (!application)
        return {};
    Search search = focusedDescendant(*application);
    if (search.unanswered) {
        m_unansweredPid = front->pid;
        m_sinceUnanswered.start();
    }
    return {application, std::move(search.found)};
}

bool AtspiAccessibility::hasState(const AtspiBus::Object& element, AtspiBus::State state)
{
    const auto states = m_bus->states(element);
    return states && AtspiBus::has(*states, state);
}

// A field that does not tell its role counts as a password field: nothing is
// written into one on a guess.
bool AtspiAccessibility::mayBePasswordField(const AtspiBus::Object& element)
{
    const auto role = m_bus->role(element);
    return !role || *role == roleInvalid || *role == rolePasswordText;
}

// Nothing when the element does not answer.
std::optional<std::vector<AtspiBus::Range>> AtspiAccessibility::selectionsOf(const AtspiBus::Object& text)
{
    const auto count = m_bus->selectionCount(text);
    if (!count)
        return std::nullopt;
    std::vector<AtspiBus::Range> ranges;
    for (int index = 0; index < *count; ++index) {
        const auto range = m_bus->selection(text, index);
        if (!range)
            return std::nullopt;
        ranges.push_back(*range);
    }
    return ranges;
}

bool AtspiAccessibility::hasFocusedElement()
{
    return focus().element.has_value();
}

bool AtspiAccessibility::focusedElementIsSecure()
{
    const Focus focused = focus();
    return focused.element && mayBePasswordField(*focused.element);
}

std::optional<QString> AtspiAccessibility::focusedSelectedText()
{
    const Focus focused = focus();
    if (!focused.element)
        return std::nullopt;
    const auto ranges = selectionsOf(*focused.element);
    if (!ranges)
        return std::nullopt;
    std::vector<TextSelectionEdit::Range> selections;
    for (const AtspiBus::Range& range : *ranges)
        selections.push_back({range.start, range.end});
    const std::optional<TextSelectionEdit::Range> selection = TextSelectionEdit::firstSelection(selections);
    if (!selection)
        return QString();
    if (selection->end - selection->start > selectedTextBound)
        return std::nullopt;
    return m_bus->text(*focused.element, selection->start, selection->end);
}

bool AtspiAccessibility::setFocusedSelectedText(const QString& text)
{
    const Focus focused = focus();
    if (!focused.element || mayBePasswordField(*focused.element)
        || !hasState(*focused.element, AtspiBus::editable))
        return false;
    const AtspiBus::Object& element = *focused.element;
    const auto ranges = selectionsOf(element);
    if (!ranges)
        return false;
    std::vector<TextSelectionEdit::Range> selections;
    for (const AtspiBus::Range& range : *ranges)
        selections.push_back({range.start, range.end});
    const std::optional<TextSelectionEdit> edit =
        TextSelectionEdit::plan(selections, m_bus->caretOffset(element).value_or(-1));
    if (!edit)
        return false;
    const bool utf16Offsets = m_bus->toolkitName(*focused.application) == QStringLiteral("Qt");
    if (edit->removeTo > edit->removeFrom && m_bus->deleteText(element, edit->removeFrom, edit->removeTo) != true)
        return false;
    const int length = unitsOf(text, utf16Offsets);
    const std::optional<QString> before = m_bus->text(element, edit->insertAt, edit->insertAt + length);
    // Qt's bridge pads or cuts the text to the length it is given, in UTF-16
    // units; the others take the bytes of the UTF-8 text, as the interface says.
    const QByteArray characters = text.toUtf8();
    if (m_bus->insertText(element, edit->insertAt, characters,
                          utf16Offsets ? length : static_cast<int>(characters.size()))
        != true)
        return false;
    return showsWritten(element, edit->insertAt, text, utf16Offsets, before);
}

// An application may answer yes to a write it did not carry out; the field's
// text decides. A field that changed but shows the text in its own way (line
// ends of its own, say) took the write: a paste on top would double it.
bool AtspiAccessibility::showsWritten(const AtspiBus::Object& element, int at, const QString& text,
                                      bool utf16Offsets, const std::optional<QString>& before)
{
    const std::optional<QString> after = m_bus->text(element, at, at + unitsOf(text, utf16Offsets));
    if (!after)
        return false;
    if (*after == text)
        return true;
    return !text.isEmpty() && before && *after != *before;
}
