/*
 * Checks boards, app mappings, app capabilities and the starter vanels, mainly how they are stored
 * and compared. Several tests start from DefaultVanels, whose fixed ids and dates make exact
 * comparison possible. Optional fields matter in two ways: being absent differs from holding false
 * or an empty string when boards are compared or stored, yet the meaning drawn from them may be
 * the same.
 */
#include "OrvalinCore/Models/Settings/AppCapability.h"
#include "OrvalinCore/Models/Settings/AppMapping.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <gtest/gtest.h>

namespace {

// Must match DefaultVanels::makeBoard() field by field. The tests below edit it by replacing exact
// text, so a change to the spacing or the place of a key would make a replacement do nothing and
// the broken board would decode after all.
const char* const boardJson = R"({"id":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE","name":"General",
  "iconSystemName":"circle.grid.cross","sortOrder":0,"isDefault":true,
  "createdAt":"2026-01-01T00:00:00Z","updatedAt":"2026-01-01T00:00:00Z","revision":0})";

TEST(BoardTest, ReadsWritesAndLeavesOutAbsentOptionals)
{
    const auto board = Json::decode<Board>(boardJson);
    ASSERT_TRUE(board);
    EXPECT_EQ(*board, DefaultVanels::makeBoard());
    const QByteArray written = Json::encode(*board);
    // Absent optionals leave no key at all, not even one with null.
    for (const char* key : {"deletedAt", "packID", "showsOnlyItsVanels", "showsInEveryApp"})
        EXPECT_FALSE(written.contains(key)) << key;
    EXPECT_EQ(Json::decode<Board>(written), board);

    QString withoutSortOrder = QString::fromUtf8(boardJson).replace(QStringLiteral("\"sortOrder\":0,"), QString());
    EXPECT_FALSE(Json::decode<Board>(withoutSortOrder.toUtf8()));
    // For a required field null is no better than a missing key: neither falls back to a default.
    QString nullDefault = QString::fromUtf8(boardJson).replace(QStringLiteral("\"isDefault\":true"),
                                                               QStringLiteral("\"isDefault\":null"));
    EXPECT_FALSE(Json::decode<Board>(nullDefault.toUtf8()));
}

// showsInEveryApp wins when both fields are true, and false means the same as absent.
TEST(BoardTest, ReachFromItsTwoFields)
{
    struct Case {
        std::optional<bool> only, everywhere;
        AppReach reach;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, AppReach::joins},
        {false, false, AppReach::joins},
        {true, std::nullopt, AppReach::only},
        {std::nullopt, true, AppReach::everywhere},
        {true, true, AppReach::everywhere},
    };
    for (const Case& c : cases) {
        Board board = DefaultVanels::makeBoard();
        board.showsOnlyItsVanels = c.only;
        board.showsInEveryApp = c.everywhere;
        EXPECT_EQ(board.reach(), c.reach);
    }
    // setReach must also clear the field of the other reach, leaving it absent and not false;
    // otherwise the two has_value checks fail. joins leaves both absent.
    for (AppReach reach : allCases<AppReach>()) {
        Board board = DefaultVanels::makeBoard();
        board.setReach(reach);
        EXPECT_EQ(board.reach(), reach);
        EXPECT_EQ(board.showsOnlyItsVanels.has_value(), reach == AppReach::only);
        EXPECT_EQ(board.showsInEveryApp.has_value(), reach == AppReach::everywhere);
    }
    Board absent = DefaultVanels::makeBoard();
    Board falseOnly = absent;
    falseOnly.showsOnlyItsVanels = false;
    // Equality compares the stored fields, not their effect, so two boards with the same reach can
    // still be unequal.
    EXPECT_NE(absent, falseOnly);
    EXPECT_EQ(absent.reach(), falseOnly.reach());
}

TEST(BoardTest, EmptyPackIdIsManagedAndTombstonesAreSyncable)
{
    Board board = DefaultVanels::makeBoard();
    EXPECT_FALSE(board.isManaged());
    // The optional now holds a string, though an empty one. Being managed depends on the pack id
    // being present, not on its text.
    board.packID = QString();
    EXPECT_TRUE(board.isManaged());
    EXPECT_FALSE(isTombstone(board));
    board.deletedAt = board.updatedAt;
    EXPECT_TRUE(isTombstone(board));
    // Checked while compiling, so a type that stops meeting Syncable breaks the build before a
    // test can run.
    static_assert(Syncable<Board> && Syncable<Vanel>);
}

TEST(AppMappingTest, MatchesTheIdentifierExactly)
{
    const AppMapping mapping{QUuid::createUuid(), QStringLiteral("org.gnome.TextEditor"),
                             QStringLiteral("Text Editor"), QUuid::createUuid(),
                             DefaultVanels::seededAt};
    const std::vector<AppMapping> mappings{mapping};
    EXPECT_EQ(AppMapping::forApp(mappings, QStringLiteral("org.gnome.TextEditor")), mapping);
    // The lookup is case sensitive, so a lowercase form of the identifier finds nothing.
    EXPECT_FALSE(AppMapping::forApp(mappings, QStringLiteral("org.gnome.texteditor")));
    EXPECT_EQ(Json::decode<AppMapping>(Json::encode(mapping)), mapping);
    EXPECT_FALSE(Json::decode<AppMapping>(R"({"id":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE"})"));
}

TEST(AppCapabilityTest, PathMustBeOneOfTheThreeRawStrings)
{
    const QByteArray good = R"([{"bundleID":"kate","selectionPath":"clipboard","lastVerified":"2026-01-01T00:00:00Z"}])";
    const auto read = Json::decode<std::vector<AppCapability>>(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->front().selectionPath, AppCapability::Path::clipboard);
    QByteArray capital = good;
    // The quotes in the pattern limit the change to the value, so the failure below comes from the
    // capital letter alone.
    capital.replace("\"clipboard\"", "\"Clipboard\"");
    EXPECT_FALSE(Json::decode<std::vector<AppCapability>>(capital));
}

TEST(DefaultVanelsTest, SeedsTheSameFiveStartersForAnyBoard)
{
    const QUuid other = QUuid::createUuid();
    const auto starters = DefaultVanels::make(DefaultVanels::boardID);
    ASSERT_EQ(starters.size(), 5u);
    EXPECT_EQ(starters, DefaultVanels::make(DefaultVanels::boardID));
    const auto moved = DefaultVanels::make(other);
    for (size_t i = 0; i < starters.size(); ++i) {
        EXPECT_EQ(starters[i].slot, static_cast<qint64>(i));
        // Ids belong to the starters and not to the board: the same five ids come back whichever
        // board is asked for, and just boardID follows the argument. Starters made for two boards
        // therefore share ids.
        EXPECT_EQ(moved[i].id, starters[i].id);
        EXPECT_EQ(moved[i].boardID, other);
        EXPECT_EQ(starters[i].createdAt.toSecsSinceEpoch(), 1767225600);
        EXPECT_EQ(starters[i].revision, 0);
        EXPECT_EQ(starters[i].actionType, ActionType(ActionType::insertTemplate));
        // Each template ends with a full stop, an empty line and the selection placeholder.
        EXPECT_TRUE(starters[i].templateText.endsWith(QStringLiteral(".\n\n{{selection}}")));
    }
    EXPECT_EQ(starters[0].name, QStringLiteral("Research"));
    EXPECT_EQ(starters[4].iconSystemName, QStringLiteral("text.alignleft"));
}

// A starter counts as untouched while its id, name and template equal the seeded ones. Moving it,
// disabling it, changing its icon or even deleting it does not matter, but one extra space in the
// name does.
TEST(DefaultVanelsTest, UntouchedStarterLooksOnlyAtIdNameAndTemplate)
{
    const Vanel starter = DefaultVanels::make(DefaultVanels::boardID)[1];
    struct Case {
        const char* what;
        std::function<void(Vanel&)> change;
        bool untouched;
    };
    const Case cases[] = {
        {"unchanged", [](Vanel&) {}, true},
        {"icon, slot, board, enabled, deleted",
         [](Vanel& v) {
             v.iconSystemName = QStringLiteral("star");
             v.slot = 9;
             v.boardID = QUuid::createUuid();
             v.isEnabled = false;
             v.deletedAt = v.updatedAt;
         },
         true},
        {"trailing space in name", [](Vanel& v) { v.name += u' '; }, false},
        {"letter case of name", [](Vanel& v) { v.name = v.name.toLower(); }, false},
        {"line feed removed", [](Vanel& v) { v.templateText.remove(0, 1); }, false},
        {"copy with another id", [](Vanel& v) { v.id = QUuid::createUuid(); }, false},
        {"name changed back",
         [](Vanel& v) {
             v.name = QStringLiteral("Other");
             // Must be the exact seeded name of the starter at index 1. The current values are
             // compared, so an edit that was undone leaves no trace.
             v.name = QStringLiteral("Rewrite");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row keeps one change from carrying over into the next.
        Vanel vanel = starter;
        c.change(vanel);
        EXPECT_EQ(DefaultVanels::isUntouchedStarter(vanel), c.untouched);
    }
}

} // namespace
