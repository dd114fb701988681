#include "OrvalinCommand/Bus/CommandRequest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = CommandRequest::Kind;

std::optional<CommandRequest> requestFor(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "orvalin");
    return CommandRequest::from(int(arguments.size()), arguments.data());
}

// The command makes the plain calls itself and leaves every other line to the
// app's program, which reads it whole: a wrong guess here would make a call
// the full reading refuses, or start the app for a call.
TEST(CommandRequest, TakesOnlyThePlainFormsOfACall)
{
    const struct {
        std::vector<const char*> arguments;
        std::optional<Kind> kind;
        std::optional<std::string> text;
    } rows[] = {
        {{"--list-prompts"}, Kind::listPrompts, std::nullopt},
        {{"--summon"}, Kind::summon, std::nullopt},
        {{"--insert", "Fix It"}, Kind::insert, "Fix It"},
        {{"--insert", "--help"}, Kind::insert, "--help"},
        {{"--insert=Shorten"}, Kind::insert, "Shorten"},
        {{"--insert="}, Kind::insert, ""},
        {{"--service-text"}, Kind::serviceText, std::nullopt},
        {{"--service-text", "a b"}, Kind::serviceText, "a b"},
        {{"--service-text=x=y"}, Kind::serviceText, "x=y"},
        {{"--service-text="}, Kind::serviceText, ""},
        // The app's program reads these.
        {{}, std::nullopt, std::nullopt},
        {{"--insert"}, std::nullopt, std::nullopt},
        {{"--insertX"}, std::nullopt, std::nullopt},
        {{"--summon=now"}, std::nullopt, std::nullopt},
        {{"--list-prompts", "--bogus"}, std::nullopt, std::nullopt},
        {{"--insert", "A", "-platform"}, std::nullopt, std::nullopt},
        {{"--help"}, std::nullopt, std::nullopt},
        {{"orvalin://insert#x"}, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<CommandRequest> request = requestFor(row.arguments);
        SCOPED_TRACE(row.arguments.empty() ? "(nothing)" : row.arguments.front());
        ASSERT_EQ(request.has_value(), row.kind.has_value());
        if (!request)
            continue;
        EXPECT_EQ(request->kind, *row.kind);
        EXPECT_EQ(request->text, row.text);
    }
}

} // namespace
