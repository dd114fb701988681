/*
 * Keeps the pack catalogue fresh and installs newer versions of the packs the user follows. A
 * check fetches the catalogue, walks the subscriptions one fetch at a time, and ends by notifying
 * the listener and answering the caller. A timer repeats the check while start's latest chain is
 * current. Subscribing shares the install step but runs apart from the check. Callbacks go through
 * a shared self pointer, which the destructor clears.
 */
#include "OrvalinServices/Packs/PackCoordinator.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinCore/Support/WhileAlive.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

PackCoordinator::PackCoordinator(VanelRepository& repository, std::unique_ptr<PackCatalogue> service,
                                 Scheduler& scheduler)
    : m_repository(repository)
    , m_service(std::move(service))
    , m_scheduler(scheduler)
    , m_self(std::make_shared<PackCoordinator*>(this))
{
}

// Callbacks still waiting share this pointer, and clearing it is how they learn that the
// coordinator is gone.
PackCoordinator::~PackCoordinator()
{
    *m_self = nullptr;
}

void PackCoordinator::start()
{
    check(false);
    scheduleDailyCheck(++m_timer);
}

void PackCoordinator::scheduleDailyCheck(quint64 timer)
{
    m_scheduler.after(checkInterval, whileAlive(m_self, [timer](PackCoordinator& self) {
        // After a second start m_timer is 2, so a pending step holding 1 ends here without
        // checking or rearming. Otherwise two daily chains would run side by side.
        if (self.m_timer != timer)
            return;
        self.check(false);
        self.scheduleDailyCheck(timer);
    }));
}

void PackCoordinator::check(bool /*force*/, Answer done)
{
    // One walk at a time: a second check would replace m_catalog while the first still looks up
    // its packs there.
    if (m_checking) {
        if (done)
            done(std::nullopt);
        return;
    }
    m_checking = true;
    m_service->catalog(whileAlive(m_self, [done = std::move(done)](PackCoordinator& self,
                                                           PackCatalogue::Result<std::vector<PackSummary>> fetched) {
        // The previous catalogue stays in place and onChanged is not called, so the flag is
        // cleared here instead of in finishCheck.
        if (!fetched.ok()) {
            self.m_checking = false;
            if (done)
                done(self.m_service->message(*fetched.error()));
            return;
        }
        self.m_catalog = std::move(fetched.value());
        // The subscriptions are read once, so a pack followed during this check is not part of its
        // walk.
        self.updateFrom(0, self.m_repository.subscriptions(), std::nullopt, done);
    }));
}

// Packs are fetched one after another: each answer starts the next fetch.
void PackCoordinator::updateFrom(std::size_t index, std::vector<PackSubscription> followed,
                                 std::optional<QString> message, Answer done)
{
    for (; index < followed.size(); ++index) {
        const PackSubscription& subscription = followed[index];
        const auto entry = std::find_if(m_catalog.begin(), m_catalog.end(),
                                        [&](const PackSummary& s) { return s.id == subscription.packID; });
        // A pack gone from the catalogue is passed over, as is one already current: installed 3
        // against 3 or 2 is skipped, against 4 it is fetched.
        if (entry == m_catalog.end() || subscription.installedVersion >= entry->version)
            continue;
        // Copied out because `subscription` refers into `followed`, which moves into the callback.
        const QString packID = subscription.packID;
        const QString name = entry->name;
        m_service->pack(packID, whileAlive(m_self, [index, followed = std::move(followed), message, done, packID,
                                            name](PackCoordinator& self, PackCatalogue::Result<Pack> fetched) mutable {
            std::optional<QString> failure = fetched.ok() ? self.install(fetched.value())
                                                          : self.m_service->message(*fetched.error());
            if (failure) {
                // The check's answer is the pack's failure either way; memory
                // keeps the record for the next write of the file.
                if (self.m_repository.recordPackCheck(packID, failure))
                    Log::event(QStringLiteral("pack_check_not_saved"));
                // A failure does not stop the walk, and a later success does not clear it. If two
                // packs fail, the later one's message is the answer.
                message = failure;
            } else if (!self.m_arrived.contains(name)) {
                self.m_arrived.append(name);
            }
            self.updateFrom(index + 1, std::move(followed), std::move(message), std::move(done));
        }));
        return;
    }
    finishCheck(std::move(message), done);
}

void PackCoordinator::finishCheck(std::optional<QString> message, const Answer& done)
{
    // Runs while m_checking is still set, so a check asked for by the listener is answered at once
    // with nothing. The flag falls before `done`, which may therefore start a new check.
    if (onChanged)
        onChanged();
    m_checking = false;
    if (done)
        done(std::move(message));
}

// The store's own words when the pack could not be written.
std::optional<QString> PackCoordinator::install(const Pack& pack)
{
    // apply reports through this out parameter; left empty, it means the pack was stored.
    VanelRepository::WriteFailure failure;
    m_repository.apply(pack, &failure);
    if (failure)
        return ::message(*failure);
    return std::nullopt;
}

void PackCoordinator::subscribe(const PackSummary& pack, Answer done)
{
    // Neither waits for a running check nor sets m_checking. The pack is not added to m_arrived
    // either, so the notice leaves out what the user just asked for.
    m_service->pack(pack.id, whileAlive(m_self, [done = std::move(done)](PackCoordinator& self,
                                                                 PackCatalogue::Result<Pack> fetched) {
        std::optional<QString> failure = fetched.ok() ? self.install(fetched.value())
                                                      : self.m_service->message(*fetched.error());
        if (!failure && self.onChanged)
            self.onChanged();
        if (done)
            done(std::move(failure));
    }));
}

std::vector<PackStatus> PackCoordinator::rows() const
{
    std::vector<PackStatus> rows;
    rows.reserve(m_catalog.size());
    // Rows follow the catalogue's order, so a followed pack that is missing from it has no row.
    for (const PackSummary& pack : m_catalog)
        rows.push_back(PackStatus{pack, m_repository.subscriptionToPack(pack.id)});
    return rows;
}

std::optional<QString> PackCoordinator::arrivedNotice() const
{
    if (m_arrived.isEmpty())
        return std::nullopt;
    //: %1 is a list of pack names, already joined and translated by the system
    return QCoreApplication::translate("PackCoordinator", "New prompts arrived in %1.")
        .arg(QLocale().createSeparatedList(UnicodeText::isolatedEach(m_arrived)));
}
