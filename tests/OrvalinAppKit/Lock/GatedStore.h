#pragma once

#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/Support/TemporaryStore.h"

#include <QUuid>

#include <optional>

// Adds one vanel to a repository's store, on its default board unless told.
struct VanelToStore {
    QString name;
    ActionType type = ActionType::insertTemplate;
    qint64 slot = 100;
    bool enabled = true;
    std::optional<QUuid> board = std::nullopt;
    std::optional<QUuid> group = std::nullopt;
    bool deleted = false;
};

inline Vanel storeVanel(VanelRepository& repository, const VanelToStore& wanted)
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = wanted.board.value_or(repository.defaultBoard().id);
    vanel.name = wanted.name;
    vanel.iconSystemName = QStringLiteral("sparkles");
    vanel.actionType = wanted.type;
    vanel.templateText = QStringLiteral("Text of ") + wanted.name;
    vanel.slot = wanted.slot;
    vanel.isEnabled = wanted.enabled;
    vanel.groupID = wanted.group;
    vanel.createdAt = vanel.updatedAt = QDateTime::currentDateTimeUtc();
    if (wanted.deleted)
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
