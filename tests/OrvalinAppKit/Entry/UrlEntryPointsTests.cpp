/*
 * Opens links through UrlEntryPoints and records what they set off: a vanel run, a shared link
 * shown or an alert. open() takes the first link of the app's own scheme; an insert link must
 * carry the secret and name a usable vanel, then passes the lock gate and runs, and another link
 * of the scheme goes to showSharedLink. Runs land in calls and shared links in shared, so a test
 * can also see what stayed silent.
 */
#include "OrvalinAppKit/Entry/UrlEntryPoints.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Storage/InsertSecret.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/OrvalinAppKit/Lock/GatedStore.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

// Sixty-four characters: the first four replaced and the other sixty left as a. The refusal rows
// below use a key of equal length with other content, and this one cut to 63.
const QString secret = QString(64, u'a').replace(0, 4, QStringLiteral("0f9e"));

struct UrlEntryPointsTest : ::testing::Test, GatedStore {
    QStringList calls;
    QStringList shared;
    bool linkHoldsPrompt = false;
    std::vector<std::pair<QString, QString>> alerts;
    // The runner's two callbacks write to one list, so the order of snapshot and execute is
    // checked along with the fact that they ran.
    UrlEntryPoints links{repository, gate,
                         VanelRunner{[this] { calls.append(QStringLiteral("snapshot")); },
                                     [this](const Vanel& vanel, auto) {
                                         calls.append(QStringLiteral("execute ") + vanel.name);
                                     }},
                         secret};
    // Stored after links was built, which works because a link's vanel is looked up in the
    // repository when the link is opened.
    Vanel shorten = storeVanel(repository, {QStringLiteral("Shorten")});

    void SetUp() override
    {
        links.showSharedLink = [this](const QString& link) {
            shared.append(link);
            return linkHoldsPrompt;
        };
        links.showAlert = [this](const QString& title, const QString& text) { alerts.emplace_back(title, text); };
    }
    static QString insertLink(const Vanel& vanel, const QString& key = secret)
    {
        return InsertSecret::insertLink(vanel.id, key).toString(QUrl::FullyEncoded);
    }
};

TEST_F(UrlEntryPointsTest, AnInsertLinkWithTheSecretRunsTheVanelWithoutOpeningAnything)
{
    links.open({insertLink(shorten)});
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute Shorten")}));
    EXPECT_TRUE(shared.isEmpty());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(UrlEntryPointsTest, OfSeveralLinksOnlyTheFirstOfTheAppsOwnLowerCaseSchemeIsHandled)
{
    const Vanel explain = storeVanel(repository, {QStringLiteral("Explain Again")});
    // The web link and the upper-case scheme are passed over, Explain Again is the first match,
    // and the link to Shorten behind it is dropped.
    links.open({QStringLiteral("https://example.com/#") + shorten.id.toString(QUuid::WithoutBraces),
                QStringLiteral("ORVALIN://insert?key=") + secret + u'#' + shorten.id.toString(QUuid::WithoutBraces),
                insertLink(explain), insertLink(shorten)});
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute Explain Again")}));

    calls.clear();
    links.open({});
    links.open({QStringLiteral("mailto:someone@example.com")});
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(shared.isEmpty());
}

TEST_F(UrlEntryPointsTest, AnInsertLinkThatCannotBeTrustedOrNamesNoUsableVanelDoesNothing)
{
    const Vanel hidden = storeVanel(repository, {QStringLiteral("Hidden"), ActionType::insertTemplate, 100, false});
    const Vanel deleted = storeVanel(repository, {QStringLiteral("Deleted"), ActionType::insertTemplate, 101, true,
                                                  std::nullopt, std::nullopt, true});
    const Vanel workflow = storeVanel(repository, {QStringLiteral("Workflow"), ActionType::chain});
    const Vanel group = storeVanel(repository, {QStringLiteral("Group"), ActionType::group});
    const Vanel ai = storeVanel(repository, {QStringLiteral("Ask AI"), ActionType::aiTransform});
    // Never stored, so its link has a good key and a well-formed id that leads nowhere.
    Vanel stranger;
    stranger.id = QUuid::createUuid();
    const QString id = shorten.id.toString(QUuid::WithoutBraces);
    // Three rows fail on the key, three on the fragment and six on the vanel the id leads to, so
    // each check is tried with the others satisfied.
    const struct {
        const char* why;
        QString link;
    } rows[] = {
        {"no key", QStringLiteral("orvalin://insert#") + id},
        {"wrong key", insertLink(shorten, QString(64, u'b'))},
        {"key cut short", insertLink(shorten, secret.left(63))},
        {"empty fragment", QStringLiteral("orvalin://insert?key=") + secret},
        {"braced id", QStringLiteral("orvalin://insert?key=") + secret + QStringLiteral("#{") + id + u'}'},
        {"not an id", QStringLiteral("orvalin://insert?key=") + secret + QStringLiteral("#shorten")},
        {"unknown id", insertLink(stranger)},
        {"switched off", insertLink(hidden)},
        {"deleted", insertLink(deleted)},
        {"workflow", insertLink(workflow)},
        {"group", insertLink(group)},
        {"AI vanel", insertLink(ai)},
    };
    for (const auto& row : rows) {
        links.open({row.link});
        EXPECT_TRUE(calls.isEmpty()) << row.why;
        calls.clear();
    }
    // A refused insert link is neither passed on as a share link nor explained in an alert.
    EXPECT_TRUE(shared.isEmpty());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(UrlEntryPointsTest, WithoutASecretOfItsOwnTheAppRunsNoInsertLink)
{
    UrlEntryPoints unkeyed(repository, gate, VanelRunner{{}, [this](const Vanel&, auto) { calls.append(QStringLiteral("run")); }},
                           std::nullopt);
    unkeyed.open({insertLink(shorten)});
    // An empty key in the link must not pass as a match for a secret that is absent.
    unkeyed.open({insertLink(shorten, QString())});
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(UrlEntryPointsTest, AnInsertLinkWaitsForTheOwnerWhileTheFlowerIsLocked)
{
    lockEverything(repository);

    links.open({insertLink(shorten)});
    EXPECT_TRUE(calls.isEmpty());
    // Cancelling drops the link for good: it has to be opened again, and that brings a new check.
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::cancelled));
    EXPECT_TRUE(calls.isEmpty());
    links.open({insertLink(shorten)});
    ASSERT_TRUE(check.finish(OwnerCheck::Outcome::passed));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("snapshot"), QStringLiteral("execute Shorten")}));
}

TEST_F(UrlEntryPointsTest, AnyOtherLinkOfTheSchemeIsAShareLinkAndOneWithoutAPromptIsExplained)
{
    const QString share = QStringLiteral("orvalin://share#eyJuIjoiQ3V0In0");
    const QString hostless = QStringLiteral("orvalin:#eyJuIjoiQ3V0In0");
    linkHoldsPrompt = true;
    links.open({share});
    EXPECT_TRUE(alerts.empty());

    linkHoldsPrompt = false;
    // Without a host the link is still of the app's scheme, so it is handed over unchanged, and
    // the false result brings the one alert.
    links.open({hostless});
    EXPECT_EQ(shared, (QStringList{share, hostless}));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, QStringLiteral("That link does not hold a prompt"));
    EXPECT_EQ(alerts[0].second,
              QStringLiteral("Links are long, and chat apps and email clients cut them. Ask for it again as plain "
                             "text, or have the sender paste the prompt itself."));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(UrlEntryPointsTest, OnlyArgumentsThatAreLinksAreHandedOn)
{
    // /home/a:b holds a colon but is a path, so it is left out. Links of foreign schemes do pass
    // here; choosing by scheme is left to open().
    EXPECT_EQ(UrlEntryPoints::linksIn({QStringLiteral("--settings"), QStringLiteral("General"),
                                       QStringLiteral("orvalin://insert#x"), QStringLiteral("/home/a:b"),
                                       QStringLiteral("https://example.com")}),
              (QStringList{QStringLiteral("orvalin://insert#x"), QStringLiteral("https://example.com")}));
}

} // namespace
