/*
 * Decides where a sync goes and what seals it. `path()` weighs the account, the lock and the
 * folder; `route()` turns its answer into a transport paired with a sealer, the held box for the
 * server and an `OpenBox` for the shared folder. `unlock()` and `lock()` set and drop that box,
 * and so open or close the server route. `check()` tries a code in a box of its own and leaves the
 * held one alone.
 */
#include "OrvalinServices/Sync/SyncRunner.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "OrvalinServices/Sync/HTTPSyncTransport.h"
#include "OrvalinServices/Sync/KeyValueSyncTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QUrl>

const QString SyncRunner::boardKind = QStringLiteral("board");
const QString SyncRunner::vanelKind = QStringLiteral("vanel");
const QString SyncRunner::subscriptionKind = QStringLiteral("subscription");

SyncRunner::SyncRunner(VanelRepository& repository, std::shared_ptr<CloudKeyValueStore> cloud,
                       QString deviceName, const Clock& clock)
    : m_repository(repository), m_cloud(std::move(cloud)), m_deviceName(std::move(deviceName)), m_clock(clock)
{
}

// Defined here, where `QNetworkAccessManager` is a complete type: the header only declares it, and
// destroying the `unique_ptr` needs the whole class.
SyncRunner::~SyncRunner() = default;

SyncPath SyncRunner::path() const
{
    // An account settles the answer at once: while locked it gives none without a reason, and the
    // folder switch below is not reached.
    if (const auto account = m_repository.account())
        return isUnlocked() ? SyncPath::ours(account->token) : SyncPath::none();
    if (!m_repository.settings().iCloudSyncEnabled)
        return SyncPath::none();
    if (m_cloud->isAvailable())
        return SyncPath::iCloud();
    return SyncPath::none(iCloudProblem());
}

bool SyncRunner::iCloudIsBuiltIn() const
{
    return m_cloud->hasEntitlement();
}

std::optional<QString> SyncRunner::iCloudProblem() const
{
    if (m_cloud->isAvailable())
        return std::nullopt;
    if (!m_cloud->hasEntitlement()) {
        //: Shown to the customer, why sync is off; %1 is the web site's host name, such as orvalin.app
        return QCoreApplication::translate(
                   "SyncRunner", "Install Orvalin from %1 or your software store to carry your prompts "
                                 "through your sync folder.")
            .arg(UnicodeText::isolated(QUrl(SiteLink::base()).host()));
    }
    //: Shown to the customer, why sync is off
    return QCoreApplication::translate(
        "SyncRunner", "Choose your sync folder in Settings to carry your prompts between your computers.");
}

void SyncRunner::check(const RecoveryCode& code, std::function<void(std::optional<QString>)> done)
{
    const auto account = m_repository.account();
    if (!account)
        return done(std::nullopt);
    const auto box = std::make_shared<SyncBox>(code);
    // A code this computer already synced the account's records with needs no
    // answer from the server: it is let in offline too.
    if (m_repository.syncLedger().keyCheck == keyCheckOf(*box))
        return done(std::nullopt);
    // Pulling from 0 asks for the records from the start, for `verdict` to judge the code by. The
    // lambda shares ownership of the box, which must live until the answer comes.
    serverTransport(account->token)->pull(0, guarded([box, done](SyncResult<SyncTransport::Pulled> pulled) {
        if (!pulled.ok()) {
            return done(pulled.error()->description().value_or(unreachableMessage()));
        }
        // Only `refused` turns the code away; `untried` passes like `opens`, so an account without
        // records accepts its first code.
        const bool refused = verdict(*box, pulled.value().records) == Verdict::refused;
        done(refused ? std::optional(message(SyncSealingError::wrongKey)) : std::nullopt);
    }));
}

void SyncRunner::unlock(const RecoveryCode& code)
{
    m_box = std::make_shared<SyncBox>(code);
    m_recoveryCode = code;
}

void SyncRunner::lock()
{
    m_box.reset();
    m_recoveryCode.reset();
    m_pending.clear();
}

std::optional<SyncRunner::Route> SyncRunner::route(std::shared_ptr<SyncTransport> given, std::optional<QString>& why)
{
    if (given) {
        std::shared_ptr<const SyncSealing> sealer = m_box;
        if (!sealer)
            sealer = std::make_shared<OpenBox>();
        return Route{std::move(given), std::move(sealer), false};
    }
    const SyncPath now = path();
    switch (now.route()) {
    case SyncPath::Route::ours:
        // The path is the server only while unlocked; checked again for a share.
        if (!m_box)
            return std::nullopt;
        // The route shares ownership of the box, so a `lock()` in the middle of a run does not
        // destroy the sealer that run holds.
        return Route{serverTransport(now.token()), m_box, false};
    case SyncPath::Route::iCloud:
        return Route{std::make_shared<KeyValueSyncTransport>(m_cloud), std::make_shared<OpenBox>(), true};
    case SyncPath::Route::none:
        why = now.reason();
        return std::nullopt;
    }
    return std::nullopt;
}

std::shared_ptr<SyncTransport> SyncRunner::serverTransport(const QString& token)
{
    if (m_serverTransport)
        return m_serverTransport(token);
    // Made at first need and kept as a member, because the transport holds only a reference to it.
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    // The token is captured by value: this transport keeps sending the one it was made with, and
    // another token needs a new transport.
    return std::make_shared<HTTPSyncTransport>(HTTPSyncTransport::endpoint(), [token] { return token; }, *m_network);
}
