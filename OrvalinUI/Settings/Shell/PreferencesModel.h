#pragma once

#include "OrvalinCore/AI/AIModelInfo.h"
#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Packs/PackStatus.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"
#include "OrvalinCore/Models/Settings/AppAppearance.h"
#include "OrvalinCore/Models/Settings/AppIconChoice.h"
#include "OrvalinCore/Models/Settings/AppMapping.h"
#include "OrvalinCore/Models/Settings/AppReach.h"
#include "OrvalinCore/Models/Settings/LockCoverage.h"
#include "OrvalinCore/Models/Settings/LockDelay.h"
#include "OrvalinCore/Models/Settings/SelectionFallback.h"
#include "OrvalinCore/Models/Settings/SummonShortcut.h"
#include "OrvalinCore/Models/Settings/TextSize.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/ServiceStatus.h"
#include "OrvalinCore/Models/Usage/UsageFlower.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"
#include "OrvalinUI/OnboardingView/PermissionCopy.h"
#include "OrvalinUI/Windows/ObservableModel.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class AccountModel;
class QWidget;

// The one state object of the settings window. Every page reads its fields,
// binds its controls to them and reports each user action through one of the
// action closures, which the settings window controller sets. The model reads
// no store and calls none of its own closures; its only rule is that choosing
// another tab closes the Lock page and any AI service page.
// No write clamps or converts its value. Main thread only.
class PreferencesModel final : public ObservableModel {
    Q_OBJECT
public:
    // The window's pages, in the tab bar's order.
    enum class Tab { vanels, workflows, packs, apps, clipboard, design, ai, general };

    // The English title, translated.
    static QString title(Tab tab);

    // One AI service's line of usage and status.
    struct UsageRow {
        // The service's raw value.
        QString id;
        QString name;
        ServiceStatus status = ServiceStatus::unknown;
        QString statusWord;
        QString line;

        bool operator==(const UsageRow&) const = default;
    };

    // The AI tab's result line and the page whose action it answers (a
    // service's raw value, none for the tab's main list): it shows on that
    // page alone.
    struct AIStatus {
        std::optional<QString> page;
        QString text;

        bool operator==(const AIStatus&) const = default;
    };

    PreferencesModel(double buttonDiameter, double opacity, SelectionFallback fallback, bool launchAtLogin,
                     std::vector<Vanel> vanels, bool isAccessibilityTrusted, QObject* parent = nullptr);

    // Published fields.
    Tab tab() const { return m_tab; }
    // Closes the Lock page and the AI service page when the tab differs from
    // the one shown.
    void setTab(Tab value);
    // A model of the model's own until the controller hands in the account
    // coordinator's, which must outlive this model.
    AccountModel& account() const { return *m_account; }
    void setAccount(AccountModel& value);
    // Nothing changes it.
    const PermissionCopy& permissionCopy() const { return m_permissionCopy; }
    const std::vector<Board>& boards() const { return m_boards; }
    void setBoards(std::vector<Board> value);
    const std::vector<PackStatus>& packs() const { return m_packs; }
    void setPacks(std::vector<PackStatus> value);
    bool packsAreLoading() const { return m_packsAreLoading; }
    void setPacksAreLoading(bool value);
    const std::optional<QString>& packsError() const { return m_packsError; }
    void setPacksError(std::optional<QString> value);
    const std::vector<AppMapping>& mappings() const { return m_mappings; }
    void setMappings(std::vector<AppMapping> value);
    const std::map<QUuid, std::vector<Vanel>>& appVanels() const { return m_appVanels; }
    void setAppVanels(std::map<QUuid, std::vector<Vanel>> value);
    double buttonDiameter() const { return m_buttonDiameter; }
    void setButtonDiameter(double value);
    double opacity() const { return m_opacity; }
    void setOpacity(double value);
    VanelLabels vanelLabels() const { return m_vanelLabels; }
    void setVanelLabels(VanelLabels value);
    SelectionFallback fallback() const { return m_fallback; }
    void setFallback(SelectionFallback value);
    bool launchAtLogin() const { return m_launchAtLogin; }
    void setLaunchAtLogin(bool value);
    const std::vector<Vanel>& vanels() const { return m_vanels; }
    void setVanels(std::vector<Vanel> value);
    bool isAccessibilityTrusted() const { return m_isAccessibilityTrusted; }
    void setIsAccessibilityTrusted(bool value);
    bool isSandboxed() const { return m_isSandboxed; }
    void setIsSandboxed(bool value);
    const Bloom& bloom() const { return m_bloom; }
    void setBloom(Bloom value);
    bool clipboardHistory() const { return m_clipboardHistory; }
    void setClipboardHistory(bool value);
    const std::optional<qint64>& clipboardVanelSlot() const { return m_clipboardVanelSlot; }
    void setClipboardVanelSlot(std::optional<qint64> value);
    const std::optional<QUuid>& sharedVanelID() const { return m_sharedVanelID; }
    void setSharedVanelID(std::optional<QUuid> value);
    LockDelay lockAfter() const { return m_lockAfter; }
    void setLockAfter(LockDelay value);
    SummonShortcut summonShortcut() const { return m_summonShortcut; }
    void setSummonShortcut(SummonShortcut value);
    const LockCoverage& lockCoverage() const { return m_lockCoverage; }
    void setLockCoverage(LockCoverage value);
    bool menuBarIcon() const { return m_menuBarIcon; }
    void setMenuBarIcon(bool value);
    bool floatingButton() const { return m_floatingButton; }
    void setFloatingButton(bool value);
    const std::optional<QString>& presenceRefusal() const { return m_presenceRefusal; }
    void setPresenceRefusal(std::optional<QString> value);
    bool alsoCopyWhenInserting() const { return m_alsoCopyWhenInserting; }
    void setAlsoCopyWhenInserting(bool value);
    const std::optional<QString>& scrollTarget() const { return m_scrollTarget; }
    void setScrollTarget(std::optional<QString> value);
    const std::optional<AIProvider>& aiProvider() const { return m_aiProvider; }
    void setAiProvider(std::optional<AIProvider> value);
    const QString& aiModel() const { return m_aiModel; }
    void setAiModel(QString value);
    bool aiKeySaved() const { return m_aiKeySaved; }
    void setAiKeySaved(bool value);
    const std::set<QString>& aiKeysSaved() const { return m_aiKeysSaved; }
    void setAiKeysSaved(std::set<QString> value);
    const std::map<QString, std::vector<AIModelInfo>>& aiModelLists() const { return m_aiModelLists; }
    void setAiModelLists(std::map<QString, std::vector<AIModelInfo>> value);
    const std::map<QString, QString>& aiModels() const { return m_aiModels; }
    void setAiModels(std::map<QString, QString> value);
    const std::set<QString>& mcpAdded() const { return m_mcpAdded; }
    void setMcpAdded(std::set<QString> value);
    // The program each AI app's entry starts ("claude", "cursor", "vscode",
    // "codex"), for the entries whose program no longer runs.
    const std::map<QString, QString>& mcpGone() const { return m_mcpGone; }
    void setMcpGone(std::map<QString, QString> value);
    std::optional<QString> mcpGoneProgram(const QString& app) const;
    const std::optional<QString>& aiPage() const { return m_aiPage; }
    // A change of page drops the result line of the page left.
    void setAiPage(std::optional<QString> value);
    const std::optional<AIStatus>& aiStatus() const { return m_aiStatus; }
    void setAiStatus(std::optional<AIStatus> value);
    bool sendsRightAway() const { return m_sendsRightAway; }
    void setSendsRightAway(bool value);
    const QStringList& clipboardItems() const { return m_clipboardItems; }
    void setClipboardItems(QStringList value);
    qint64 clipboardLimit() const { return m_clipboardLimit; }
    // Whether the desktop shows the app other programs' copies only while one
    // of its windows has the keyboard, so that they miss the history.
    bool clipboardSeenOnlyInFront() const { return m_clipboardSeenOnlyInFront; }
    void setClipboardSeenOnlyInFront(bool value);
    void setClipboardLimit(qint64 value);
    AppAppearance appearance() const { return m_appearance; }
    void setAppearance(AppAppearance value);
    AppIconChoice appIcon() const { return m_appIcon; }
    void setAppIcon(AppIconChoice value);
    TextSize textSize() const { return m_textSize; }
    void setTextSize(TextSize value);
    const std::optional<QString>& language() const { return m_language; }
    void setLanguage(std::optional<QString> value);
    bool buttonLocked() const { return m_buttonLocked; }
    void setButtonLocked(bool value);
    bool showsPreviewOnHover() const { return m_showsPreviewOnHover; }
    void setShowsPreviewOnHover(bool value);
    bool hideFlowerInFullScreen() const { return m_hideFlowerInFullScreen; }
    void setHideFlowerInFullScreen(bool value);
    bool clickPeeks() const { return m_clickPeeks; }
    void setClickPeeks(bool value);
    bool keepsFlowerOpen() const { return m_keepsFlowerOpen; }
    void setKeepsFlowerOpen(bool value);
    bool builtInAIReady() const { return m_builtInAIReady; }
    void setBuiltInAIReady(bool value);
    bool usageMeterOn() const { return m_usageMeterOn; }
    void setUsageMeterOn(bool value);
    const std::map<QString, UsageFlower>& usageFlowers() const { return m_usageFlowers; }
    void setUsageFlowers(std::map<QString, UsageFlower> value);
    const std::vector<AIService>& usageFlowerServices() const { return m_usageFlowerServices; }
    void setUsageFlowerServices(std::vector<AIService> value);
    const std::set<QString>& aiSignedIn() const { return m_aiSignedIn; }
    void setAiSignedIn(std::set<QString> value);
    bool lockPageOpen() const { return m_lockPageOpen; }
    void setLockPageOpen(bool value);
    bool usageSameEverywhere() const { return m_usageSameEverywhere; }
    void setUsageSameEverywhere(bool value);
    bool usageCountsDown() const { return m_usageCountsDown; }
    void setUsageCountsDown(bool value);
    const std::map<QString, std::vector<UsageWindow>>& usageWindows() const { return m_usageWindows; }
    void setUsageWindows(std::map<QString, std::vector<UsageWindow>> value);
    const std::map<QString, UsageBloomView::Dot>& usageDots() const { return m_usageDots; }
    void setUsageDots(std::map<QString, UsageBloomView::Dot> value);
    UsageWindow::Span usageMeterSpan() const { return m_usageMeterSpan; }
    void setUsageMeterSpan(UsageWindow::Span value);
    bool usageOneFlower() const { return m_usageOneFlower; }
    void setUsageOneFlower(bool value);
    AIService usageMainService() const { return m_usageMainService; }
    void setUsageMainService(AIService value);
    bool usageMeterAvailable() const { return m_usageMeterAvailable; }
    void setUsageMeterAvailable(bool value);
    const std::vector<UsageRow>& usageRows() const { return m_usageRows; }
    void setUsageRows(std::vector<UsageRow> value);
    const RingStyle& ringStyle() const { return m_ringStyle; }
    void setRingStyle(RingStyle value);
    const std::optional<QString>& packsNotice() const { return m_packsNotice; }
    void setPacksNotice(std::optional<QString> value);
    bool requireBiometrics() const { return m_requireBiometrics; }
    void setRequireBiometrics(bool value);
    const QString& biometryName() const { return m_biometryName; }
    void setBiometryName(QString value);
    bool biometricsAvailable() const { return m_biometricsAvailable; }
    void setBiometricsAvailable(bool value);
    const QString& syncFolder() const { return m_syncFolder; }
    void setSyncFolder(QString value);

    // The service's stored usage flower, else its standard one.
    UsageFlower usageFlower(AIService service) const;

    // Action closures; each does nothing until the controller sets it.
    std::function<void()> onAddApp = [] {};
    std::function<void(const Board&)> onChooseApp = [](const Board&) {};
    std::function<void(const Board&, const QString& name)> onRenameBoard = [](const Board&, const QString&) {};
    std::function<void(const Board&)> onDeleteBoard = [](const Board&) {};
    std::function<void(const Board&, bool)> onSetShowsOnly = [](const Board&, bool) {};
    std::function<void(const Board&, AppReach)> onSetReach = [](const Board&, AppReach) {};
    std::function<void(const Board&)> onAddAppVanel = [](const Board&) {};
    std::function<void()> onExport = [] {};
    std::function<void()> onImport = [] {};
    std::function<void()> onExportMarkdown = [] {};
    std::function<void()> onAddToClaude = [] {};
    std::function<void()> onAddToCursor = [] {};
    std::function<void()> onAddToVSCode = [] {};
    std::function<void()> onCopyCodexCommand = [] {};
    std::function<void()> onCopyMCPSetup = [] {};
    std::function<void(AIProvider)> onOpenKeyPage = [](AIProvider) {};
    std::function<void(const QString& key)> onSaveAIKey = [](const QString&) {};
    std::function<void()> onRemoveAIKey = [] {};
    std::function<void(AIProvider, const QString& key)> onSaveKey = [](AIProvider, const QString&) {};
    std::function<void(AIProvider)> onRemoveKey = [](AIProvider) {};
    std::function<void(AIProvider)> onLoadModels = [](AIProvider) {};
    std::function<void()> onImportMarkdown = [] {};
    std::function<void()> onImportPrompts = [] {};
    std::function<void(const std::optional<QString>& languageCode)> onSetLanguage =
        [](const std::optional<QString>&) {};
    std::function<void(AIService)> onSignInAI = [](AIService) {};
    std::function<void()> onSyncDevices = [] {};
    std::function<void()> onWelcomeGuide = [] {};
    std::function<void(AIService)> onSignOutAI = [](AIService) {};
    std::function<void(const QString& entry)> onCopyClipboardItem = [](const QString&) {};
    std::function<void(const QString& entry)> onRemoveClipboardItem = [](const QString&) {};
    std::function<void()> onClearClipboard = [] {};
    std::function<void()> onChange = [] {};
    std::function<void(const Vanel&)> onToggleVanel = [](const Vanel&) {};
    std::function<void(const Vanel&)> onShareVanel = [](const Vanel&) {};
    std::function<void()> onGrantAccessibility = [] {};
    std::function<void(const PackSummary&)> onSubscribePack = [](const PackSummary&) {};
    std::function<void(const PackSummary&)> onUnsubscribePack = [](const PackSummary&) {};
    std::function<void()> onRefreshPacks = [] {};
    // A change of the content's height, in points.
    std::function<void(double)> onContentHeightDelta = [](double) {};
    std::function<void(const Vanel&)> onEditVanel = [](const Vanel&) {};
    // The vanel ids in their new ring order.
    std::function<void(const std::vector<QUuid>&)> onArrange = [](const std::vector<QUuid>&) {};
    std::function<void()> onAddVanel = [] {};
    std::function<void()> onAddWorkflow = [] {};
    std::function<void()> onWhatsNew = [] {};
    std::function<void()> onVisitWebsite = [] {};
    std::function<void()> onRate = [] {};
    // The view to anchor the share menu at, if any.
    std::function<void(QWidget* anchor)> onShare = [](QWidget*) {};
    std::function<void()> onReportBug = [] {};
    std::function<void()> onFeatureRequest = [] {};
    std::function<void()> onChooseSyncFolder = [] {};

private:
    Tab m_tab = Tab::vanels; // the tab page shown
    AccountModel* m_ownAccount; // the account model made with this one
    AccountModel* m_account; // the account model shown
    PermissionCopy m_permissionCopy = PermissionCopy::accessibility();
    std::vector<Board> m_boards; // every board, for the per-app boards
    std::vector<PackStatus> m_packs; // the pack catalogue rows with their subscriptions
    bool m_packsAreLoading = false; // a pack fetch, subscription or update runs
    std::optional<QString> m_packsError; // message of the last failed pack operation
    std::vector<AppMapping> m_mappings; // which board each app uses
    std::map<QUuid, std::vector<Vanel>> m_appVanels; // the vanels of each board, by board id
    double m_buttonDiameter; // diameter of the floating button in points
    double m_opacity; // opacity of the floating button, 0 to 1
    VanelLabels m_vanelLabels = VanelLabels::iconAndText; // what a vanel shows on the ring
    SelectionFallback m_fallback; // what a vanel does when no selection can be read
    bool m_launchAtLogin; // the app starts at login
    std::vector<Vanel> m_vanels; // the vanels of the default board
    bool m_isAccessibilityTrusted; // the accessibility permission is granted
    bool m_isSandboxed = false; // the app runs in a sandbox
    Bloom m_bloom = Bloom::default_; // the flower's kind and tint
    bool m_clipboardHistory = false; // clipboard history is on
    std::optional<qint64> m_clipboardVanelSlot; // top-level ring slot of the clipboard opener
    std::optional<QUuid> m_sharedVanelID; // the vanel whose share link was just copied
    LockDelay m_lockAfter = LockDelay::afterFiveMinutes; // when the app lock asks again
    SummonShortcut m_summonShortcut = SummonShortcut::controlOptionSpace; // the hot key that opens the flower
    LockCoverage m_lockCoverage; // what the app lock guards
    bool m_menuBarIcon = true; // the tray icon shows
    bool m_floatingButton = true; // the floating button shows
    std::optional<QString> m_presenceRefusal; // why the last way to open the app cannot be turned off
    bool m_alsoCopyWhenInserting = false; // inserted text also goes to the clipboard
    std::optional<QString> m_scrollTarget; // id of a section to scroll to once
    std::optional<AIProvider> m_aiProvider; // provider of the user's own API key
    QString m_aiModel; // model id for that provider
    bool m_aiKeySaved = false; // a key is saved for aiProvider
    std::set<QString> m_aiKeysSaved; // raw values of the providers with a saved key
    std::map<QString, std::vector<AIModelInfo>> m_aiModelLists; // model lists fetched, by provider raw value
    std::map<QString, QString> m_aiModels; // chosen model id, by provider raw value
    std::set<QString> m_mcpAdded; // AI apps the MCP server was added to, and "copied"
    std::map<QString, QString> m_mcpGone; // AI apps whose entry starts a program that no longer runs
    std::optional<QString> m_aiPage; // the service key whose page the AI tab shows
    std::optional<AIStatus> m_aiStatus; // result line of the last action on the AI tab
    bool m_sendsRightAway = false; // Return is pressed after a vanel inserts
    QStringList m_clipboardItems; // the clipboard history, in its order
    qint64 m_clipboardLimit = 5; // how many copies the history keeps
    bool m_clipboardSeenOnlyInFront = false;
    AppAppearance m_appearance = AppAppearance::system; // light, dark or the system's
    AppIconChoice m_appIcon = AppIconChoice::standard; // the app icon
    TextSize m_textSize = TextSize::standard; // the app's text size
    std::optional<QString> m_language; // the chosen app language; absent follows the system
    bool m_buttonLocked = false; // the floating button is locked in place
    bool m_showsPreviewOnHover = true; // resting on a vanel shows its preview
    bool m_hideFlowerInFullScreen = true; // the flower hides while an app is full screen
    bool m_clickPeeks = false; // a click first shows the whole prompt
    bool m_keepsFlowerOpen = false; // the flower stays open after inserting
    bool m_builtInAIReady = false; // the on-device model can be used
    bool m_usageMeterOn = false; // the AI usage meter is on
    std::map<QString, UsageFlower> m_usageFlowers; // each service's usage flower, by service raw value
    std::vector<AIService> m_usageFlowerServices = webServices(); // the services offered with a usage flower
    std::set<QString> m_aiSignedIn; // services with a saved web sign-in
    bool m_lockPageOpen = false; // the Lock page shows in place of the tab page
    bool m_usageSameEverywhere = false; // usage flowers are the same on every device
    bool m_usageCountsDown = true; // usage flowers count down what is left
    std::map<QString, std::vector<UsageWindow>> m_usageWindows; // latest plan-usage windows, by service raw value
    std::map<QString, UsageBloomView::Dot> m_usageDots; // status dot of each service's usage flower
    UsageWindow::Span m_usageMeterSpan = UsageWindow::Span::session; // carried through unchanged
    bool m_usageOneFlower = false; // carried through unchanged
    AIService m_usageMainService = AIService::claude; // the service the app's own flower shows
    bool m_usageMeterAvailable = true; // the usage meter can be offered
    std::vector<UsageRow> m_usageRows; // one usage and status row per service
    RingStyle m_ringStyle; // the ring's fill and label colours
    std::optional<QString> m_packsNotice; // notice line of the Packs tab
    bool m_requireBiometrics = false; // the app lock is on
    QString m_biometryName; // name of the owner check, for the Lock page
    bool m_biometricsAvailable = false; // the computer can check its owner
    QString m_syncFolder; // absolute path of the shared sync folder; empty: none chosen
};

template <>
struct EnumTraits<PreferencesModel::Tab> {
    static constexpr std::array cases{
        std::pair{PreferencesModel::Tab::vanels, "Vanels"},
        std::pair{PreferencesModel::Tab::workflows, "Workflows"},
        std::pair{PreferencesModel::Tab::packs, "Packs"},
        std::pair{PreferencesModel::Tab::apps, "Apps"},
        std::pair{PreferencesModel::Tab::clipboard, "Clipboard"},
        std::pair{PreferencesModel::Tab::design, "Design"},
        std::pair{PreferencesModel::Tab::ai, "AI"},
        std::pair{PreferencesModel::Tab::general, "General"},
    };
};
