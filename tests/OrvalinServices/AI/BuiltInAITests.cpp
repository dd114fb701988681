#include "OrvalinServices/AI/BuiltInAI.h"

#include "Platform/Fakes/FakeOnDeviceModel.h"
#include "Platform/UnavailableOnDeviceModel.h"

#include "OrvalinCore/AI/ImprovePrompt.h"

#include "tests/Platform/EventLoopWait.h"

#include <gtest/gtest.h>

namespace {

QString builtInMessageOf(const AIAnswer& answer)
{
    return std::holds_alternative<AIError>(answer) ? std::get<AIError>(answer).message
                                                   : QStringLiteral("answer: ") + std::get<QString>(answer);
}

std::optional<AIAnswer> improve(OnDeviceModel& model, const QString& templateText)
{
    QObject context;
    std::optional<AIAnswer> answer;
    BuiltInAI::improve(model, templateText, &context, [&](AIAnswer given) { answer = std::move(given); });
    EXPECT_FALSE(answer.has_value()) << "the answer comes on a later turn of the event loop";
    waitUntil([&] { return answer.has_value(); });
    return answer;
}

TEST(BuiltInAITest, WithoutAModelImproveSaysSoAndAsksNothing)
{
    UnavailableOnDeviceModel linux;
    EXPECT_FALSE(BuiltInAI::isAvailable(linux));
    const auto onLinux = improve(linux, QStringLiteral("Fix {{text}}"));
    ASSERT_TRUE(onLinux.has_value());
    EXPECT_EQ(builtInMessageOf(*onLinux),
              QStringLiteral("Improve needs an AI built into this computer. Copy the request instead."));

    FakeOnDeviceModel unavailable;
    unavailable.available = false;
    unavailable.answer = QStringLiteral("never asked");
    const auto answer = improve(unavailable, QStringLiteral("Fix {{text}}"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(builtInMessageOf(*answer), builtInMessageOf(*onLinux));
    EXPECT_TRUE(unavailable.sessions.empty());
}

TEST(BuiltInAITest, TheModelsAnswerIsCleanedOrItsFailureNamed)
{
    struct Case {
        std::optional<QString> modelAnswer;
        QString result;
    };
    const Case cases[] = {
        {QStringLiteral("Improved prompt:\n\"Fix the grammar of {{text}}.\""),
         QStringLiteral("answer: Fix the grammar of {{text}}.")},
        {QStringLiteral("Fix the grammar."), QStringLiteral("answer: Fix the grammar.\n{{text}}")},
        {QStringLiteral("```\n```"), QStringLiteral("The built-in AI sent back nothing to put in.")},
        {std::nullopt, QStringLiteral("The built-in AI did not answer. Try again shortly.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.toStdString());
        FakeOnDeviceModel model;
        model.answer = c.modelAnswer;
        const auto answer = improve(model, QStringLiteral("Fix {{text}}"));
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(builtInMessageOf(*answer), c.result);
        ASSERT_EQ(model.sessions.size(), 1u);
        EXPECT_EQ(model.sessions[0].first, ImprovePrompt::instruction());
        EXPECT_EQ(model.sessions[0].second, QStringLiteral("Fix {{text}}"));
    }
}

} // namespace
