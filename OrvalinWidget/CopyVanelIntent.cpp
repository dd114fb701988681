/*
 * Turns a click on a vanel into an insert by the running app or, failing that, a copy to the
 * clipboard. perform() looks the id up in the store at each click and prepares the text before
 * offering the vanel to the app. The copy step runs at once when no hand-over function is set,
 * otherwise only when the answer is that the vanel was not taken.
 */
#include "OrvalinWidget/CopyVanelIntent.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinGlance/Style/GlanceText.h"
#include "OrvalinGlance/VanelList/CopyFlash.h"

namespace {

const QString vanelsFileName = QStringLiteral("vanels");

QString upperID(const QUuid& id)
{
    // QUuid prints lower-case digits, while the stored id is upper case and compared exactly.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

} // namespace

CopyVanelIntent::CopyVanelIntent(QString vanelID)
    : m_vanelID(std::move(vanelID))
{
}

QString CopyVanelIntent::title()
{
    return GlanceText::tr("Copy prompt", "Title of the desktop widget's copy action");
}

QString CopyVanelIntent::copiedText(const Vanel& vanel, const TemplateEngine& engine, const QDateTime& now)
{
    const QString source = StarterText::templateText(vanel);
    const TemplateEngine::Parsed parsed = TemplateEngine::parse(source);
    if (parsed.error)
        return source;
    return engine.render(parsed.tokens, TemplateContext{std::nullopt, std::nullopt, std::nullopt, now});
}

// Deleted and switched-off vanels are still found: the widget may show one
// that the app removed a moment ago.
std::optional<Vanel> CopyVanelIntent::findVanel(const JSONFileStore& store) const
{
    if (!m_vanelID)
        return std::nullopt;
    const auto vanels = store.load<std::vector<Vanel>>(vanelsFileName);
    if (!vanels)
        return std::nullopt;
    for (const Vanel& vanel : *vanels) {
        if (upperID(vanel.id) == *m_vanelID)
            return vanel;
    }
    return std::nullopt;
}

void CopyVanelIntent::perform(const Desktop& desktop) const
{
    const std::optional<Vanel> vanel = findVanel(desktop.store.openStore());
    // An unset or unknown id and a list that does not load all end here, before the app or the
    // clipboard is touched.
    if (!vanel || !vanel->actionType.isImplementedInV1())
        return;
    const QString text = copiedText(*vanel, desktop.engine, desktop.store.clock.now());
    // The banner says "Copied" only when the clipboard holds the text: a run
    // by the app ends with the user's own clipboard back.
    const auto copy = [store = desktop.store, reload = desktop.reloadTimelines, copy = desktop.copy, text,
                       name = StarterText::name(*vanel)] {
        // Recorded before the reload is requested, so that a widget reading again can find the
        // flash.
        if (const auto defaults = store.openDefaults ? store.openDefaults() : nullptr)
            CopyFlash::record(name, *defaults, store.clock);
        if (reload)
            reload();
        if (copy)
            copy(text);
    };
    if (!desktop.insertInRunningApp)
        return copy();
    // The copy step captures its values rather than references, so it still works if the answer
    // comes after perform() has returned.
    desktop.insertInRunningApp(vanel->id, [copy](bool taken) {
        if (!taken)
            copy();
    });
}
