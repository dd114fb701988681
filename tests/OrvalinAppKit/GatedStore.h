#pragma once

#include "OrvalinAppKit/LockGate.h"
#include "OrvalinCore/Storage/VanelRepository.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/Support/TemporaryStore.h"

#include <QUuid>

#include <optional>

// Adds one vanel to a repository's store, on its default board unless told.
struct StoredVanelSpec {
    QString name;
    ActionType type = ActionType::insertTemplate;
    qint64 slot = 100;
    bool enabled = true;
    std::optional<QUuid> board = std::nullopt;
    std::optional<QUuid> group = std::nullopt;
    bool deleted = false;
};

inline Vanel storeVanel(VanelRepository& repository, const StoredVanelSpec& spec)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = spec.board.value_or(repository.defaultBoard().id);
    vanel.name = spec.name;
    vanel.iconSystemName = QStringLiteral("sparkles");
    vanel.actionType = spec.type;
    vanel.templateText = QStringLiteral("Text of ") + spec.name;
    vanel.slot = spec.slot;
    vanel.isEnabled = spec.enabled;
    vanel.groupID = spec.group;
    vanel.createdAt = vanel.updatedAt = QDateTime::currentDateTimeUtc();
    if (spec.deleted)
        vanel.deletedAt = vanel.updatedAt;
    repository.upsert(vanel, false);
    return vanel;
}

// Turns the app lock on over everything it can cover.
inline void lockEverything(VanelRepository& repository)
{
    Settings settings = repository.settings();
    settings.requireBiometricsForSettings = true;
    settings.lockCoverage = {true, true, true};
    repository.update(settings);
}

// A fresh store with its repository and the app lock over it; the owner
// check waits for the test's answer.
struct GatedStore {
    TemporaryStore t;
    VanelRepository repository{t.store};
    FakeOwnerCheck check;
    LockGate gate{repository, check};
};
