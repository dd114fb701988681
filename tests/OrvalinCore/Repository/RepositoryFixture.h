/*
 * Seeds the store before opening the repository on it, then installs the counting hook and moves
 * the clock on, so the count covers just what a test does and those edits get a later time than
 * the opening. Tests edit through operator-> and compare with the on-disk readers, which load the
 * store directly instead of asking the repository.
 */
#pragma once

#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <optional>

// A repository over a temporary store holding the given records (and
// settings), counting
// the change hook's calls.
struct RepositoryFixture {
    TemporaryStore t;
    ManualClock clock;
    std::optional<VanelRepository> repository;
    int hookCalls = 0;

    RepositoryFixture(const std::vector<Board>& boards, const std::vector<Vanel>& vanels,
                      const std::optional<Settings>& settings = std::nullopt)
    {
        StoreFixtures::write(t.store, boards, vanels);
        if (settings)
            t.store.save(*settings, QStringLiteral("settings"));
        repository.emplace(t.store, clock);
        // The lambda holds this, so a fixture must stay where it was built; helpers that hand one
        // out return it as a prvalue, built in place in the caller.
        repository->setOnGlanceStoreChanged([this] { hookCalls += 1; });
        clock.advance(60);
    }
    VanelRepository* operator->() { return &*repository; }
    // A second repository reading what the first wrote.
    VanelRepository reopened() const { return VanelRepository(t.store, clock); }
    std::vector<PackSubscription> subscriptionsOnDisk() const
    {
        return t.store.load<std::vector<PackSubscription>>(QStringLiteral("subscriptions"))
            .value_or(std::vector<PackSubscription>{});
    }
    std::vector<AppMapping> mappingsOnDisk() const
    {
        return t.store.load<std::vector<AppMapping>>(QStringLiteral("app-mappings"))
            .value_or(std::vector<AppMapping>{});
    }
};
