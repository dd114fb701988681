/*
 * Offers the visible vanels whose action is one of three that deliver text, and renders the text
 * of one. The offer follows the outline's rows, so members of a group come right after its place
 * although the group itself is left out.
 */
#include "OrvalinCore/Models/VoicePrompts.h"

#include "OrvalinCore/Models/StarterText.h"
#include "OrvalinCore/Models/VanelOutline.h"

namespace {
bool putsText(const ActionType& action)
{
    // An action not named here is not offered, so a new one that puts text somewhere has to be
    // added.
    return action == ActionType::insertTemplate || action == ActionType::replaceSelection
           || action == ActionType::copyToClipboard;
}
} // namespace

std::vector<Vanel> VoicePrompts::ordered(const std::vector<Vanel>& vanels)
{
    std::vector<Vanel> offered;
    for (const VanelOutline::Row& row : VanelOutline::rows(vanels)) {
        if (row.vanel.isVisible() && !row.vanel.isGroup() && putsText(row.vanel.actionType))
            offered.push_back(row.vanel);
    }
    return offered;
}

bool VoicePrompts::reachable(const QUuid&, const std::vector<Vanel>&)
{
    return true;
}

QString VoicePrompts::text(const Vanel& vanel, const QDateTime& now, const TemplateEngine& engine)
{
    const QString shown = StarterText::templateText(vanel);
    const TemplateEngine::Parsed parsed = TemplateEngine::parse(shown);
    // The text returned here is the translated one where a translation applies, with its
    // placeholders unfilled.
    if (parsed.error)
        return shown;
    return engine.render(parsed.tokens, TemplateContext{std::nullopt, std::nullopt, std::nullopt, now});
}
