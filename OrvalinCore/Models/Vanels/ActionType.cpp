/*
 * Converts action types to and from their stored strings and sorts them into kinds. Reading and
 * writing share one table, so the two directions can't drift apart. A string outside the table
 * travels along in m_unknownRaw.
 */
#include "OrvalinCore/Models/Vanels/ActionType.h"

#include <QHashFunctions>

#include <array>
#include <utility>

namespace {
// The unknown case has no entry, which is what makes rawValue() fall through to the kept string.
constexpr std::array knownActions{
    std::pair{ActionType::insertTemplate, "insert_template"},
    std::pair{ActionType::replaceSelection, "replace_selection"},
    std::pair{ActionType::copyToClipboard, "copy_to_clipboard"},
    std::pair{ActionType::openURL, "open_url"},
    std::pair{ActionType::launchApp, "launch_app"},
    std::pair{ActionType::runShortcut, "run_shortcut"},
    std::pair{ActionType::aiTransform, "ai_transform"},
    std::pair{ActionType::chain, "chain"},
    std::pair{ActionType::group, "group"},
};
} // namespace

ActionType::ActionType(Case value) : m_case(value) {}

ActionType ActionType::fromRawValue(const QString& raw)
{
    for (const auto& [value, text] : knownActions) {
        // The match is exact, including letter case: "Open_URL" becomes unknown and keeps that
        // spelling.
        if (raw == QLatin1String(text))
            return ActionType(value);
    }
    ActionType type(unknown);
    type.m_unknownRaw = raw;
    return type;
}

QString ActionType::rawValue() const
{
    for (const auto& [value, text] : knownActions) {
        if (value == m_case)
            return QString::fromLatin1(text);
    }
    // Empty when the object was built directly from the unknown case, without a string.
    return m_unknownRaw;
}

bool ActionType::isImplementedInV1() const
{
    return m_case == insertTemplate || m_case == replaceSelection || m_case == copyToClipboard;
}

VanelKind ActionType::kind() const
{
    switch (m_case) {
    case insertTemplate:
    case replaceSelection:
    case copyToClipboard:
        return VanelKind::prompt;
    case group:
        return VanelKind::group;
    // Takes in unknown as well, so an unrecognised action counts as a workflow.
    default:
        return VanelKind::workflow;
    }
}

size_t qHash(const ActionType& type, size_t seed)
{
    // Equality is defined by the raw string, and equal values must hash alike, so the hash uses
    // the same string.
    return qHash(type.rawValue(), seed);
}

bool JsonCodec<ActionType>::read(const JsonElement& e, ActionType& out)
{
    const auto text = e.toString();
    // Only a value that yields no text fails; an unrecognised string is still a successful read.
    if (!text)
        return false;
    out = ActionType::fromRawValue(*text);
    return true;
}
