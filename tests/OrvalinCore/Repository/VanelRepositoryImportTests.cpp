/*
 * Feeds prompt lists and Markdown into the repository and checks where the vanels land. An item
 * without a group goes to the top level of the home board. A group named like a live board sends
 * its items to that board's top level, unless the board belongs to a pack; otherwise a group vanel
 * on the home board takes them, made when missing and reused later. The last test runs the other
 * way and reads an exported Markdown text back in.
 */
#include "OrvalinCore/ImportExport/PromptMarkdown.h"
#include "tests/OrvalinCore/Repository/RepositoryFixture.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

PromptImport::Item item(const char* name, const char* templateText,
                        std::optional<QString> group = std::nullopt, bool isEnabled = true)
{
    // The two empty fields stay unset here; a test that wants an icon or an action assigns it on
    // the returned item.
    return {std::move(group), QString::fromUtf8(name), QString::fromUtf8(templateText), std::nullopt,
            std::nullopt, isEnabled};
}

RepositoryFixture homeWithSlots013()
{
    // Slots 0, 1 and 3 leave a gap at 2 for the first import to fill.
    const QUuid home = idOf("home");
    Board packBoard = board("Packed", 2);
    packBoard.packID = QStringLiteral("some-pack");
    return RepositoryFixture({board("home", 0, true), board("Mail", 1), packBoard},
                             {vanel("s0", home, 0), vanel("s1", home, 1), vanel("s3", home, 3)});
}

std::vector<Vanel> added(RepositoryFixture& s)
{
    const auto stored = vanelsOnDisk(s.t.store);
    // Skips the three vanels seeded by homeWithSlots013(); this relies on imports being appended
    // after them.
    return {stored.begin() + 3, stored.end()};
}

TEST(VanelRepositoryImportTest, TopLevelItemsTakeTheFreeSlots)
{
    RepositoryFixture s = homeWithSlots013();
    // The item with empty text is skipped, the one with a single blank is not, so four vanels go
    // to one destination. The free slots are 2, then 4 because 3 is taken, then 5.
    const auto counts = s->importPrompts({item("a", "A"), item("skip", ""), item("b", " "),
                                          item("off", "O", std::nullopt, false), item("c", "C")});
    EXPECT_EQ(counts, (ArchiveCounts{1, 4}));
    const auto made = added(s);
    ASSERT_EQ(made.size(), 4u);
    std::vector<qint64> slotList;
    for (const Vanel& v : made)
        slotList.push_back(v.slot);
    // A hidden vanel holds no slot, so the next one gets the same.
    EXPECT_EQ(slotList, (std::vector<qint64>{2, 4, 5, 5}));
    EXPECT_EQ(made[0].iconSystemName, QStringLiteral("text.quote"));
    EXPECT_EQ(made[0].actionType, ActionType::insertTemplate);
    // Imported prompts start at revision 1, unlike the records of an imported archive, which start
    // at 0.
    EXPECT_EQ(made[0].revision, 1);
    EXPECT_EQ(made[0].createdAt, s.clock.now());
    EXPECT_EQ(s.hookCalls, 2);
}

TEST(VanelRepositoryImportTest, GroupsGoToBoardsOrGroupVanels)
{
    RepositoryFixture s = homeWithSlots013();
    PromptImport::Item copying = item("copy", "C", QStringLiteral("Tools"));
    copying.action = QStringLiteral("copy_to_clipboard");
    copying.icon = QStringLiteral("doc");
    const auto counts = s->importPrompts({item("t1", "T", QStringLiteral("Tools")), copying,
                                          item("m", "M", QStringLiteral("Mail")),
                                          item("p", "P", QStringLiteral("Packed")),
                                          item("h", "H", QStringLiteral("home"))});
    // The four destinations are Tools, Mail, Packed and home, and the five vanels are the prompts.
    // The group vanels made for Tools and Packed are stored too, which gives seven new records,
    // but they are not in the count.
    EXPECT_EQ(counts, (ArchiveCounts{4, 5}));
    const auto made = added(s);
    EXPECT_EQ(namesOf(made), names({"Tools", "t1", "copy", "m", "Packed", "p", "h"}));
    const Vanel& tools = made[0];
    EXPECT_TRUE(tools.isGroup());
    EXPECT_EQ(tools.iconSystemName, QStringLiteral("folder"));
    EXPECT_EQ(tools.boardID, idOf("home"));
    EXPECT_EQ(tools.slot, 2);
    EXPECT_EQ(made[1].groupID, tools.id);
    EXPECT_EQ(made[1].slot, 0);
    EXPECT_EQ(made[2].slot, 1);
    EXPECT_EQ(made[2].actionType.rawValue(), QStringLiteral("copy_to_clipboard"));
    EXPECT_EQ(made[2].iconSystemName, QStringLiteral("doc"));
    EXPECT_EQ(made[3].boardID, idOf("Mail"));
    EXPECT_FALSE(made[3].groupID);
    EXPECT_EQ(made[5].groupID, made[4].id) << "a pack board never receives imports";
    EXPECT_EQ(made[6].boardID, idOf("home"));
    EXPECT_FALSE(made[6].groupID);

    // A second import reuses the group.
    s->importPrompts({item("t2", "T", QStringLiteral("Tools"))});
    EXPECT_EQ(vanelsOnDisk(s.t.store).back().groupID, tools.id);
}

TEST(VanelRepositoryImportTest, EmptyListStillWritesBothFiles)
{
    RepositoryFixture s = homeWithSlots013();
    // With boards.json gone, the three boards read below must have been written again by the
    // import of an empty list.
    QFile::remove(s.t.folder.path() + QStringLiteral("/boards.json"));
    EXPECT_EQ(s->importPrompts({}), (ArchiveCounts{0, 0}));
    EXPECT_EQ(boardsOnDisk(s.t.store).size(), 3u);
    EXPECT_EQ(s.hookCalls, 2);
}

TEST(VanelRepositoryImportTest, MarkdownExportListsLiveBoardsFlatInSlotOrder)
{
    const QUuid home = idOf("home");
    Board gone = board("Gone", 3);
    gone.deletedAt = DefaultVanels::seededAt;
    Vanel group = vanel("Group", home, 1, {.isGroup = true});
    group.templateText.clear();
    Vanel empty = vanel("Empty", idOf("Blank"), 0);
    empty.templateText.clear();
    RepositoryFixture s({board("home", 0, true), gone, board("Blank", 2)},
                        {vanel("Second", home, 2), group, vanel("Member", home, 0, {.groupID = group.id}),
                         vanel("Deleted", home, 3, {.deleted = true}), vanel("Lost", gone.id, 0), empty});
    const QString markdown = s->exportMarkdown();
    // Reading back yields one section: the deleted board is left out along with its live vanel,
    // and Blank, whose one vanel has no text, does not appear. Member is listed by its own slot 0,
    // ahead of Second at 2, without regard to its group.
    const auto read = PromptMarkdown::read(markdown, QStringLiteral("export.md"));
    ASSERT_EQ(read.size(), 1u) << markdown.toStdString();
    EXPECT_EQ(read[0].name, QStringLiteral("home"));
    std::vector<QString> prompts;
    for (const auto& p : read[0].prompts)
        prompts.push_back(p.name);
    EXPECT_EQ(prompts, names({"Member", "Second"}));

    // Read back through the text import, each board's name is the group.
    RepositoryFixture other({board("home", 0, true)}, {vanel("x", home, 0)});
    EXPECT_EQ(other->importMarkdown(markdown, QStringLiteral("export.md")), (ArchiveCounts{1, 2}));
}

} // namespace
