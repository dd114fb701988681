#pragma once

#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Storage/JSONFileStore.h"

#include <QStringList>

#include <vector>

// A store's worth of distinct vanels on the starter board, one per slot, the way
// people write them: names in several languages, and wordings whose first line
// is longer than a list shows.
inline std::vector<Vanel> manyVanels(int count)
{
    static const QStringList names{
        QStringLiteral("Résumé"),       QStringLiteral("Übersetzen"),   QStringLiteral("要約"),
        QStringLiteral("Переписать"),   QStringLiteral("Tighten"),      QStringLiteral("Explain like I'm 5"),
        QStringLiteral("Café crème"),   QStringLiteral("Ελέγξτε"),      QStringLiteral("日本語に翻訳"),
    };
    const QString firstLine = QStringLiteral(
        "Rewrite the following passage so that it reads clearly and calmly, keeping every fact, every "
        "name and the author's voice — señor, naïve, façade — without adding anything new: ");
    std::vector<Vanel> vanels;
    const Board board = DefaultVanels::makeBoard();
    for (int i = 0; i < count; ++i) {
        Vanel vanel;
        vanel.id = QUuid::createUuid();
        vanel.boardID = board.id;
        vanel.name = names[i % names.size()] + u' ' + QString::number(i);
        vanel.iconSystemName = QStringLiteral("sparkles");
        vanel.actionType = ActionType::insertTemplate;
        vanel.templateText = firstLine + QString::number(i) + QStringLiteral("\n\n{{selection}}\n\nKeep it short.");
        vanel.slot = i;
        vanel.createdAt = board.createdAt;
        vanel.updatedAt = board.createdAt;
        vanel.revision = 1;
        vanels.push_back(vanel);
    }
    return vanels;
}

// Fills the store with the starter board and that many vanels on it.
inline void storeManyVanels(const JSONFileStore& store, int count)
{
    store.save(std::vector<Board>{DefaultVanels::makeBoard()}, QStringLiteral("boards"));
    store.save(manyVanels(count), QStringLiteral("vanels"));
}
