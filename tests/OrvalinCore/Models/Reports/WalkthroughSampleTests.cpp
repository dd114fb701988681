/*
 * Checks the sample content of the walkthrough and the question of how the user heard of the app.
 * The sample vanels are built from picks(), index by index, and take only their times from the
 * clock, so they can be compared between two runs. The question's choices depend on an optional
 * store, and the answer is turned into a request whose method, address, headers and body are
 * checked without sending it.
 */
#include "OrvalinCore/Models/Reports/HowHeard.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Models/Reports/WalkthroughSample.h"

#include "tests/Support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

TEST(WalkthroughSampleTest, VanelsAreTheSameOnEveryRun)
{
    ManualClock clock;
    const QUuid board = QUuid::createUuid();
    const auto first = WalkthroughSample::vanels(board, clock);
    // The second run gets a later time, so ids derived from the clock would differ and be noticed.
    clock.advance(3600);
    const auto second = WalkthroughSample::vanels(board, clock);
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    const auto picks = WalkthroughSample::picks();
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].id, second[i].id);
        EXPECT_EQ(first[i].slot, qint64(i));
        EXPECT_EQ(first[i].boardID, board);
        EXPECT_EQ(first[i].name, picks[i].name);
        EXPECT_EQ(first[i].iconSystemName, picks[i].icon);
        EXPECT_EQ(first[i].templateText, picks[i].prompt);
        EXPECT_EQ(first[i].actionType, ActionType::insertTemplate);
        // The clock now stands an hour past the first run, hence the step back.
        EXPECT_EQ(first[i].createdAt, clock.now().addSecs(-3600));
        EXPECT_TRUE(first[i].isVisible());
        EXPECT_FALSE(first[i].sourceID || first[i].groupID || first[i].pressesReturn);
    }
    // The ids are fixed and count from one, while slots count from zero: slot 0 ends in 1 and slot
    // 3 in 4.
    EXPECT_EQ(first[0].id, QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-000000000001")));
    EXPECT_EQ(first[3].id, QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-000000000004")));
}

TEST(WalkthroughSampleTest, TheToDoAnswerHasThreeLines)
{
    const auto picks = WalkthroughSample::picks();
    ASSERT_EQ(picks.size(), 4u);
    EXPECT_EQ(picks[3].id, "tasks");
    // Three lines have two breaks between them, and the next check rules out a break at the end.
    EXPECT_EQ(picks[3].answer.count(u'\n'), 2);
    EXPECT_FALSE(picks[3].answer.endsWith(u'\n'));
    EXPECT_TRUE(WalkthroughSample::note().startsWith(u"Hi team, the launch moves to Thursday."));
}

TEST(HowHeardTest, ChoicesWithAndWithoutAStore)
{
    const auto plain = HowHeard::choices(std::nullopt);
    ASSERT_EQ(plain.size(), 7u);
    EXPECT_EQ(plain.front().id, "search");
    EXPECT_EQ(plain.back().id, "other");
    // The store's own choice goes in at index 1, between "search" and "friend", so the list grows
    // from seven to eight.
    const auto play = HowHeard::choices(HowHeard::Store::googlePlay);
    ASSERT_EQ(play.size(), 8u);
    EXPECT_EQ(play[1], (HowHeard::Choice{"googleplay", "Google Play"}));
    EXPECT_EQ(play[2].id, "friend");
    EXPECT_EQ(HowHeard::choices(HowHeard::Store::appStore)[1].id, "appstore");
}

TEST(HowHeardTest, RequestPostsTheAnswerCompactly)
{
    // The enum value linux_ used further down has its underscore because some compilers predefine
    // linux as a macro. The request still carries "linux".
    const auto request = HowHeard::request(QStringLiteral("aichat"), HowHeard::Platform::ipad);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url.toString(), SiteLink::base() + "/api/heard");
    EXPECT_EQ(request.url.scheme(), "https");
    EXPECT_EQ(request.body, R"({"choice":"aichat","platform":"ipad"})");
    EXPECT_EQ(request.timeoutSeconds, 60);
    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0], (std::pair<QByteArray, QByteArray>{"Content-Type", "application/json"}));
    // A choice is the app's own text, but it is still escaped as JSON.
    EXPECT_EQ(HowHeard::request(QStringLiteral("a\"b"), HowHeard::Platform::linux_).body,
              R"({"choice":"a\"b","platform":"linux"})");
}

} // namespace
