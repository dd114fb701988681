/*
 * Checks the account model, the sign-in steps and the server address as plain values, without any
 * network. Accounts are read from and written to JSON to fix which gaps are filled with defaults,
 * which values are rejected and how much of the time survives. Steps and providers are compared
 * directly, and the address is checked by building a full URL from its parts.
 */
#include "OrvalinCore/Models/Account/Account.h"
#include "OrvalinCore/Models/Account/Server.h"
#include "OrvalinCore/Models/Account/SignInProvider.h"
#include "OrvalinCore/Models/Account/SignInStep.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "tests/Support/ManualClock.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(AccountTest, MissingKeysTakeDefaultsAndTheMomentOfReading)
{
    const ManualClock clock;
    // A null counts as a missing key and an unknown key is ignored. The sign-in time then falls
    // back to the clock passed to the read.
    const auto document = JsonDocument::parse(R"({"id":null,"extra":1})");
    ASSERT_TRUE(document);
    const auto account = Account::read(document->root(), clock);
    ASSERT_TRUE(account);
    EXPECT_EQ(*account, (Account{QString(), QString(), QString(), clock.now()}));
    EXPECT_FALSE(account->isUsable());

    // A key that is present with the wrong type fails the whole read instead of taking its
    // default, and so does a document that is not an object.
    for (const char* bad : {R"({"email":7})", R"({"signedInAt":"yesterday"})", R"({"token":false})", "[]"})
        EXPECT_FALSE(Json::decode<Account>(bad)) << bad;
}

TEST(AccountTest, UsableWithEmailAndTokenWhateverTheId)
{
    const QDateTime at = IsoDate::fromSecondsSinceEpoch(1767225600);
    EXPECT_TRUE((Account{QString(), QStringLiteral("a@b.c"), QStringLiteral("t"), at}).isUsable());
    EXPECT_FALSE((Account{QStringLiteral("u1"), QStringLiteral("a@b.c"), QString(), at}).isUsable());
    EXPECT_FALSE((Account{QStringLiteral("u1"), QString(), QStringLiteral("t"), at}).isUsable());
}

TEST(AccountTest, WritesAllFourKeysAndReadsBackToTheSecond)
{
    const Account account{QStringLiteral("u1"), QStringLiteral("a@b.c"), QString(),
                          IsoDate::fromSecondsSinceEpoch(1767225600)};
    const QByteArray written = Json::encode(account);
    EXPECT_EQ(written, R"({"email":"a@b.c","id":"u1","signedInAt":"2026-01-01T00:00:00Z","token":""})");
    EXPECT_EQ(Json::decode<Account>(written), account);

    Account fractional = account;
    // Half a second is lost in writing, as the text stops at whole seconds, so the account read
    // back equals the original and not the one that was written.
    fractional.signedInAt = fractional.signedInAt.addMSecs(500);
    EXPECT_EQ(Json::decode<Account>(Json::encode(fractional)), account);
    EXPECT_NE(fractional, account);
    Account withToken = account;
    withToken.token = QStringLiteral("t");
    EXPECT_NE(withToken, account);
}

TEST(SignInStepTest, StepsAreEqualByCaseAndValue)
{
    // The two codes differ in their last character alone, S against T, so the inequality below
    // depends on comparing the full code.
    const auto code = RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));
    const auto other = RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRT"));
    ASSERT_TRUE(code && other);
    EXPECT_EQ(SignInStep::email(), SignInStep::email());
    EXPECT_NE(SignInStep::email(), SignInStep::signedIn());
    EXPECT_NE(SignInStep::code(QStringLiteral("a@b.c")), SignInStep::code(QStringLiteral("d@b.c")));
    EXPECT_EQ(SignInStep::code(QStringLiteral("a@b.c")).sentTo(), u"a@b.c");
    // The grouped form of a code must read back as the same code.
    EXPECT_EQ(SignInStep::recovery(*code), SignInStep::recovery(*RecoveryCode::fromText(code->grouped())));
    EXPECT_NE(SignInStep::recovery(*code), SignInStep::recovery(*other));
    // The same code in two kinds of step must not compare equal.
    EXPECT_NE(SignInStep::recovery(*code), SignInStep::protect(*code));
    EXPECT_EQ(SignInStep::protect(*code).kind(), SignInStep::Kind::protect);
    EXPECT_EQ(SignInStep::protect(*code).recoveryCode(), code);
    EXPECT_EQ(SignInStep::signedIn().recoveryCode(), std::nullopt);
}

TEST(ServerTest, ProvidersByExactRawTextAndOneSlashBeforeThePath)
{
    EXPECT_EQ(allCases<SignInProvider>(),
              (std::vector{SignInProvider::apple, SignInProvider::google, SignInProvider::microsoft}));
    // The match is exact, so "microsoft" is found while "Apple" and "GOOGLE" are not.
    EXPECT_EQ(enumFromRaw<SignInProvider>(u"microsoft"), SignInProvider::microsoft);
    EXPECT_EQ(enumFromRaw<SignInProvider>(u"Apple"), std::nullopt);
    EXPECT_EQ(enumFromRaw<SignInProvider>(u"GOOGLE"), std::nullopt);

    // The root must not end in a slash, because the path added here begins with one; two would
    // give "//api" at the start of the path.
    const QUrl start(Server::root() + QStringLiteral("/api/auth/") + rawValue(SignInProvider::google) + QStringLiteral("/start?login=a"));
    EXPECT_EQ(start.scheme(), u"https");
    EXPECT_EQ(start.path(), u"/api/auth/google/start");
    EXPECT_FALSE(Server::root().endsWith(u'/'));
}

} // namespace
