#pragma once

#include "OrvalinAppKit/Settings/SettingsPackSide.h"

class PackCoordinator;
class VanelRepository;

// The settings window's view of the pack coordinator; removing a pack goes
// straight to the store. Both outlive it.
class PackCoordinatorSide final : public SettingsPackSide {
public:
    PackCoordinatorSide(PackCoordinator& coordinator, VanelRepository& repository);
    ~PackCoordinatorSide() override;
    PackCoordinatorSide(const PackCoordinatorSide&) = delete;
    PackCoordinatorSide& operator=(const PackCoordinatorSide&) = delete;

    void start() override;
    void check(bool force, Answer done) override;
    std::vector<PackStatus> rows() const override;
    std::optional<QString> arrivedNotice() const override;
    QStringList arrived() const override;
    void subscribe(const PackSummary& pack, Answer done) override;
    std::optional<QString> unsubscribe(const PackSummary& pack) override;

private:
    PackCoordinator& m_coordinator;
    VanelRepository& m_repository;
};
