/*
 * Gives the widget tests a store, shared defaults and a clock, with helpers that make boards and
 * vanels. A test makes its models, saves them with write and passes store() to the code it checks.
 * That store reaches back into the desk each time something is opened, so a test can change the
 * files or the defaults between two reads. The desk must therefore outlive the stores it gives
 * out.
 */
#pragma once

#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinWidget/WidgetStore.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/FakeSharedDefaults.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <memory>
#include <vector>

// Hands out the desk's one set of shared defaults each time they are opened.
class OpenedDefaults final : public SharedDefaults {
public:
    explicit OpenedDefaults(FakeSharedDefaults& kept) : m_kept(kept) {}
    std::optional<QByteArray> data(const QString& key) const override { return m_kept.data(key); }
    bool setData(const QString& key, const QByteArray& value) override { return m_kept.setData(key, value); }

private:
    // Belongs to the desk. The caller owns and destroys this wrapper, while the values and the
    // record of writes stay for the test to read.
    FakeSharedDefaults& m_kept;
};

struct BoardToStore {
    QString name;
    bool isDefault = false;
    bool deleted = false;
};

// Tests fill this by position, so the order of the fields matters: a name, copyToClipboard, 1 and
// false mean slot 1 and switched off. Swapping the two flags would still compile.
struct WidgetVanelToStore {
    QString name;
    ActionType type = ActionType::insertTemplate;
    qint64 slot = 0;
    bool enabled = true;
    bool deleted = false;
    std::optional<QUuid> group = std::nullopt;
};

// A temporary store, shared defaults that can be made to fail to open, and a
// clock that stands still: everything the widget reads.
struct WidgetDesk {
    TemporaryStore t;
    FakeSharedDefaults defaults;
    // Looked at on each opening, so a change also affects stores given out earlier.
    bool defaultsOpen = true;
    ManualClock clock{QDateTime::fromString(QStringLiteral("2026-03-04T10:20:30Z"), Qt::ISODate)};

    WidgetStore store()
    {
        return WidgetStore{[this] { return t.store; },
                           [this]() -> std::unique_ptr<SharedDefaults> {
                               // Null is how a failure to open is reported to the store.
                               if (!defaultsOpen)
                                   return nullptr;
                               return std::make_unique<OpenedDefaults>(defaults);
                           },
                           clock};
    }

    static Board board(const BoardToStore& wanted)
    {
        Board board;
        board.id = QUuid::createUuid();
        board.name = wanted.name;
        board.iconSystemName = QStringLiteral("square.grid.2x2");
        board.isDefault = wanted.isDefault;
        // Midnight UTC on 1 January 2026, which is before the clock's fixed time.
        board.createdAt = board.updatedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
        if (wanted.deleted)
            board.deletedAt = board.updatedAt;
        return board;
    }

    static Vanel vanel(const Board& board, const WidgetVanelToStore& wanted)
    {
        // The text carries the name, so a copied text tells which vanel it came from: Shorten
        // gives "Text of Shorten".
        Vanel vanel = storedVanel(wanted.name, QStringLiteral("Text of ") + wanted.name, wanted.type);
        vanel.boardID = board.id;
        vanel.slot = wanted.slot;
        vanel.isEnabled = wanted.enabled;
        vanel.groupID = wanted.group;
        // A deleted vanel is still written to the store; it differs by having this date.
        if (wanted.deleted)
            vanel.deletedAt = vanel.updatedAt;
        return vanel;
    }

    // Saves both lists whole, so a vanel left out of the call is gone from the store.
    void write(const std::vector<Board>& boards, const std::vector<Vanel>& vanels) const
    {
        t.store.save(boards, QStringLiteral("boards"));
        t.store.save(vanels, QStringLiteral("vanels"));
    }
};

// Keeps the order of the list, so tests can use it to check sorting too.
inline QStringList namesOf(const std::vector<Vanel>& vanels)
{
    QStringList names;
    for (const Vanel& vanel : vanels)
        names << vanel.name;
    return names;
}
