#include "OrvalinCore/Models/Vanels/DefaultVanels.h"

#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Support/JsonCodec.h"

#include <QCoreApplication>

namespace {
const std::array<DefaultVanels::Starter, 5> starterTable{{
    {"42977694-ED98-45E5-8751-F31F0FF99D90",
     //: Name of a starter vanel, shown on the ring and in the lists
     QT_TRANSLATE_NOOP("Localized", "Research"), "magnifyingglass",
     //: Prompt of the starter vanel; keep {{selection}} exactly as it is
     QT_TRANSLATE_NOOP("Localized", "Research the following thoroughly. Identify important facts, context, evidence, "
         "contradictions, risks, and anything else necessary to understand it properly." "\n\n{{selection}}")},
    {"18253094-F06A-4A0A-8137-E0BCCE91C783",
     //: Name of a starter vanel, shown on the ring and in the lists
     QT_TRANSLATE_NOOP("Localized", "Rewrite"), "pencil.line",
     //: Prompt of the starter vanel; keep {{selection}} exactly as it is
     QT_TRANSLATE_NOOP("Localized", "Rewrite the following to improve clarity, structure and "
                              "readability while preserving the intended meaning." "\n\n{{selection}}")},
    {"017F29EB-6EF0-4094-8FD1-03B91B916F82",
     //: Name of a starter vanel, shown on the ring and in the lists
     QT_TRANSLATE_NOOP("Localized", "Shorten"), "arrow.down.right.and.arrow.up.left",
     //: Prompt of the starter vanel; keep {{selection}} exactly as it is
     QT_TRANSLATE_NOOP("Localized", "Make the following significantly more concise without removing important information." "\n\n{{selection}}")},
    {"40A52861-73DA-4CDA-BE41-EFC4EE8A24B0",
     //: Name of a starter vanel, shown on the ring and in the lists
     QT_TRANSLATE_NOOP("Localized", "Explain"), "lightbulb",
     //: Prompt of the starter vanel; keep {{selection}} exactly as it is
     QT_TRANSLATE_NOOP("Localized", "Explain the following clearly and simply. Assume I am "
                              "intelligent but unfamiliar with the subject." "\n\n{{selection}}")},
    {"3018CEEB-C2A0-4AC7-8793-A028FB419C5E",
     //: Name of a starter vanel, shown on the ring and in the lists
     QT_TRANSLATE_NOOP("Localized", "Summarize"), "text.alignleft",
     //: Prompt of the starter vanel; keep {{selection}} exactly as it is
     QT_TRANSLATE_NOOP("Localized", "Summarize the following. Preserve the most important facts, "
                              "conclusions and actionable information." "\n\n{{selection}}")},
}};
} // namespace

const QUuid DefaultVanels::boardID =
    QUuid::fromString(QStringLiteral("2FA37340-4F2C-4F2C-B9CE-0F97732589DE"));
const QString DefaultVanels::boardName = QStringLiteral("General");
const QString DefaultVanels::boardIcon = QStringLiteral("circle.grid.cross");
const QDateTime DefaultVanels::seededAt = IsoDate::fromSecondsSinceEpoch(1767225600);

const std::array<DefaultVanels::Starter, 5>& DefaultVanels::starters()
{
    return starterTable;
}

std::vector<Vanel> DefaultVanels::make(const QUuid& board)
{
    std::vector<Vanel> vanels;
    qint64 slot = 0;
    for (const Starter& starter : starterTable) {
        Vanel vanel;
        vanel.id = QUuid::fromString(QLatin1String(starter.id));
        vanel.boardID = board;
        vanel.name = QString::fromUtf8(starter.name);
        vanel.iconSystemName = QString::fromUtf8(starter.icon);
        vanel.actionType = ActionType::insertTemplate;
        vanel.templateText = QString::fromUtf8(starter.templateText);
        vanel.slot = slot++;
        vanel.isEnabled = true;
        vanel.createdAt = seededAt;
        vanel.updatedAt = seededAt;
        vanel.revision = 0;
        vanels.push_back(std::move(vanel));
    }
    return vanels;
}

Board DefaultVanels::makeBoard()
{
    Board board;
    board.id = boardID;
    board.name = boardName;
    board.iconSystemName = boardIcon;
    board.sortOrder = 0;
    board.isDefault = true;
    board.createdAt = seededAt;
    board.updatedAt = seededAt;
    board.revision = 0;
    return board;
}

// Asked for every vanel of a prompt list: the starters' ids are parsed once.
bool DefaultVanels::isUntouchedStarter(const Vanel& vanel)
{
    constexpr std::size_t count = std::tuple_size_v<decltype(starterTable)>;
    static const std::array<QUuid, count> ids = [] {
        std::array<QUuid, count> parsed;
        for (std::size_t i = 0; i < count; ++i)
            parsed[i] = QUuid::fromString(QLatin1String(starterTable[i].id));
        return parsed;
    }();
    for (std::size_t i = 0; i < count; ++i) {
        if (vanel.id == ids[i])
            return vanel.name == QString::fromUtf8(starterTable[i].name)
                && vanel.templateText == QString::fromUtf8(starterTable[i].templateText);
    }
    return false;
}
