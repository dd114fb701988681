/*
 * Checks how a board's vanels become the rows of a settings list, using plain data and no widgets.
 * Vanels go in unsorted, and the rows come out with a depth that marks group members and with a
 * row for the clipboard added to the ring. The arrangeable vanels are then drawn from those ring
 * rows, whereas the workflow list is made straight from the vanels.
 */
#include "OrvalinUI/Settings/Vanels/VanelRows.h"

#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Shared by the vanels that the helper below builds, so a test can tell whether the clipboard row
// took over their board.
const QUuid board = QUuid::createUuid();

Vanel vanel(const QString& name, qint64 slot, std::optional<QUuid> group = std::nullopt,
            ActionType type = ActionType::insertTemplate, bool enabled = true)
{
    Vanel made;
    made.id = QUuid::createUuid();
    made.boardID = board;
    made.name = name;
    made.slot = slot;
    made.groupID = group;
    made.actionType = type;
    made.isEnabled = enabled;
    return made;
}

// Writes each row as one string with a dash per level of depth, so order and nesting are compared
// together: a member of a group reads "-Tone". The clipboard row is known by its fixed id, not by
// its name.
QStringList names(const std::vector<VanelRows::Listed>& rows)
{
    QStringList shown;
    for (const VanelRows::Listed& row : rows) {
        const QString name = row.vanel.id == Vanel::clipboardOpenerID ? QStringLiteral("clipboard") : row.vanel.name;
        shown << QString(row.depth, u'-') + name;
    }
    return shown;
}

TEST(VanelRowsTest, TheClipboardRowStandsAtItsRingPositionNeverInsideAGroup)
{
    Vanel writing = vanel(QStringLiteral("Writing"), 0, std::nullopt, ActionType::group);
    const std::vector<Vanel> vanels{vanel(QStringLiteral("Reply"), 1), vanel(QStringLiteral("Shorter"), 1, writing.id),
                                    writing, vanel(QStringLiteral("Tone"), 0, writing.id)};
    // The slot counts places in the ring, not rows: slot 1 comes after Writing and both its
    // members, since a group takes one place. No slot, or one past the end such as 9, puts the
    // clipboard last, and a negative one puts it first.
    const struct {
        std::optional<qint64> slot;
        QStringList rows;
    } cases[] = {
        {std::nullopt, {"Writing", "-Tone", "-Shorter", "Reply", "clipboard"}},
        {2, {"Writing", "-Tone", "-Shorter", "Reply", "clipboard"}},
        {9, {"Writing", "-Tone", "-Shorter", "Reply", "clipboard"}},
        {0, {"clipboard", "Writing", "-Tone", "-Shorter", "Reply"}},
        {-3, {"clipboard", "Writing", "-Tone", "-Shorter", "Reply"}},
        {1, {"Writing", "-Tone", "-Shorter", "clipboard", "Reply"}},
    };
    for (const auto& c : cases) {
        const auto rows = VanelRows::ringRows(vanels, c.slot);
        EXPECT_EQ(names(rows), c.rows) << c.slot.value_or(-99);
        for (const auto& row : rows) {
            if (row.vanel.id == Vanel::clipboardOpenerID) {
                EXPECT_EQ(row.vanel.boardID, board);
            }
        }
    }
}

TEST(VanelRowsTest, AnEmptyBoardListsOnlyTheClipboardRowOnAFreshBoard)
{
    const QUuid fresh = QUuid::createUuid();
    // With no vanels to take a board from, the row gets the one passed in, and slot 4 is brought
    // down to 0, the only place in an empty ring.
    const auto rows = VanelRows::ringRows({}, 4, fresh);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].vanel.id, Vanel::clipboardOpenerID);
    EXPECT_EQ(rows[0].vanel.boardID, fresh);
    EXPECT_EQ(rows[0].vanel.slot, 0);
}

TEST(VanelRowsTest, TheArrangeSheetGetsTheRingsSwitchedOnVanelsAndTheClipboard)
{
    Vanel writing = vanel(QStringLiteral("Writing"), 0, std::nullopt, ActionType::group);
    const std::vector<Vanel> vanels{writing, vanel(QStringLiteral("Tone"), 0, writing.id),
                                    vanel(QStringLiteral("Off"), 1, std::nullopt, ActionType::insertTemplate, false),
                                    vanel(QStringLiteral("Reply"), 2)};
    QStringList offered;
    // Tone drops out as a member of a group and Off because it is disabled, which leaves only
    // entries that have a place in the ring themselves.
    for (const Vanel& v : VanelRows::arrangeable(VanelRows::ringRows(vanels, 1)))
        offered << (v.id == Vanel::clipboardOpenerID ? QStringLiteral("clipboard") : v.name);
    EXPECT_EQ(offered, (QStringList{"Writing", "clipboard", "Reply"}));
}

TEST(VanelRowsTest, WorkflowsAreListedFlatInTheModelsOrder)
{
    Vanel group = vanel(QStringLiteral("Links"), 0, std::nullopt, ActionType::group);
    Vanel unknown = vanel(QStringLiteral("Future"), 4, std::nullopt, ActionType::fromRawValue(QStringLiteral("teleport")));
    const std::vector<Vanel> vanels{
        vanel(QStringLiteral("Docs"), 3, std::nullopt, ActionType::openURL),
        group,
        vanel(QStringLiteral("Prompt"), 1),
        vanel(QStringLiteral("Member"), 0, group.id, ActionType::launchApp),
        vanel(QStringLiteral("Off"), 2, std::nullopt, ActionType::runShortcut, false),
        unknown,
        vanel(QStringLiteral("Copy"), 5, std::nullopt, ActionType::copyToClipboard),
    };
    const auto rows = VanelRows::workflowRows(vanels);
    // No dash before Member shows that a workflow inside a group is listed at depth 0. The
    // disabled one and the one of unknown type are kept, while groups, prompts and the copy action
    // are left out. The input order stands, so Docs with slot 3 comes before Member with slot 0.
    EXPECT_EQ(names(rows), (QStringList{"Docs", "Member", "Off", "Future"}));
    EXPECT_TRUE(VanelRows::workflowRows({vanel(QStringLiteral("Prompt"), 0), group}).empty());
}

} // namespace
