/*
 * Checks how the repository finds live vanels that are copies of each other, which copy of a set
 * it keeps and what removing the others does. twinVanels returns the records as they were at that
 * moment, and removeExtraCopies takes those sets later, so the tests edit or delete vanels in
 * between to see which ones are spared.
 */
#include "tests/OrvalinCore/Repository/RepositoryFixture.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

const QUuid home = idOf("home");

Vanel copy(const char* id, qint64 slot, const QString& name, const QString& text)
{
    // vanel() names a record after its id, so copies with distinct ids need a common name set here
    // to count as twins.
    Vanel v = vanel(id, home, slot);
    v.name = name;
    v.templateText = text;
    return v;
}

std::vector<Board> boards()
{
    return {board("home", 0, true), board("other", 1)};
}

TEST(TwinVanelsTest, WhatCountsAsTheSame)
{
    const QString n = QStringLiteral("Fix");
    const QString t = QStringLiteral("Fix {{selection}}");
    Vanel otherKind = copy("b", 1, n, t);
    otherKind.actionType = ActionType::copyToClipboard;
    Vanel otherBoard = copy("b", 1, n, t);
    otherBoard.boardID = idOf("other");
    Vanel inGroup = copy("b", 1, n, t);
    inGroup.groupID = idOf("g");
    Vanel deleted = copy("b", 1, n, t);
    deleted.deletedAt = DefaultVanels::seededAt;
    Vanel groupA = vanel("a", home, 0, {.isGroup = true});
    Vanel groupB = vanel("b", home, 1, {.isGroup = true});
    Vanel memberA = copy("a", 0, n, t);
    memberA.groupID = idOf("g");
    // Group g itself is not stored, so an equal groupID is enough for the two members to match.
    Vanel memberB = memberA;
    memberB.id = idOf("b");
    struct Case {
        const char* what;
        Vanel first;
        Vanel second;
        bool twins;
    };
    // U+00E9 and e followed by U+0301 are different code units but canonically equivalent in
    // Unicode, so a plain QString comparison would miss that pair. Blanks around name and text are
    // ignored, while letter case keeps vanels apart.
    const Case cases[] = {
        {"blanks and line breaks around", copy("a", 0, n, t), copy("b", 1, u" Fix\n"_qs, u"\tFix {{selection}}\n"_qs), true},
        {"canonically equivalent", copy("a", 0, u"Caf\u00e9"_qs, t), copy("b", 1, u"Cafe\u0301"_qs, t), true},
        {"letter case", copy("a", 0, n, t), copy("b", 1, u"fix"_qs, t), false},
        {"action type", copy("a", 0, n, t), otherKind, false},
        {"board", copy("a", 0, n, t), otherBoard, false},
        {"group and top level", copy("a", 0, n, t), inGroup, false},
        {"a deleted copy", copy("a", 0, n, t), deleted, false},
        {"group vanels", groupA, groupB, false},
        {"members of one group", memberA, memberB, true},
    };
    for (const Case& c : cases) {
        RepositoryFixture s(boards(), {c.first, c.second});
        EXPECT_EQ(s->twinVanels().size(), c.twins ? 1u : 0u) << c.what;
        // Looking for twins stores nothing, so the hook stays silent.
        EXPECT_EQ(s.hookCalls, 0);
    }
}

TEST(TwinVanelsTest, OldestThenLowestSlotIsKept)
{
    const QString n = QStringLiteral("Fix");
    Vanel older = copy("older", 9, n, n);
    older.createdAt = DefaultVanels::seededAt.addSecs(-60);
    // No creation time is set on these three, so the slot decides: stored as 4, 1, 2, slot 1 is
    // kept and the extras come back as 2, 4.
    RepositoryFixture s(boards(), {copy("c4", 4, n, n), copy("c1", 1, n, n), copy("c2", 2, n, n)});
    const auto sets = s->twinVanels();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].keep.id, idOf("c1"));
    EXPECT_EQ(namesOf(sets[0].extras), names({"Fix", "Fix"}));
    EXPECT_EQ(sets[0].extras[0].id, idOf("c2"));
    EXPECT_EQ(sets[0].extras[1].id, idOf("c4"));

    // Age is compared before slot: the older copy is kept although it has slot 9 against 1 and is
    // stored second.
    RepositoryFixture t(boards(), {copy("c1", 1, n, n), older});
    EXPECT_EQ(t->twinVanels().at(0).keep.id, idOf("older"));
}

TEST(TwinVanelsTest, SignatureNamesTheMembersWhateverTheirOrder)
{
    const Vanel a = copy("a", 0, u"x"_qs, u"x"_qs);
    const Vanel b = copy("b", 1, u"x"_qs, u"x"_qs);
    const Vanel c = copy("c", 2, u"x"_qs, u"x"_qs);
    const QString first = TwinSet{a, {b}}.signature();
    QStringList ids{a.id.toString(QUuid::WithoutBraces).toUpper(),
                    b.id.toString(QUuid::WithoutBraces).toUpper()};
    // Ids are sorted as text after upper-casing, so swapping the kept copy with an extra leaves
    // the signature alone, while a third member changes it.
    ids.sort();
    EXPECT_EQ(first, ids.join(u','));
    EXPECT_EQ(TwinSet({b, {a}}).signature(), first);
    EXPECT_EQ(TwinSet({a, {c, b}}).signature(), TwinSet({c, {b, a}}).signature());
    EXPECT_NE(TwinSet({a, {b, c}}).signature(), first);
}

TEST(TwinVanelsTest, RemovingExtrasDeletesEachOnceAndSparesEditedOnes)
{
    const QString n = QStringLiteral("Fix");
    RepositoryFixture s(boards(), {copy("a", 0, n, n), copy("b", 1, n, n), copy("c", 2, n, n),
                                   copy("d", 3, n, n)});
    const auto sets = s->twinVanels();
    ASSERT_EQ(sets.size(), 1u);
    Vanel edited = *s->vanel(idOf("c"));
    edited.templateText = QStringLiteral("Fix it my way");
    s->upsert(edited, true);
    s->deleteVanel(idOf("d"));

    // Of the extras b, c and d, c has a new text and d is already deleted, so one removal is left.
    // Passing the same stale sets again finds b deleted as well and returns 0.
    EXPECT_EQ(s->removeExtraCopies(sets), 1);
    EXPECT_TRUE(s->vanel(idOf("b"))->deletedAt);
    EXPECT_FALSE(s->vanel(idOf("c"))->deletedAt) << "an edit made since the question survives";
    EXPECT_FALSE(s->vanel(idOf("a"))->deletedAt);
    EXPECT_EQ(s->removeExtraCopies(sets), 0);
}

TEST(TwinVanelsTest, ExtrasOfAKeptCopyThatChangedStay)
{
    const QString n = QStringLiteral("Fix");
    RepositoryFixture s(boards(), {copy("a", 0, n, n), copy("b", 1, n, n)});
    const auto sets = s->twinVanels();
    // With a deleted, b is the last live copy; the old set still lists it as an extra, and
    // removing it would leave none.
    s->deleteVanel(idOf("a"));
    EXPECT_EQ(s->removeExtraCopies(sets), 0);
    EXPECT_FALSE(s->vanel(idOf("b"))->deletedAt);
}

} // namespace
