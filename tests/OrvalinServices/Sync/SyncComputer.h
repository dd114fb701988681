#pragma once

#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Sync/SyncRunner.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

#include <memory>

// A recovery code from a text the test knows to be one.
inline RecoveryCode recoveryCode(const char* text)
{
    return *RecoveryCode::fromText(QString::fromLatin1(text));
}

// One computer of the user's: its own store and the runner that syncs it.
struct SyncComputer {
    ManualClock clock;
    TemporaryStore temporary;
    VanelRepository repository{temporary.store, clock};
    SyncRunner runner;

    explicit SyncComputer(std::shared_ptr<CloudKeyValueStore> cloud)
        : runner(repository, std::move(cloud), QStringLiteral("On this computer"), clock)
    {
    }

    // One run, through `transport` when given, waited for.
    SyncRunner::Outcome sync(std::shared_ptr<SyncTransport> transport = nullptr)
    {
        std::optional<SyncRunner::Outcome> outcome;
        runner.run(std::move(transport), [&](SyncRunner::Outcome o) { outcome = std::move(o); });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(SyncRunner::Outcome{});
    }

    // A vanel of the user's own on the default board, saved as the editor saves it.
    Vanel write(const QString& name, const QString& templateText, const QUuid& id = QUuid::createUuid())
    {
        Vanel vanel = repository.vanel(id).value_or(Vanel{});
        vanel.id = id;
        vanel.boardID = repository.defaultBoard().id;
        vanel.name = name;
        vanel.templateText = templateText;
        EXPECT_FALSE(repository.upsert(vanel, true));
        return *repository.vanel(id);
    }

    std::optional<QString> templateOf(const QUuid& id) const
    {
        const auto vanel = repository.vanel(id);
        return vanel ? std::optional(vanel->templateText) : std::nullopt;
    }
};
