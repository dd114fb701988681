#include "OrvalinCore/MCP/CatalogueSteps.h"

#include <gtest/gtest.h>

namespace {

CatalogueSteps::Step step(const char* name)
{
    return {QUuid::createUuid(), QString::fromUtf8(name), true, true, QString::fromUtf8(name).toLower()};
}

const CatalogueSteps::Step* meet(CatalogueSteps::Walk& walk, const CatalogueSteps::Step& step)
{
    return walk.replayed(step.id, step.name, step.offered);
}

// A first walk, which meets `first` afresh and decides on it alone.
void walkOnce(CatalogueSteps& steps, const CatalogueSteps::Step& first)
{
    CatalogueSteps::Walk walk(steps);
    EXPECT_EQ(meet(walk, first), nullptr);
    walk.record(first);
}

// Steps are replayed only while every one before them was met again: after a
// walk parts from the last one, what the last one decided beyond the parting
// never comes back.
TEST(CatalogueStepsTest, AWalkReplaysOnlyWhileItMeetsTheLastOnesSteps)
{
    const auto a = step("A");
    const auto b = step("B");
    const auto c = step("C");
    CatalogueSteps steps;
    {
        CatalogueSteps::Walk walk(steps);
        EXPECT_EQ(meet(walk, a), nullptr);
        walk.record(a);
        walk.record(b);
    }
    {
        CatalogueSteps::Walk walk(steps);
        const auto* replayed = meet(walk, a);
        ASSERT_NE(replayed, nullptr);
        EXPECT_EQ(replayed->slug, a.slug);
        EXPECT_EQ(meet(walk, c), nullptr);
        EXPECT_EQ(walk.replayedSoFar().size(), 1u);
        walk.record(c);
    }
    EXPECT_EQ(steps.size(), 2u);
    {
        CatalogueSteps::Walk walk(steps);
        EXPECT_NE(meet(walk, a), nullptr);
        EXPECT_EQ(meet(walk, b), nullptr);
    }
    // Another name, or the vanel no longer offered, is a vanel met afresh.
    CatalogueSteps::Step renamed = a;
    renamed.name = QString::fromUtf8("A2");
    CatalogueSteps::Step switchedOff = a;
    switchedOff.offered = false;
    for (const auto& other : {renamed, switchedOff}) {
        CatalogueSteps fresh;
        walkOnce(fresh, a);
        CatalogueSteps::Walk walk(fresh);
        EXPECT_EQ(meet(walk, other), nullptr);
    }
}

// A file another program rewrote is decoded afresh: its names are the same
// texts in strings of their own. They replay, and the step keeps the new
// string, the one the next walk meets.
TEST(CatalogueStepsTest, TheSameNameInAnotherStringReplaysAndIsKept)
{
    const auto a = step("A");
    CatalogueSteps steps;
    walkOnce(steps, a);
    CatalogueSteps::Step decodedAgain = a;
    decodedAgain.name = QString::fromUtf8("A");
    ASSERT_FALSE(decodedAgain.name.isSharedWith(a.name));
    CatalogueSteps::Walk walk(steps);
    const auto* replayed = meet(walk, decodedAgain);
    ASSERT_NE(replayed, nullptr);
    EXPECT_EQ(replayed->slug, a.slug);
    EXPECT_TRUE(replayed->name.isSharedWith(decodedAgain.name));
}

TEST(CatalogueStepsTest, AWalkWithinAWalkReplaysAndKeepsNothing)
{
    const auto a = step("A");
    CatalogueSteps steps;
    walkOnce(steps, a);
    CatalogueSteps::Walk outer(steps);
    {
        CatalogueSteps::Walk inner(steps);
        EXPECT_EQ(meet(inner, a), nullptr);
        inner.record(step("B"));
    }
    EXPECT_NE(meet(outer, a), nullptr);
    EXPECT_EQ(steps.size(), 1u);
}

} // namespace
