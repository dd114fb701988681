/*
 * Builds the records that repository tests start from and reads back what ended up in the store.
 * Boards and vanels begin as default records and get just a few fields replaced, with ids derived
 * from their names, so separate calls can refer to one record by repeating its name.
 * StoredRepository ties this together by saving the records and then opening a repository on them.
 */
#pragma once

#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QUuid>

#include <optional>
#include <vector>

// Small records for repository tests: ids are readable ("v1" -> a fixed uuid).
namespace StoreFixtures {

inline QUuid idOf(const char* name)
{
    // A version 5 uuid is computed from the namespace and the name, so idOf("home") is the same
    // value on each call and in each run, while "A" and "a" give different ids.
    return QUuid::createUuidV5(QUuid(), QString::fromUtf8(name));
}

inline Board board(const char* name, qint64 sortOrder = 0, bool isDefault = false)
{
    Board b = DefaultVanels::makeBoard();
    b.id = idOf(name);
    b.name = QString::fromUtf8(name);
    b.sortOrder = sortOrder;
    b.isDefault = isDefault;
    return b;
}

struct VanelOptions {
    bool isEnabled = true;
    std::optional<QUuid> groupID;
    bool deleted = false;
    bool isGroup = false;
};

inline Vanel vanel(const char* name, const QUuid& boardID, qint64 slot, VanelOptions options = {})
{
    // Fields not set below, such as the template text and the creation time, keep the values of
    // the first default vanel.
    Vanel v = DefaultVanels::make(boardID).front();
    v.id = idOf(name);
    v.name = QString::fromUtf8(name);
    v.slot = slot;
    v.isEnabled = options.isEnabled;
    v.groupID = options.groupID;
    if (options.deleted)
        v.deletedAt = DefaultVanels::seededAt;
    // The action type alone makes it a group; the default template text stays on it.
    if (options.isGroup)
        v.actionType = ActionType::group;
    return v;
}

inline void write(const JSONFileStore& store, const std::vector<Board>& boards,
                  const std::vector<Vanel>& vanels)
{
    store.save(boards, QStringLiteral("boards"));
    store.save(vanels, QStringLiteral("vanels"));
}

inline std::vector<Vanel> vanelsOnDisk(const JSONFileStore& store)
{
    return store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value_or(std::vector<Vanel>{});
}

inline std::vector<Board> boardsOnDisk(const JSONFileStore& store)
{
    return store.load<std::vector<Board>>(QStringLiteral("boards")).value_or(std::vector<Board>{});
}

inline std::vector<QString> namesOf(const std::vector<Vanel>& vanels)
{
    std::vector<QString> names;
    for (const Vanel& v : vanels)
        names.push_back(v.name);
    return names;
}

inline std::vector<QString> names(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* n : list)
        out.push_back(QString::fromUtf8(n));
    return out;
}

// A repository opened over a temporary store holding these boards and vanels.
struct StoredRepository {
    TemporaryStore t;
    ManualClock clock;
    // Optional so that its construction can wait until the constructor has written the store.
    std::optional<VanelRepository> repository;

    StoredRepository(const std::vector<Board>& boards, const std::vector<Vanel>& vanels)
    {
        write(t.store, boards, vanels);
        repository.emplace(t.store, clock);
    }
    VanelRepository* operator->() { return &*repository; }
};

} // namespace StoreFixtures
