/*
 * Runs PamOwnerCheck against a PAM service whose rules and password script are written to a
 * temporary folder. The prompt is replaced by a function that notes the reason and answers at once
 * with the fixture's typed value, so a test sets typed first and then calls run() for the outcome.
 */
#include "Platform/Linux/PamOwnerCheck.h"
#include "tests/Platform/EventLoopWait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PamOutcome = OwnerCheck::Outcome;

// PAM rules of the test's own: pam_exec hands the typed password to a script
// that knows only "right horse", so the whole conversation is exercised
// without the account's real password.
struct PamOwnerCheckTest : ::testing::Test {
    QTemporaryDir folder;
    std::optional<PamOwnerCheck> check;
    QStringList reasons;
    // What the prompt answers: no value stands for a cancelled prompt, while an empty string is a
    // password that is tried and fails.
    std::optional<QString> typed;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QString script = folder.filePath(QStringLiteral("check-password"));
        // The empty delimiter makes read take its whole input up to a NUL or the end, and IFS=
        // keeps blanks at either end. The script exits with the result of its last comparison,
        // which pam_exec turns into success or failure.
        write(script, "#!/bin/bash\nIFS= read -r -d '' password\n"
                      "[ \"$password\" = \"right horse\" ]\n");
        ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        write(folder.filePath(QStringLiteral("orvalin-test")),
              "auth required pam_exec.so expose_authtok quiet " + script.toUtf8() + "\n");
        // PAM finds the rules by file name, so the service name has to match the file written just
        // above.
        check.emplace(QStringLiteral("orvalin-test"), folder.path());
        check->askPassword = [this](const QString& reason, std::function<void(std::optional<QString>)> answer) {
            reasons.append(reason);
            answer(typed);
        };
    }
    static void write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::optional<PamOutcome> run()
    {
        std::optional<PamOutcome> outcome;
        check->check(QStringLiteral("open your vanels"), [&](PamOutcome o) { outcome = o; });
        waitUntil([&] { return outcome.has_value(); });
        // Still empty if no answer came in time, which equals none of the expected outcomes.
        return outcome;
    }
};

TEST_F(PamOwnerCheckTest, ThePasswordTypedDecides)
{
    const struct {
        std::optional<QString> typed;
        PamOutcome expected;
    } cases[] = {
        {QStringLiteral("right horse"), PamOutcome::passed},
        {QStringLiteral("wrong horse"), PamOutcome::failed},
        {QString(), PamOutcome::failed},
        {std::nullopt, PamOutcome::cancelled},
    };
    ASSERT_TRUE(check->isAvailable());
    for (const auto& c : cases) {
        typed = c.typed;
        EXPECT_EQ(run(), c.expected) << c.typed.value_or(QStringLiteral("<cancelled>")).toStdString();
    }
    EXPECT_EQ(reasons, QStringList(4, QStringLiteral("open your vanels")));
    EXPECT_EQ(check->checkName(), QStringLiteral("your password"));
}

TEST_F(PamOwnerCheckTest, WithoutAPromptOrRulesNoCheckIsPossible)
{
    PamOwnerCheck noRules(QStringLiteral("no-such-service"), folder.path());
    // With a working prompt in place, the missing rules are the only reason left to be
    // unavailable.
    noRules.askPassword = check->askPassword;
    EXPECT_FALSE(noRules.isAvailable());

    check->askPassword = nullptr;
    EXPECT_FALSE(check->isAvailable());
    // The check still calls back when it cannot run, and does so without prompting.
    EXPECT_EQ(run(), PamOutcome::unavailable);
    EXPECT_TRUE(reasons.isEmpty());
}

} // namespace
