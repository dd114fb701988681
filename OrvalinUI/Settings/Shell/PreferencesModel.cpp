/*
 * Holds the state the settings pages show and passes writes from the setters through publish.
 * Apart from setTab and setAiPage, a setter replaces its own field and touches no other, so the
 * caller has to set fields that belong together. A change of tab runs through setLockPageOpen and
 * setAiPage, and the latter also drops the AI result line. Tab titles go from the enum's raw
 * English text through Qt's translation lookup, which relies on the table here holding the same
 * texts.
 */
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"

#include "OrvalinUI/Account/AccountModel.h"

#include <QCoreApplication>

#include <iterator>
#include <utility>

namespace {
// The tabs' raw values are their English titles; listed here so that lupdate
// offers them for translation.
constexpr const char* settingsTabTitles[][2] = {
    QT_TRANSLATE_NOOP3("PreferencesModel", "Vanels", "Settings tab"),
    QT_TRANSLATE_NOOP3("PreferencesModel", "Workflows", "Settings tab"),
    QT_TRANSLATE_NOOP3("PreferencesModel", "Packs", "Settings tab"),
    QT_TRANSLATE_NOOP3("PreferencesModel", "Apps", "Settings tab"),
    QT_TRANSLATE_NOOP3("PreferencesModel", "Clipboard", "Settings tab"),
    QT_TRANSLATE_NOOP3("PreferencesModel", "Design", "Settings tab"),
    QT_TRANSLATE_NOOP3("PreferencesModel", "AI", "Settings tab"),
    QT_TRANSLATE_NOOP3("PreferencesModel", "General", "Settings tab"),
};
// Only the number of entries is compared, 8 against 8. A title reworded in one list has to be
// reworded in the other too, or its lookup finds no translation and the English text shows.
static_assert(std::size(settingsTabTitles) == EnumTraits<PreferencesModel::Tab>::cases.size(), "a tab without its title");
} // namespace

// The context and the "Settings tab" note have to match the table's entries exactly, as both are
// part of the lookup. Tab::ai, for example, finds the raw value "AI" and returns its translation,
// or "AI" itself when there is none.
QString PreferencesModel::title(Tab tab)
{
    // The raw value is the English title and the translation key.
    for (const auto& [item, raw] : EnumTraits<Tab>::cases) {
        if (item == tab)
            return QCoreApplication::translate("PreferencesModel", raw, "Settings tab");
    }
    // Reached only by a tab that has no entry in the cases; its title is then empty.
    return {};
}

// Members are initialised in the order the header declares them, so m_ownAccount has to stay
// declared before m_account, which copies its pointer. The name of the owner check is translated
// once, here; a later change of language does not alter it until setBiometryName is called.
PreferencesModel::PreferencesModel(double buttonDiameter, double opacity, SelectionFallback fallback,
                                   bool launchAtLogin, std::vector<Vanel> vanels, bool isAccessibilityTrusted,
                                   QObject* parent)
    : ObservableModel(parent)
    , m_ownAccount(new AccountModel(this))
    , m_account(m_ownAccount)
    , m_buttonDiameter(buttonDiameter)
    , m_opacity(opacity)
    , m_fallback(fallback)
    , m_launchAtLogin(launchAtLogin)
    , m_vanels(std::move(vanels))
    , m_isAccessibilityTrusted(isAccessibilityTrusted)
    , m_biometryName(QCoreApplication::translate("PreferencesModel", "your password", "Name of the owner check"))
{
}

// Compares the field before and after the write, so choosing the tab already shown leaves an open
// Lock page or AI page alone. On a real change the tab is written first and the two pages are
// closed after it.
void PreferencesModel::setTab(Tab value)
{
    const Tab previous = m_tab;
    publish(m_tab, value);
    if (m_tab == previous)
        return;
    setLockPageOpen(false);
    // Goes through the setter rather than the field, so the result line of the page left is
    // dropped as well.
    setAiPage(std::nullopt);
}

// Swaps only the pointer: the account model made in the constructor stays in m_ownAccount, and the
// model handed in is not taken over.
void PreferencesModel::setAccount(AccountModel& value)
{
    publish(m_account, &value);
}

// Looked up anew on each call, so the answer follows the latest setUsageFlowers.
UsageFlower PreferencesModel::usageFlower(AIService service) const
{
    return UsageFlower::chosen(service, m_usageFlowers);
}

// The setters take their value by copy and move it on, so a caller can pass a temporary cheaply.
// Lists, sets and maps are replaced whole: to change one entry, copy the current collection, edit
// the copy and set it.
void PreferencesModel::setBoards(std::vector<Board> value) { publish(m_boards, std::move(value)); }
void PreferencesModel::setPacks(std::vector<PackStatus> value) { publish(m_packs, std::move(value)); }
void PreferencesModel::setPacksAreLoading(bool value) { publish(m_packsAreLoading, std::move(value)); }
void PreferencesModel::setPacksError(std::optional<QString> value) { publish(m_packsError, std::move(value)); }
void PreferencesModel::setMappings(std::vector<AppMapping> value) { publish(m_mappings, std::move(value)); }
// Not tied to setBoards: a board taken off that list keeps its entry here until a new map is set.
void PreferencesModel::setAppVanels(std::map<QUuid, std::vector<Vanel>> value) { publish(m_appVanels, std::move(value)); }
void PreferencesModel::setButtonDiameter(double value) { publish(m_buttonDiameter, std::move(value)); }
void PreferencesModel::setOpacity(double value) { publish(m_opacity, std::move(value)); }
void PreferencesModel::setVanelLabels(VanelLabels value) { publish(m_vanelLabels, std::move(value)); }
void PreferencesModel::setFallback(SelectionFallback value) { publish(m_fallback, std::move(value)); }
void PreferencesModel::setLaunchAtLogin(bool value) { publish(m_launchAtLogin, std::move(value)); }
void PreferencesModel::setVanels(std::vector<Vanel> value) { publish(m_vanels, std::move(value)); }
void PreferencesModel::setIsAccessibilityTrusted(bool value) { publish(m_isAccessibilityTrusted, std::move(value)); }
void PreferencesModel::setIsSandboxed(bool value) { publish(m_isSandboxed, std::move(value)); }
void PreferencesModel::setBloom(Bloom value) { publish(m_bloom, std::move(value)); }
void PreferencesModel::setClipboardHistory(bool value) { publish(m_clipboardHistory, std::move(value)); }
void PreferencesModel::setClipboardVanelSlot(std::optional<qint64> value) { publish(m_clipboardVanelSlot, std::move(value)); }
void PreferencesModel::setSharedVanelID(std::optional<QUuid> value) { publish(m_sharedVanelID, std::move(value)); }
void PreferencesModel::setLockAfter(LockDelay value) { publish(m_lockAfter, std::move(value)); }
void PreferencesModel::setSummonShortcut(SummonShortcut value) { publish(m_summonShortcut, std::move(value)); }
void PreferencesModel::setLockCoverage(LockCoverage value) { publish(m_lockCoverage, std::move(value)); }
void PreferencesModel::setMenuBarIcon(bool value) { publish(m_menuBarIcon, std::move(value)); }
void PreferencesModel::setFloatingButton(bool value) { publish(m_floatingButton, std::move(value)); }
void PreferencesModel::setPresenceRefusal(std::optional<QString> value) { publish(m_presenceRefusal, std::move(value)); }
void PreferencesModel::setAlsoCopyWhenInserting(bool value) { publish(m_alsoCopyWhenInserting, std::move(value)); }
// The target stays until the next call, and a change of tab does not clear it, so it can be set
// before or after the tab.
void PreferencesModel::setScrollTarget(std::optional<QString> value) { publish(m_scrollTarget, std::move(value)); }
// A new provider leaves aiModel and aiKeySaved as they were; both describe the provider in use and
// have to be set along with it.
void PreferencesModel::setAiProvider(std::optional<AIProvider> value) { publish(m_aiProvider, std::move(value)); }
void PreferencesModel::setAiModel(QString value) { publish(m_aiModel, std::move(value)); }
void PreferencesModel::setAiKeySaved(bool value) { publish(m_aiKeySaved, std::move(value)); }
void PreferencesModel::setAiKeysSaved(std::set<QString> value) { publish(m_aiKeysSaved, std::move(value)); }
void PreferencesModel::setAiModelLists(std::map<QString, std::vector<AIModelInfo>> value) { publish(m_aiModelLists, std::move(value)); }
void PreferencesModel::setAiModels(std::map<QString, QString> value) { publish(m_aiModels, std::move(value)); }
void PreferencesModel::setMcpAdded(std::set<QString> value) { publish(m_mcpAdded, std::move(value)); }

void PreferencesModel::setMcpGone(std::map<QString, QString> value) { publish(m_mcpGone, std::move(value)); }

// An app without an entry gives no value, while an entry with an empty program gives an empty
// string, so test the optional and not the text. With an entry for "cursor" alone, "cursor"
// returns its program and "codex" returns nothing.
std::optional<QString> PreferencesModel::mcpGoneProgram(const QString& app) const
{
    const auto found = m_mcpGone.find(app);
    // The explicit optional gives both branches a common type; a bare QString and nullopt have
    // none.
    return found != m_mcpGone.end() ? std::optional(found->second) : std::nullopt;
}
void PreferencesModel::setAiPage(std::optional<QString> value)
{
    // Has to come before the publish, which moves the value away and overwrites the page it is
    // compared with. The line is cleared in the field directly, without a publish of its own.
    // Setting the page already open keeps its line.
    if (value != m_aiPage && m_aiStatus)
        m_aiStatus.reset();
    publish(m_aiPage, std::move(value));
}
// When a page and its result are set together, the page goes first; a later change of page would
// drop the line again.
void PreferencesModel::setAiStatus(std::optional<AIStatus> value) { publish(m_aiStatus, std::move(value)); }
void PreferencesModel::setSendsRightAway(bool value) { publish(m_sendsRightAway, std::move(value)); }
void PreferencesModel::setClipboardItems(QStringList value) { publish(m_clipboardItems, std::move(value)); }
// Does not shorten the stored history: lowering the limit from 5 to 3 leaves five entries until
// setClipboardItems brings a shorter list.
void PreferencesModel::setClipboardLimit(qint64 value) { publish(m_clipboardLimit, std::move(value)); }
void PreferencesModel::setClipboardSeenOnlyInFront(bool value) { publish(m_clipboardSeenOnlyInFront, std::move(value)); }
void PreferencesModel::setAppearance(AppAppearance value) { publish(m_appearance, std::move(value)); }
void PreferencesModel::setAppIcon(AppIconChoice value) { publish(m_appIcon, std::move(value)); }
void PreferencesModel::setTextSize(TextSize value) { publish(m_textSize, std::move(value)); }
void PreferencesModel::setLanguage(std::optional<QString> value) { publish(m_language, std::move(value)); }
void PreferencesModel::setButtonLocked(bool value) { publish(m_buttonLocked, std::move(value)); }
void PreferencesModel::setShowsPreviewOnHover(bool value) { publish(m_showsPreviewOnHover, std::move(value)); }
void PreferencesModel::setHideFlowerInFullScreen(bool value) { publish(m_hideFlowerInFullScreen, std::move(value)); }
void PreferencesModel::setClickPeeks(bool value) { publish(m_clickPeeks, std::move(value)); }
void PreferencesModel::setKeepsFlowerOpen(bool value) { publish(m_keepsFlowerOpen, std::move(value)); }
void PreferencesModel::setBuiltInAIReady(bool value) { publish(m_builtInAIReady, std::move(value)); }
void PreferencesModel::setUsageMeterOn(bool value) { publish(m_usageMeterOn, std::move(value)); }
void PreferencesModel::setUsageFlowers(std::map<QString, UsageFlower> value) { publish(m_usageFlowers, std::move(value)); }
void PreferencesModel::setUsageFlowerServices(std::vector<AIService> value) { publish(m_usageFlowerServices, std::move(value)); }
void PreferencesModel::setAiSignedIn(std::set<QString> value) { publish(m_aiSignedIn, std::move(value)); }
// Leaves the tab and the AI page as they are, so closing the Lock page returns to the same place.
void PreferencesModel::setLockPageOpen(bool value) { publish(m_lockPageOpen, std::move(value)); }
void PreferencesModel::setUsageSameEverywhere(bool value) { publish(m_usageSameEverywhere, std::move(value)); }
void PreferencesModel::setUsageCountsDown(bool value) { publish(m_usageCountsDown, std::move(value)); }
void PreferencesModel::setUsageWindows(std::map<QString, std::vector<UsageWindow>> value) { publish(m_usageWindows, std::move(value)); }
void PreferencesModel::setUsageDots(std::map<QString, UsageBloomView::Dot> value) { publish(m_usageDots, std::move(value)); }
void PreferencesModel::setUsageMeterSpan(UsageWindow::Span value) { publish(m_usageMeterSpan, std::move(value)); }
void PreferencesModel::setUsageOneFlower(bool value) { publish(m_usageOneFlower, std::move(value)); }
void PreferencesModel::setUsageMainService(AIService value) { publish(m_usageMainService, std::move(value)); }
void PreferencesModel::setUsageMeterAvailable(bool value) { publish(m_usageMeterAvailable, std::move(value)); }
void PreferencesModel::setUsageRows(std::vector<UsageRow> value) { publish(m_usageRows, std::move(value)); }
void PreferencesModel::setRingStyle(RingStyle value) { publish(m_ringStyle, std::move(value)); }
void PreferencesModel::setPacksNotice(std::optional<QString> value) { publish(m_packsNotice, std::move(value)); }
// Stored whatever biometricsAvailable says; the two fields are independent.
void PreferencesModel::setRequireBiometrics(bool value) { publish(m_requireBiometrics, std::move(value)); }
// Takes the name as it is to be shown, already translated, in place of the one from the
// constructor.
void PreferencesModel::setBiometryName(QString value) { publish(m_biometryName, std::move(value)); }
void PreferencesModel::setBiometricsAvailable(bool value) { publish(m_biometricsAvailable, std::move(value)); }
void PreferencesModel::setSyncFolder(QString value) { publish(m_syncFolder, std::move(value)); }
