/*
 * Keeps edits to six settings apart from the model until they are saved. reset copies the model's
 * values in, the setters change the copy and emit changed, and save writes all six back before a
 * single onChange call. showing has to run before the copy means anything, since until then it
 * holds the defaults from the class; it fills the copy once, so edits outlast later showings. The
 * open page, a typed key and requests for model lists go to the model directly, outside this
 * cycle.
 */
#include "OrvalinUI/Settings/AI/AITabState.h"

#include "OrvalinCore/AI/AIModels.h"
#include "OrvalinCore/Models/Usage/UsageLimit.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// Just these two characters count as blank; a line break or no-break space counts as content.
bool isSpaceOrTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

AITabState::AITabState(PreferencesModel& model, QObject* parent) : QObject(parent), m_model(model) {}

const std::vector<AIService>& AITabState::services()
{
    // No model is built into a Linux desktop, so the on-device service has no row.
    static const std::vector<AIService> listed{AIService::claude, AIService::chatgpt, AIService::gemini,
                                               AIService::copilot};
    return listed;
}

// No value means the service has no API key to enter, so isSetUp skips its key check.
std::optional<AIProvider> AITabState::provider(AIService service)
{
    switch (service) {
    case AIService::claude: return AIProvider::anthropic;
    case AIService::chatgpt: return AIProvider::openai;
    case AIService::gemini: return AIProvider::gemini;
    case AIService::copilot:
    case AIService::siri: return std::nullopt;
    }
    return std::nullopt;
}

// With usage on, Claude reads "Usage · Ask AI · Claude Desktop" if it reports usage, else it
// starts with "Status". Copilot with usage off gives an empty string.
QString AITabState::parts(AIService service, bool usage)
{
    QStringList shown;
    if (usage)
        shown << (reportsUsage(service) ? QCoreApplication::translate("AITab", "Usage", "AI tab row part") : QCoreApplication::translate("AITab", "Status", "AI tab row part"));
    switch (service) {
    case AIService::claude: shown << QCoreApplication::translate("AITab", "Ask AI", "AI tab row part") << QStringLiteral("Claude Desktop"); break;
    case AIService::chatgpt: shown << QCoreApplication::translate("AITab", "Ask AI", "AI tab row part") << QStringLiteral("Codex"); break;
    case AIService::gemini: shown << QCoreApplication::translate("AITab", "Ask AI", "AI tab row part"); break;
    case AIService::copilot: break;
    case AIService::siri: break;
    }
    return shown.join(QStringLiteral(" \u00B7 "));
}

void AITabState::setMain(AIService value)
{
    m_main = value;
    emit changed();
}

void AITabState::setSame(bool value)
{
    m_same = value;
    emit changed();
}

void AITabState::setDown(bool value)
{
    m_down = value;
    emit changed();
}

UsageFlower AITabState::flower(AIService service) const
{
    return UsageFlower::chosen(service, m_flowers);
}

void AITabState::editFlower(AIService service, const std::function<void(UsageFlower&)>& edit)
{
    UsageFlower edited = flower(service);
    edit(edited);
    // Adds an entry if the service had none, so a single edited field brings the rest of its
    // flower into the copy.
    m_flowers[rawValue(service)] = edited;
    emit changed();
}

double AITabState::percent(AIService service, double sample) const
{
    // The limit comes from the working copy but the readings from the model, so an unsaved change
    // of limit already shows in the percentage.
    const auto& windows = m_model.usageWindows();
    const auto found = windows.find(rawValue(service));
    const std::vector<UsageWindow> none;
    return percentUsed(flower(service).limit, found != windows.end() ? found->second : none).value_or(sample);
}

bool AITabState::isSetUp(AIService service) const
{
    const QString key = rawValue(service);
    if (const auto own = provider(service); own && m_model.aiKeysSaved().count(rawValue(*own)))
        return true;
    // An entry added for the desktop app counts only while its program is still there.
    const QString claudeDesktop = QStringLiteral("claude");
    if (service == AIService::claude && m_model.mcpAdded().count(claudeDesktop) && !m_model.mcpGoneProgram(claudeDesktop))
        return true;
    // A service that reports usage is decided inside this block: it needs a sign-in or at least
    // one usage window, and an empty reading is not enough.
    if (reportsUsage(service)) {
        if (m_model.aiSignedIn().count(key))
            return true;
        const auto read = m_model.usageWindows().find(key);
        return read != m_model.usageWindows().end() && !read->second.empty();
    }
    // Without usage reports, the mark follows the stored meter switch and the unsaved flower
    // together.
    return m_model.usageMeterOn() && flower(service).on;
}

void AITabState::showing()
{
    if (m_loaded)
        return;
    // Set before reset, whose changed signal could lead a listener back here and start a second
    // fill.
    m_loaded = true;
    reset();
}

// Overwrites every unsaved edit but leaves the typed key alone. The signal comes after all six
// values, so no listener sees a half-filled copy.
void AITabState::reset()
{
    m_flowers = m_model.usageFlowers();
    m_main = m_model.usageMainService();
    m_same = m_model.usageSameEverywhere();
    m_down = m_model.usageCountsDown();
    m_askAI = m_model.aiProvider();
    m_models = m_model.aiModels();
    emit changed();
}

void AITabState::save()
{
    m_model.setUsageFlowers(m_flowers);
    m_model.setUsageMainService(m_main);
    m_model.setUsageSameEverywhere(m_same);
    m_model.setUsageCountsDown(m_down);
    m_model.setAiProvider(m_askAI);
    m_model.setAiModels(m_models);
    if (m_model.usageMeterAvailable())
        m_model.setUsageMeterOn(true);
    m_model.onChange();
}

void AITabState::open(AIService service)
{
    m_model.setAiPage(rawValue(service));
}

void AITabState::back()
{
    // Cleared before the page changes, because a new key field starts with this text.
    m_typedKey.clear();
    m_model.setAiPage(std::nullopt);
}

bool AITabState::canSaveKey() const
{
    // An empty field also fails here, as all_of is true for an empty range.
    return !std::all_of(m_typedKey.begin(), m_typedKey.end(), isSpaceOrTab);
}

// The typed key stays until the keyring holds it: a save that fails leaves it
// in the field, beside the reason.
void AITabState::saveKey(AIProvider provider)
{
    m_model.onSaveKey(provider, m_typedKey);
    // The first saved key picks the provider; a later one does not displace a choice already made.
    if (!m_askAI)
        m_askAI = provider;
    emit changed();
}

// Switching a provider off clears the choice only if it was the chosen one, so another provider's
// choice stays.
void AITabState::useForAskAI(AIProvider provider, bool on)
{
    if (on)
        m_askAI = provider;
    else if (m_askAI == provider)
        m_askAI.reset();
    emit changed();
}

// A stored choice wins even if the list does not contain it; the caller has to cope with an id
// that matches no entry.
QString AITabState::chosenModel(AIProvider provider, const std::vector<AIModelInfo>& list) const
{
    if (const auto chosen = m_models.find(rawValue(provider)); chosen != m_models.end())
        return chosen->second;
    if (const std::optional<AIModelInfo> standard = AIModels::defaultModel(provider, list))
        return standard->id;
    return defaultModel(provider);
}

void AITabState::chooseModel(AIProvider provider, const QString& id)
{
    m_models[rawValue(provider)] = id;
    emit changed();
}

void AITabState::askForModels(AIProvider provider)
{
    // insert reports true only for a provider not yet in the set, so repeated rebuilds of one page
    // ask once.
    if (m_modelsAsked.insert(provider).second)
        m_model.onLoadModels(provider);
}

void AITabState::pageShown(const std::optional<QString>& page)
{
    // A rebuild passes the same page and keeps the set; going from the main list to a service page
    // empties it.
    if (page != m_shownPage)
        m_modelsAsked.clear();
    m_shownPage = page;
}
