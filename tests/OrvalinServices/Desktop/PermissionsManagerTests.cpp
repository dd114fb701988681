/*
 * Checks how a permissions manager decides that the app is blocked, by building it from a flag and
 * two fakes and comparing the reason it gives. The first test walks the order of reasons through a
 * table; the second counts the calls that reach the trust fake. Both managers in the second test
 * share one trust fake, so its counters run on from one to the next.
 */
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "Platform/Fakes/FakeAccessibilityTrust.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "tests/Support/EnvironmentOverride.h"

#include <gtest/gtest.h>

namespace {

using Block = PermissionsManager::BlockReason;

TEST(PermissionsManagerTest, BlocksForTheForcedReasonThenMissingTrustThenSecureInput)
{
    struct Case {
        const char* forced;
        bool canUseAccessibilityAPI;
        bool trusted;
        bool secureInput;
        std::optional<Block> expected;
    };
    // A forced reason is matched exactly, so "Secure", "" and "secure " force nothing. It also
    // outranks the real state: "secure" wins over missing trust, and "accessibility" holds even
    // where the API cannot be used.
    const Case cases[] = {
        {nullptr, true, true, false, std::nullopt},
        {nullptr, true, false, true, Block::accessibilityDenied},
        {nullptr, true, true, true, Block::secureInputActive},
        {nullptr, false, false, false, std::nullopt},
        {nullptr, false, false, true, Block::secureInputActive},
        {"secure", true, false, false, Block::secureInputActive},
        {"accessibility", true, true, false, Block::accessibilityDenied},
        {"accessibility", false, true, true, Block::accessibilityDenied},
        {"Secure", true, true, false, std::nullopt},
        {"", true, true, false, std::nullopt},
        {"secure ", true, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EnvironmentOverride environment;
        environment.set("ORVALIN_FORCE_BLOCKED", c.forced ? std::optional<QByteArray>(c.forced) : std::nullopt);
        FakeAccessibilityTrust trust;
        trust.trusted = c.trusted;
        FakeSecureInput secureInput;
        secureInput.active = c.secureInput;
        const PermissionsManager permissions(c.canUseAccessibilityAPI, trust, secureInput);
        EXPECT_EQ(permissions.currentBlock(), c.expected);
    }
}

TEST(PermissionsManagerTest, AskNoTrustWhereAccessibilityCannotBeUsed)
{
    FakeAccessibilityTrust trust;
    trust.trusted = false;
    FakeSecureInput secureInput;

    PermissionsManager sandboxed(false, trust, secureInput);
    EXPECT_TRUE(sandboxed.isAccessibilityTrusted());
    EXPECT_TRUE(sandboxed.requestAccessibility());
    EXPECT_EQ(trust.requests, 0);

    PermissionsManager normal(true, trust, secureInput);
    EXPECT_FALSE(normal.isAccessibilityTrusted());
    EXPECT_FALSE(normal.requestAccessibility());
    EXPECT_EQ(trust.requests, 1);
    // The manager was built before trust changed, so a true answer shows that it asks again and
    // keeps no old result.
    trust.trusted = true;
    EXPECT_TRUE(normal.isAccessibilityTrusted());
    normal.openAccessibilitySettings();
    EXPECT_EQ(trust.settingsOpened, 1);
}

} // namespace
