#pragma once

#include "OrvalinAppKit/Flower/VanelRunner.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Storage/StoreFileError.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class Clipboard;
class LinkOpener;
class LockGate;
class LoginItem;
class RecentStore;
class VanelRepository;

// What the tray menu's items do. Switches and choosers store the one setting
// they change and re-apply the settings everywhere; the two switches behind
// the app lock ask the owner before they loosen it; runs go through the app
// lock like every other route. A chooser or run whose item carries a value
// it cannot read does nothing at all.
class StatusMenuActions {
public:
    struct Services {
        VanelRepository& repository;
        RecentStore& recents;
        LockGate& gate;
        LoginItem& loginItem;
        LinkOpener& links;
        Clipboard& clipboard;
        bool sandboxed = false;
    };

    // The app's other parts; an empty one is a part the app does not have,
    // and the menu then leaves its item disabled.
    struct Hooks {
        std::function<void()> reloadPanel;
        std::function<void()> applyDisplayChoices;
        std::function<void()> refreshSettingsWindow;
        std::function<void()> rebuildMenu;
        // A change from the menu did not reach the disk; the text says why.
        std::function<void(const QString& reason)> tellNotSaved;

        std::function<void()> openRing;
        std::function<void()> openMainWindow;
        std::function<void()> openAccount;
        std::function<void()> openUsageSettings;
        // Shows the packs tab and forgets which packs brought new prompts.
        std::function<void()> openNewPrompts;
        std::function<void()> signInToClaude;
        std::function<void()> signOut;
        // A sync pass, and whether the account's sync is unlocked for one.
        std::function<void()> syncNow;
        std::function<bool()> syncIsUnlocked;
        // The steps that set up syncing across devices.
        std::function<void()> syncDevices;
        std::function<void()> openSampleConflict;
        std::function<void()> openOnboarding;
        std::function<void()> openWhatsNew;
        // Asks for the right to type into other apps and watches for it.
        std::function<void()> grantAccessibility;
        std::function<void()> reportBug;
        std::function<void()> requestFeature;
        // Nothing follows the desktop's language; the app starts again in it.
        std::function<void(const std::optional<QString>& code)> setLanguage;
        std::function<void()> quit;
    };

    explicit StatusMenuActions(Services services, VanelRunner runner = {});
    ~StatusMenuActions();
    StatusMenuActions(const StatusMenuActions&) = delete;
    StatusMenuActions& operator=(const StatusMenuActions&) = delete;

    Hooks hooks;

    void toggleSendRightAway();
    void togglePeek();
    void toggleKeepOpen();
    void toggleHideInFullScreen();
    void togglePreviewOnHover();
    void toggleLaunchAtLogin();
    void toggleButtonLock();
    void toggleRequireUnlock();

    void chooseAppearance(const QVariant& value);
    void chooseVanelLabels(const QVariant& value);
    void chooseLanguage(const QVariant& value);
    void chooseTextSize(TextSize size);

    void runRecent(const QVariant& value);
    // Asks the owner, so that the menu names the vanels when it opens next.
    void unlockNames();
    void restoreHiddenVanels();

    void syncNowFromMenu();
    void openStatusPage(const QVariant& value);
    void visitWebsite();
    void rateApp();
    void shareApp();
    // Puts `text` on the clipboard as plain text.
    void copyText(const QString& text);

    // The site's page for this kind of build.
    static QUrl websiteLink(bool sandboxed);

private:
    void reapply(const std::function<void(Settings&)>& change, bool displayChoices = true);
    void guardedSwitch(bool Settings::* field, const QString& loosenReason);
    void rebuildMenu();
    void showHiddenVanels();
    void tellIfNotWritten(const std::optional<StoreFileError>& failure) const;

    Services m_services;
    VanelRunner m_runner;
    std::shared_ptr<StatusMenuActions*> m_self;
};
