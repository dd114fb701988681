/*
 * Narrows the outline to vanels of the prompt kind and renders their text for use without a
 * selection. The text is translated before it is parsed, so placeholders are read from the wording
 * that is shown.
 */
#include "OrvalinCore/Models/Vanels/VoicePrompts.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Models/Vanels/VanelOutline.h"

std::vector<Vanel> VoicePrompts::ordered(const std::vector<Vanel>& vanels)
{
    std::vector<Vanel> offered = VanelOutline::shown(vanels);
    std::erase_if(offered, [](const Vanel& vanel) { return vanel.actionType.kind() != VanelKind::prompt; });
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
    if (parsed.error)
        return shown;
    // Only the moment is supplied; the other three context values stay empty.
    return engine.render(parsed.tokens, TemplateContext{std::nullopt, std::nullopt, std::nullopt, now});
}
