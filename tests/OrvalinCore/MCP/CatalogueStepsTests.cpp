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
    // The same name's text in another string, or the vanel no longer offered,
    // is a vanel met afresh.
    CatalogueSteps::Step sameText = a;
    sameText.name = QString::fromUtf8("A");
    CatalogueSteps::Step switchedOff = a;
    switchedOff.offered = false;
    for (const auto& other : {sameText, switchedOff}) {
        CatalogueSteps fresh;
        {
            CatalogueSteps::Walk walk(fresh);
            EXPECT_EQ(meet(walk, a), nullptr);
            walk.record(a);
        }
        CatalogueSteps::Walk walk(fresh);
        EXPECT_EQ(meet(walk, other), nullptr);
    }
}

TEST(CatalogueStepsTest, AWalkWithinAWalkReplaysAndKeepsNothing)
{
    const auto a = step("A");
    CatalogueSteps steps;
    {
        CatalogueSteps::Walk walk(steps);
        EXPECT_EQ(meet(walk, a), nullptr);
        walk.record(a);
    }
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
