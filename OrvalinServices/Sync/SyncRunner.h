#pragma once

#include "OrvalinCore/Models/RecoveryCode.h"
#include "OrvalinCore/Sync/SyncConflict.h"
#include "OrvalinCore/Sync/SyncSealing.h"
#include "OrvalinServices/Sync/SyncPath.h"
#include "Platform/CloudKeyValueStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class VanelRepository;

// The one object that syncs the user's records with their other devices: it
// chooses the route, holds the sealer made from the recovery code while sync
// is unlocked, and keeps the conflicts that wait for the user. Main thread only.
class SyncRunner {
public:
    using Progress = std::function<void(int percent)>;

    // `deviceName` names this computer's side of a conflict.
    SyncRunner(VanelRepository& repository, std::shared_ptr<CloudKeyValueStore> cloud, QString deviceName);

    // The route a run would take now: the server while an account is signed in
    // and sync is unlocked (none while it is locked, whatever the folder switch
    // says); else the shared folder when its switch is on and it can be used.
    SyncPath path() const;
    // This build can sync through a shared folder at all.
    bool iCloudIsBuiltIn() const;
    // Why the shared folder cannot be used; nothing when it can.
    std::optional<QString> iCloudProblem() const;

    // Derives the sealer from `code`. Nothing is checked against records: a code
    // that opens none shows at the next run on the server route.
    void unlock(const RecoveryCode& code);
    // Drops the sealer, the code and the waiting conflicts.
    void lock();

    bool isUnlocked() const { return m_box != nullptr; }
    // The sealer of the server route, while unlocked.
    const std::shared_ptr<const SyncSealing>& box() const { return m_box; }
    bool isRunning() const { return m_running; }
    const std::optional<RecoveryCode>& recoveryCode() const { return m_recoveryCode; }
    const QString& thisDevice() const { return m_deviceName; }
    const std::vector<SyncConflict>& pending() const { return m_pending; }
    const Progress& onProgress() const { return m_onProgress; }
    void setOnProgress(Progress progress) { m_onProgress = std::move(progress); }

private:
    VanelRepository& m_repository;
    std::shared_ptr<CloudKeyValueStore> m_cloud;
    std::shared_ptr<const SyncSealing> m_box;
    bool m_running = false;
    Progress m_onProgress;
    std::vector<SyncConflict> m_pending;
    QString m_deviceName;
    std::optional<RecoveryCode> m_recoveryCode;
};
