#pragma once

#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Sync/SharedUsage.h"
#include "OrvalinCore/Sync/SyncConflict.h"
#include "OrvalinCore/Sync/SyncFailure.h"
#include "OrvalinCore/Sync/SyncSealing.h"
#include "OrvalinCore/Sync/SyncTransport.h"
#include "OrvalinServices/Sync/SyncPath.h"
#include "Platform/CloudKeyValueStore.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class VanelRepository;

// The one object that syncs the user's records with their other devices: it
// chooses the route, holds the sealer made from the recovery code while sync
// is unlocked, runs one sync at a time, and keeps the conflicts that wait for
// the user. Main thread only.
class SyncRunner {
public:
    using Progress = std::function<void(int percent)>;

    // What one run did.
    struct Outcome {
        // Some record of the route was stored here.
        bool changed = false;
        // In pass order: boards, vanels, settings, subscriptions.
        std::vector<SyncConflict> conflicts;
        // For the user; absent when a run was already going, or there is no
        // route and nothing to say why.
        std::optional<QString> status;

        bool operator==(const Outcome&) const = default;
    };
    using Finished = std::function<void(Outcome)>;

    // One side of a conflict as the chooser shows it.
    struct Version {
        QString title;
        QString body;

        bool operator==(const Version&) const = default;
    };
    // Conflict id to the side kept: true keeps this device's.
    using Answers = std::map<QUuid, bool>;
    // Makes the server route's transport for a session token.
    using ServerTransport = std::function<std::shared_ptr<SyncTransport>(const QString& token)>;

    static const QString boardKind;
    static const QString vanelKind;
    static const QString subscriptionKind;

    // `deviceName` names this computer's side of a conflict.
    SyncRunner(VanelRepository& repository, std::shared_ptr<CloudKeyValueStore> cloud, QString deviceName,
               const Clock& clock = Clock::system());
    ~SyncRunner();
    SyncRunner(const SyncRunner&) = delete;
    SyncRunner& operator=(const SyncRunner&) = delete;

    // The route a run would take now: the server while an account is signed in
    // and sync is unlocked (none while it is locked, whatever the folder switch
    // says); else the shared folder when its switch is on and it can be used.
    SyncPath path() const;
    // This build can sync through a shared folder at all.
    bool iCloudIsBuiltIn() const;
    // Why the shared folder cannot be used; nothing when it can.
    std::optional<QString> iCloudProblem() const;

    // Tries `code` on the records already sealed on the server route, before
    // anything is stored or sealed with it. `done` gets nothing when the code
    // opens them, is the one this computer last synced them with, or there is
    // nothing to try it on (no account, no records, one stray record sealed
    // under another code), else why it is refused; it runs once, on the main
    // thread.
    void check(const RecoveryCode& code, std::function<void(std::optional<QString> refusal)> done);
    // Derives the sealer from `code`. A code that opens none of the route's
    // records, should one get this far, locks sync again at the next run before
    // anything is sealed with it.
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
    // Replaces the sync server's HTTP transport, for a server elsewhere.
    void setServerTransport(ServerTransport make) { m_serverTransport = std::move(make); }

    // One sync with the route, or with `transport` when one is given (sealed
    // while unlocked, open otherwise, agreed in the server route's ledger).
    // Never fails: a failure ends as the status line. `done` runs once, on the
    // main thread, possibly before the call returns.
    void run(std::shared_ptr<SyncTransport> transport, Finished done);

    // Sends this computer's usage reading to the other devices, unless it is
    // empty, a run is going, or the same numbers went out less than half an
    // hour before. Fails silently; `done`, when given, runs once it is over.
    void share(const SharedUsage& usage, std::shared_ptr<SyncTransport> transport,
               std::function<void()> done = {});

    // Both sides of a conflict for the chooser; nothing when either cannot be described.
    std::optional<std::pair<Version, Version>> versions(const SyncConflict& conflict) const;
    // Stores the kept side of each answered conflict above both revisions and
    // agrees the route's version, so the next run pushes it; drops every
    // waiting conflict. An answer about a record changed here since it was
    // asked, or one the store refused, is not applied: the next run asks again.
    void resolve(const Answers& answers);
    // Drops the waiting conflicts; a later run meets them again.
    void postpone();

    // A record of the kind, from its sync JSON; nothing for a kind that has no
    // description or bytes that do not read.
    static std::optional<Version> describe(const QByteArray& bytes, const QString& kind);
    // One line about the compact usage-settings text.
    static QString usageSummary(const QString& text);

private:
    struct Route {
        std::shared_ptr<SyncTransport> transport;
        std::shared_ptr<const SyncSealing> sealer;
        bool onICloud = false;
    };
    struct Run;
    // What the route's records say of a code.
    enum class Verdict {
        opens,
        // Records sealed under another code and none that opens.
        refused,
        // Nothing to judge by: no record, or a lone stray.
        untried,
    };

    static Verdict verdict(const SyncSealing& box, const std::vector<SyncEnvelope>& records);
    // The route of a run or a share; nothing, with why, when there is none.
    std::optional<Route> route(std::shared_ptr<SyncTransport> given, std::optional<QString>& why);
    std::shared_ptr<SyncTransport> serverTransport(const QString& token);

    void pulled(const std::shared_ptr<Run>& run, SyncResult<SyncTransport::Pulled> result);
    // Puts the records set aside before in front of the pulled ones, to be
    // tried again; one whose envelope names another record than was set aside
    // stays aside.
    static void retrySetAside(Run& run);
    // False when the route's records refuse the run's code (see `verdict`) and
    // it had not opened any of this route's before: it is the wrong code.
    static bool codeOpens(Run& run);
    void takeSharedUsage(Run& run);
    // The four passes, in this order, each on the ledger the one before left.
    void passBoards(const std::shared_ptr<Run>& run);
    void passVanels(const std::shared_ptr<Run>& run);
    void passSettings(const std::shared_ptr<Run>& run);
    void passSubscriptions(const std::shared_ptr<Run>& run);
    template <class R, class Apply>
    void pass(const std::shared_ptr<Run>& run, const QString& kind, std::function<QString(const R&)> name,
              Apply apply, int percent, std::function<void()> next);
    void finish(const std::shared_ptr<Run>& run);
    // What stays set aside after a run: every record it could not read, unless
    // the route brought that record readable at the same or a later revision;
    // the oldest go first beyond the bound. `fresh` gets those met for the first time.
    static std::vector<SyncSetAside> setAsideAfter(const Run& run, std::vector<SyncSetAside>& fresh);
    // The status of a run that set records aside names those this computer
    // knows and counts the others.
    QString setAsideSentence(const std::vector<SyncSetAside>& records) const;
    // The name of the record as this computer knows it; nothing for one it does not know.
    std::optional<QString> knownName(const SyncSetAside& record) const;
    // Later runs count the records still set aside, so that none is forgotten.
    static QString stillAsideSentence(std::size_t count);
    // Every local record of the kind a pass compares, tombstones included.
    template <class R>
    std::vector<R> localRecords() const;
    // The version of the local record of the kind with that id, now.
    std::optional<QString> currentVersion(const QString& kind, const QUuid& id, const SyncSealing& sealer) const;
    // The tag that tells which code a ledger's records were sealed with.
    static QString keyCheckOf(const SyncSealing& sealer);
    void fail(const std::shared_ptr<Run>& run, const SyncFailure& failure);
    void report(int percent) const;
    // Wraps a continuation so that it does nothing once the runner is gone.
    template <class F>
    auto guarded(F step) const
    {
        return [alive = std::weak_ptr<int>(m_alive), step = std::move(step)](auto&&... arguments) mutable {
            if (alive.lock())
                step(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // The status when a failure brings no sentence of its own.
    static QString unreachableMessage();
    // The account id the server route's ledger belongs to now.
    std::optional<QString> accountID() const;

    // Stores the record of the kind read from `bytes` at `revision`, stamped
    // now; false when the bytes do not read or the store refused it.
    bool store(const QString& kind, const QByteArray& bytes, qint64 revision);

    VanelRepository& m_repository;
    std::shared_ptr<CloudKeyValueStore> m_cloud;
    std::shared_ptr<const SyncSealing> m_box;
    bool m_running = false;
    Progress m_onProgress;
    std::vector<SyncConflict> m_pending;
    QString m_deviceName;
    std::optional<RecoveryCode> m_recoveryCode;
    bool m_pendingOnICloud = false;
    std::optional<SharedUsage> m_lastShared;
    const Clock& m_clock;
    ServerTransport m_serverTransport;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
