/*
 * Translates between a board's two optional flags and a single AppReach, and lists the board's
 * JSON fields.
 */
#include "OrvalinCore/Models/Vanels/Board.h"

AppReach Board::reach() const
{
    // Tested first, so showsInEveryApp wins if stored data has both flags true.
    if (showsInEveryApp.value_or(false))
        return AppReach::everywhere;
    if (showsOnlyItsVanels.value_or(false))
        return AppReach::only;
    return AppReach::joins;
}

void Board::setReach(AppReach reach)
{
    // Each call rewrites both flags, so at most one is left set; joins clears both.
    showsOnlyItsVanels = reach == AppReach::only ? std::optional(true) : std::nullopt;
    showsInEveryApp = reach == AppReach::everywhere ? std::optional(true) : std::nullopt;
}

const JsonRecord<Board>& Board::jsonRecord()
{
    // Board's operator== compares through this record, so a member left out here would be neither
    // stored nor compared.
    static const JsonRecord<Board> record = JsonRecord<Board>()
        .field("id", &Board::id)
        .field("name", &Board::name)
        .field("iconSystemName", &Board::iconSystemName)
        .field("sortOrder", &Board::sortOrder)
        .field("isDefault", &Board::isDefault)
        .field("createdAt", &Board::createdAt)
        .field("updatedAt", &Board::updatedAt)
        .field("deletedAt", &Board::deletedAt)
        .field("revision", &Board::revision)
        .field("packID", &Board::packID)
        .field("showsOnlyItsVanels", &Board::showsOnlyItsVanels)
        .field("showsInEveryApp", &Board::showsInEveryApp);
    return record;
}
