#pragma once

#include "OrvalinCore/MCP/MCPAppFiles.h"
#include "OrvalinCore/Models/Packs/PackStatus.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Storage/StoreFileError.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class AIKeyStore;
class AISessionStore;
class LockGate;
class LoginItem;
class OnDeviceModel;
class PermissionsManager;
class PreferencesModel;
class VanelRepository;

// Moves values between the stored settings and the settings window's model:
// the store and the lists the window shows into the model, and the model's
// choices back into the store with their clamps and refusals. Turning a lock
// off asks the owner first while the app lock is due. The settings window
// controller owns one and calls it after every change. Main thread only.
class SettingsCopy {
public:
    struct Services {
        VanelRepository& repository;
        PermissionsManager& permissions;
        LockGate& gate;
        AIKeyStore& keys;
        AISessionStore& sessions;
        LoginItem& loginItem;
        const OnDeviceModel& onDeviceModel;
        MCPAppFiles mcpAppFiles;
        bool isSandboxed;
    };

    SettingsCopy(PreferencesModel& model, Services services);
    ~SettingsCopy();
    SettingsCopy(const SettingsCopy&) = delete;
    SettingsCopy& operator=(const SettingsCopy&) = delete;

    // The pack catalogue's rows; none until a pack coordinator gives them.
    std::function<std::vector<PackStatus>()> packRows = [] { return std::vector<PackStatus>(); };
    // The app's clipboard history, newest first.
    std::function<QStringList()> clipboardItems = [] { return QStringList(); };
    // Called after every store of the settings.
    std::function<void()> onBloomChanged;
    // Called last by every applyToStore, so the running app takes the change up.
    std::function<void()> onSettingsChanged;
    // Called after that when the settings could not be written.
    std::function<void(StoreFileError)> onWriteFailed;

    // Copies the stored settings, the boards, vanels, app mappings, pack rows
    // and clipboard items into the model. The keyring's answers (saved keys,
    // web sign-ins) reach the model later.
    void refreshFromStore();
    // Copies the model's choices into the stored settings.
    void applyToStore();
    // Takes the model's two ways of opening the app, unless that would leave
    // neither: then the model springs back and says why.
    void applyPresence(Settings& settings);
    // Which providers have a saved key (later, from the keyring) and which AI
    // apps list the MCP server (at once).
    void refreshAIKeys();
    // Which web AI services have a saved sign-in; later, from the keyring.
    void refreshSignedIn();

    // The web services whose sign-in is kept.
    static const std::vector<AIService>& signInServices();
    // The model name as stored: spaces and tabs cut from both ends, line
    // breaks kept; nothing when that leaves it empty.
    static std::optional<QString> storedModelName(const QString& typed);
    // The sync folder as stored: empty for none, the cleaned path when it is
    // absolute, else the stored one.
    static QString storedSyncFolder(const QString& chosen, const QString& stored);

private:
    bool turnsALockOff(const Settings& stored) const;
    void askOwnerBeforeTurningALockOff(const Settings& stored);
    void applyLaunchAtLogin();
    // Asks the keyring about each item; once every answer is in, hands the raw
    // values of those it holds to `apply`, unless this copy is gone or a newer
    // pass of the same kind began meanwhile.
    template <class Item>
    void gather(const std::vector<Item>& items, quint64 SettingsCopy::*newestPass,
                const std::function<void(Item, std::function<void(bool)>)>& ask,
                std::function<void(SettingsCopy&, const std::set<QString>&)> apply);

    PreferencesModel& m_model;
    Services m_services;
    // True only while applyToStore runs again after the owner allowed a lock off.
    bool m_ownerConfirmed = false;
    // Only the newest keyring pass of each kind writes the model.
    quint64 m_keysPass = 0;
    quint64 m_signInPass = 0;
    // Keyring answers and owner checks outlive this object; they must not reach it once gone.
    std::shared_ptr<SettingsCopy*> m_self;
};
