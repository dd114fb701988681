#pragma once

#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Settings/AppAppearance.h"
#include "OrvalinCore/Models/Settings/AppIconChoice.h"
#include "OrvalinCore/Models/Settings/ButtonAnchor.h"
#include "OrvalinCore/Models/Settings/KeyboardLayout.h"
#include "OrvalinCore/Models/Settings/LockCoverage.h"
#include "OrvalinCore/Models/Settings/LockDelay.h"
#include "OrvalinCore/Models/Settings/Presence.h"
#include "OrvalinCore/Models/Settings/SelectionFallback.h"
#include "OrvalinCore/Models/Settings/SummonShortcut.h"
#include "OrvalinCore/Models/Settings/TextSize.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/UsageFlower.h"
#include "OrvalinCore/Models/Usage/UsageLimit.h"
#include "OrvalinCore/Models/Usage/UsageLook.h"
#include "OrvalinCore/Models/Usage/UsageStyle.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

struct SyncedSettings;

// The user's preferences, kept in settings.json. Every key may be missing and
// then takes its default; an unreadable value fails the whole read for the
// older fields and falls back to the default for the newer ones. Sizes are in
// points, durations in seconds.
struct Settings {
    ButtonAnchor buttonAnchor = ButtonAnchor::default_;
    double buttonDiameter = 46.0;
    // 0 to 1.
    double opacity = 0.96;
    double vanelDiameter = 58.0;
    VanelLabels vanelLabels = VanelLabels::iconAndText;
    double animationDuration = 0.16;
    SelectionFallback selectionFallback = SelectionFallback::insertBare;
    bool launchAtLogin = false;
    // Carried and written back; nothing reads it.
    std::optional<QUuid> defaultBoardID;
    bool hasCompletedOnboarding = false;
    // The app lock is on.
    bool requireBiometricsForSettings = false;
    Bloom bloom = Bloom::default_;
    bool clipboardHistoryEnabled = false;
    // The sync route through the user's own sync folder may be used.
    bool iCloudSyncEnabled = true;
    bool alsoCopyWhenInserting = false;
    LockDelay lockAfter = LockDelay::afterFiveMinutes;
    LockCoverage lockCoverage;
    Presence presence;
    AppAppearance appearance = AppAppearance::system;
    AppIconChoice appIcon = AppIconChoice::standard;
    TextSize textSize = TextSize::standard;
    // One of ClipboardHistory::limits when read.
    qint64 clipboardHistoryLimit = 5;
    // Ring slot of the clipboard opener; absent: not placed.
    std::optional<qint64> clipboardVanelSlot;
    // Return is pressed after every inserted prompt.
    bool sendsRightAway = false;
    // Phone keyboard options: carried and written back; nothing here reads them.
    bool showsEnterKey = true;
    KeyboardLayout keyboardLayout = KeyboardLayout::flower;
    std::optional<AIProvider> aiProvider;
    // The older single model choice, for `aiProvider`.
    std::optional<QString> aiModel;
    // Model per provider, keyed by the provider's raw value.
    std::map<QString, QString> aiModels;
    bool buttonLocked = false;
    bool showsPreviewOnHover = true;
    bool hideFlowerInFullScreen = true;
    RingStyle ringStyle;
    // Ctrl+Alt+Space: Alt+Space opens the window menu (or the launcher) on
    // most desktops, which keep it for themselves.
    SummonShortcut summonShortcut = SummonShortcut::controlOptionSpace;
    qint64 schemaVersion = 1;
    // Revision and change time of the synced subset.
    qint64 syncRevision = 0;
    std::optional<QDateTime> syncUpdatedAt;
    // One of AppLanguage::supported(); absent: the system's language.
    std::optional<QString> language;
    // The walkthrough version completed; 0: none.
    qint64 walkthroughVersion = 0;
    bool clickPeeks = false;
    bool keepsFlowerOpen = false;
    bool usageMeterOn = false;
    // Keyed by the service's raw value; a service without one uses its standard flower.
    std::map<QString, UsageFlower> usageFlowers;
    UsageWindow::Span usageMeterSpan = UsageWindow::Span::session;
    bool usageOneFlower = false;
    // The service the app's own flower shows; it gets no tray flower of its own.
    AIService usageMainService = AIService::claude;
    // The usage choices travel with the synced settings.
    bool usageSameEverywhere = false;
    bool usageCountsDown = true;
    UsageStyle usageStyle = UsageStyle::flowers;
    // The usage text last received with the synced settings.
    std::optional<QString> usageSyncCarried;
    // The absolute path of the folder the user's own file-sync tool shares
    // between computers; empty: none chosen. It names a folder of this
    // computer, so it never travels with the synced settings.
    QString syncFolder;

    // A record built in code, as `Settings::withFields({.clipboardHistoryLimit = 25})`:
    // like the reader, it turns a clipboard-history limit that is not allowed
    // into the default one. Setting a field later stores the value as given.
    static Settings withFields(Settings fields);

    // The fifty-one JSON keys, in declaration order.
    static const QStringList& codingKeys();
    // The services whose flowers the usage text carries.
    static const std::vector<AIService>& usageSyncServices();

    // The model to use with a provider.
    QString aiModelFor(AIProvider provider) const;
    UsageFlower usageFlower(AIService service) const;
    UsageLook usageLook() const;
    // Vanels that show their names are at least 96 points wide.
    double ringVanelDiameter() const;

    // The synced subset as one sync record.
    SyncedSettings synced() const;
    // These settings with a received record folded in.
    Settings applying(const SyncedSettings& record) const;
    // The usage choices in compact form.
    QString usageSyncText() const;
    // What the synced record carries as its usage text.
    std::optional<QString> usageForRecord() const;
    // Changes the usage fields the compact text names.
    void applyUsageSyncText(const QString& text);

    // Field by field, canonically equivalent texts being equal.
    bool operator==(const Settings& other) const { return jsonRecord().equal(*this, other); }

    static const JsonRecord<Settings>& jsonRecord();
};
