#pragma once

#include "OrvalinCore/Models/Packs/PackStatus.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"
#include "OrvalinServices/Packs/PackCatalogue.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Scheduler;
class VanelRepository;

// Keeps the pack catalogue and the user's pack subscriptions current: checks
// once when started and then daily, installs each followed pack's newer
// version, remembers which packs brought new prompts and subscribes on
// request. Every answer is a message for the user, or nothing on success.
// Main thread only.
class PackCoordinator {
public:
    using Answer = std::function<void(std::optional<QString> message)>;

    static constexpr std::chrono::seconds checkInterval{86400};

    PackCoordinator(VanelRepository& repository, std::unique_ptr<PackCatalogue> service, Scheduler& scheduler);
    ~PackCoordinator();
    PackCoordinator(const PackCoordinator&) = delete;
    PackCoordinator& operator=(const PackCoordinator&) = delete;

    // Checks now and every day from now; a second call restarts the days.
    void start();
    // Refreshes the catalogue, then updates the followed packs one after
    // another. A check asked for while one runs answers nothing at once.
    // `force` says the user asked; both kinds do the same.
    void check(bool force, Answer done = {});
    // Installs the pack and follows it.
    void subscribe(const PackSummary& pack, Answer done = {});

    // The catalogue's rows, each with the user's live subscription to it.
    std::vector<PackStatus> rows() const;
    // "New prompts arrived in …" naming the arrived packs; nothing while none.
    std::optional<QString> arrivedNotice() const;

    const std::vector<PackSummary>& catalog() const { return m_catalog; }
    // Names of packs that brought new prompts, each once, in order of arrival.
    const QStringList& arrived() const { return m_arrived; }
    void setArrived(QStringList names) { m_arrived = std::move(names); }
    bool isChecking() const { return m_checking; }

    // After every check that reached the catalogue, and after a subscription.
    std::function<void()> onChanged;

private:
    void scheduleDailyCheck(quint64 timer);
    void updateFrom(std::size_t index, std::vector<PackSubscription> followed,
                    std::optional<QString> message, Answer done);
    std::optional<QString> install(const Pack& pack);
    void finishCheck(std::optional<QString> message, const Answer& done);

    VanelRepository& m_repository;
    std::unique_ptr<PackCatalogue> m_service;
    Scheduler& m_scheduler;
    // Each start() arms a new daily timer; steps of an older one stop there.
    quint64 m_timer = 0;
    bool m_checking = false;
    std::vector<PackSummary> m_catalog;
    QStringList m_arrived;
    std::shared_ptr<PackCoordinator*> m_self;
};
