/*
 * Drives the HTTP sync transport against a local server and checks both the requests it posts and
 * how it reads the replies. The fixture's pull() and push() turn the callback interface into plain
 * return values by running the event loop until an answer arrives. Tests set a canned reply first,
 * then call a helper, then look at the result and at the requests the server recorded. The last
 * test swaps canned replies for a server double that stores records, so that two transports can
 * exchange them.
 */
#include "OrvalinServices/Sync/HTTPSyncTransport.h"

#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Sync/SyncServerDouble.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/QStringPrinter.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <gtest/gtest.h>

namespace {

// These texts are compared word for word with the failure's description, so a change of wording in
// the transport must be made here too.
const QString signedOutMessage = QStringLiteral("You have been signed out. Sign in again to carry on.");
const QString serverMessage = QStringLiteral("Something went wrong at our end. Try again in a minute.");

// The contents follow from the arguments alone, so two calls with the same id and revision compare
// equal. Revision 2, for example, gives the sealed text "sealed-2" and the version "v2".
SyncEnvelope envelope(const char* id, qint64 revision)
{
    return SyncEnvelope{QStringLiteral("vanel"), QUuid(QString::fromLatin1(id)), revision,
                        IsoDate::fromSecondsSinceEpoch(1767225600), false, QStringLiteral("sealed-") + QString::number(revision),
                        QStringLiteral("v") + QString::number(revision)};
}

const char* const firstId = "11111111-1111-1111-1111-111111111111";
const char* const secondId = "22222222-2222-2222-2222-222222222222";

class HTTPSyncTransportTest : public ::testing::Test {
protected:
    // The order of these members matters: the transport's initialiser asks the server for its
    // address and takes the network manager, so both must be declared before it.
    LocalHttpServer server;
    QNetworkAccessManager network;
    // The transport gets a function that reads this member instead of a copy of the text, so a
    // test can change the session halfway through by assigning to it.
    QString token = QStringLiteral("session-token");
    HTTPSyncTransport transport{server.url(QStringLiteral("/api/sync")), [this] { return token; }, network};

    // Keeps a proxy configured on the machine from coming between the test and its local server.
    void SetUp() override { network.setProxy(QNetworkProxy::NoProxy); }

    void answer(const QByteArray& path, int status, const QByteArray& body)
    {
        server.route(path, LocalHttpServer::Reply{status, {}, body});
    }

    SyncResult<SyncTransport::Pulled> pull(qint64 since)
    {
        std::optional<SyncResult<SyncTransport::Pulled>> result;
        transport.pull(since, [&](SyncResult<SyncTransport::Pulled> r) { result = std::move(r); });
        // The callback writes to a local by reference, so the helper has to wait here before
        // returning. If the wait runs out, the expectation fails and the caller gets a "no answer"
        // failure instead of reading an empty optional.
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(SyncFailure::ofRoute(QStringLiteral("no answer")));
    }

    SyncResult<SyncTransport::Pushed> push(std::vector<SyncEnvelope> envelopes)
    {
        std::optional<SyncResult<SyncTransport::Pushed>> result;
        transport.push(std::move(envelopes), [&](SyncResult<SyncTransport::Pushed> r) { result = std::move(r); });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(SyncFailure::ofRoute(QStringLiteral("no answer")));
    }
};

TEST_F(HTTPSyncTransportTest, PullPostsTheTokenAndCursorAsJsonInTheBodyOnly)
{
    answer("/api/sync/pull", 200, "{}");
    ASSERT_TRUE(pull(42).ok());

    ASSERT_EQ(server.requests.size(), 1u);
    const auto& request = server.requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("content-type"), "application/json");
    // Both sides are compared as parsed JSON, so spacing in the body plays no part. The headers
    // are then searched for the token, since it may travel in the body only.
    EXPECT_EQ(JsonValue::parse(request.body),
              JsonValue(JsonObject{{QStringLiteral("since"), 42}, {QStringLiteral("token"), token}}));
    for (const auto& [name, value] : request.headers)
        EXPECT_FALSE(value.contains(token.toUtf8())) << name.constData();
}

// The cursor moves past everything a reply held, so a record that is no
// envelope is handed back as it came, with what of its kind and id could be read.
TEST_F(HTTPSyncTransportTest, ReadsWhatAPullReplyHoldsAndHandsBackWhatItCannotRead)
{
    const QByteArray valid1 = envelope(firstId, 1).encoded();
    const QByteArray valid2 = envelope(secondId, 2).encoded();
    // The id and kind can be read but the revision is a text, so the record fails as an envelope
    // while still yielding both for the set-aside entry.
    const QByteArray wrongType = R"({"id":"33333333-3333-3333-3333-333333333333","kind":"vanel","revision":"three"})";
    const struct {
        const char* name;
        int status;
        QByteArray body;
        std::vector<QUuid> ids;
        // Each case pulls from 7, so an expected 7 means the reply held no usable cursor and the
        // old one stands. A cursor written as the text "12" counts as unusable.
        qint64 cursor;
        bool more;
        std::vector<SyncSetAside> unread;
    } cases[] = {
        {"an empty object", 200, "{}", {}, 7, false, {}},
        {"records, cursor and more", 200,
         R"({"records":[)" + valid1 + "," + valid2 + R"(],"cursor":12,"more":true})",
         {QUuid(firstId), QUuid(secondId)}, 12, true, {}},
        {"one object that is no envelope among valid ones", 200,
         R"({"records":[)" + valid1 + "," + wrongType + "," + valid2 + R"(],"cursor":12})",
         {QUuid(firstId), QUuid(secondId)}, 12, false,
         {SyncSetAside{u"vanel"_qs, QUuid("33333333-3333-3333-3333-333333333333"), wrongType}}},
        {"an envelope without its id", 200, R"({"records":[{"kind":"vanel","revision":1}]})", {}, 7, false,
         {SyncSetAside{u"vanel"_qs, std::nullopt, R"({"kind":"vanel","revision":1})"}}},
        {"a text among the records", 200, R"({"records":[)" + valid1 + R"(,"stray"]})", {QUuid(firstId)}, 7,
         false, {SyncSetAside{QString(), std::nullopt, R"("stray")"}}},
        {"a cursor written as text", 200, R"({"cursor":"12","more":"yes"})", {}, 7, false, {}},
        {"another error, with status 503", 503, R"({"error":"busy"})", {}, 7, false, {}},
        {"status 500 with records", 500, R"({"records":[)" + valid1 + R"(],"cursor":9})", {QUuid(firstId)}, 9,
         false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer("/api/sync/pull", c.status, c.body);
        const auto pulled = pull(7);
        // Even the replies with status 503 and 500 must succeed: a JSON object without the
        // signed-out error is read for its contents whatever the status, so the 500 reply still
        // yields its record and cursor 9.
        ASSERT_TRUE(pulled.ok());
        std::vector<QUuid> ids;
        for (const SyncEnvelope& e : pulled.value().records)
            ids.push_back(e.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(pulled.value().cursor, c.cursor);
        EXPECT_EQ(pulled.value().more, c.more);
        EXPECT_EQ(pulled.value().unread, c.unread);
    }
}

TEST_F(HTTPSyncTransportTest, FailsWhenSignedOutUnreadableOrUnreached)
{
    // The signed-out error decides by itself, with status 200 and a records array as much as with
    // 401. A body that is not a JSON object gives the server message, and a missing reply gives
    // the message about not reaching the service.
    const struct {
        const char* name;
        LocalHttpServer::Reply reply;
        QString message;
    } cases[] = {
        {"signed out, status 401", {401, {}, R"({"error":"signed_out"})"}, signedOutMessage},
        {"signed out, status 200", {200, {}, R"({"error":"signed_out","records":[]})"}, signedOutMessage},
        {"an HTML page", {500, {}, "<html><body>Bad gateway</body></html>"}, serverMessage},
        {"JSON that is no object", {200, {}, "[1,2]"}, serverMessage},
        {"no reply at all", {200, {}, {}, false, true}, QStringLiteral("We could not reach orvalin.app.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both routes get the same reply because pull and push must report a failure in the same
        // words.
        server.route("/api/sync/pull", c.reply);
        server.route("/api/sync/push", c.reply);
        const auto pulled = pull(3);
        ASSERT_FALSE(pulled.ok());
        EXPECT_EQ(pulled.error()->description(), c.message);
        const auto pushed = push({envelope(firstId, 1)});
        ASSERT_FALSE(pushed.ok());
        EXPECT_EQ(pushed.error()->description(), c.message);
    }
}

TEST_F(HTTPSyncTransportTest, PushSendsEveryEnvelopeAndReadsOnlyWellFormedIds)
{
    // Of the four accepted entries just the first has an id that parses; the malformed text, the
    // number and the empty object are dropped without failing the push.
    answer("/api/sync/push", 200,
           QByteArray(R"({"accepted":[{"id":")") + firstId + R"("},{"id":"not-a-uuid"},{"id":5},{}],)"
               + R"("rejected":[{"id":")" + secondId + R"("}]})");
    const auto pushed = push({envelope(firstId, 1), envelope(secondId, 2)});
    ASSERT_TRUE(pushed.ok());
    EXPECT_EQ(pushed.value().accepted, std::vector<QUuid>{QUuid(firstId)});
    EXPECT_EQ(pushed.value().rejected, std::vector<QUuid>{QUuid(secondId)});
    // The reply has no cursor, and a push then reports 0, unlike a pull, which falls back to the
    // cursor it was given.
    EXPECT_EQ(pushed.value().cursor, 0);

    const auto body = JsonValue::parse(server.requests.back().body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->stringMember(u"token"), token);
    const JsonValue* records = body->member(u"records");
    ASSERT_TRUE(records && records->isArray());
    ASSERT_EQ(records->array().size(), 2u);
    // The second record must equal the envelope's own encoding parsed as JSON, which shows that
    // records go out as nested objects in the order given, not as quoted text.
    EXPECT_EQ(records->array()[1], JsonValue::parse(envelope(secondId, 2).encoded()));
    EXPECT_EQ(records->array()[1].stringMember(u"updatedAt"), QStringLiteral("2026-01-01T00:00:00Z"));
}

TEST_F(HTTPSyncTransportTest, AnEmptyPushStillPostsAnEmptyRecordsArray)
{
    // An accepted member that is a text instead of an array reads as an empty list, and the cursor
    // beside it is still taken.
    answer("/api/sync/push", 200, R"({"accepted":"all","cursor":4})");
    const auto pushed = push({});
    ASSERT_TRUE(pushed.ok());
    EXPECT_TRUE(pushed.value().accepted.empty());
    EXPECT_EQ(pushed.value().cursor, 4);
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests.front().path, "/api/sync/push");
    const auto body = JsonValue::parse(server.requests.front().body);
    ASSERT_TRUE(body && body->member(u"records"));
    EXPECT_EQ(*body->member(u"records"), JsonValue(JsonArray{}));
}

// Two computers signed in to one account, through a server that keeps what it is given.
TEST_F(HTTPSyncTransportTest, WhatOneComputerPushesTheOtherPullsUnchanged)
{
    SyncServerDouble sync(server);
    sync.tokens = {token, QStringLiteral("other-computer")};
    QNetworkAccessManager otherNetwork;
    otherNetwork.setProxy(QNetworkProxy::NoProxy);
    HTTPSyncTransport other(server.url(QStringLiteral("/api/sync")), [] { return QStringLiteral("other-computer"); },
                            otherNetwork);

    const std::vector<SyncEnvelope> sent{envelope(firstId, 3), envelope(secondId, 1)};
    const auto pushed = push(sent);
    ASSERT_TRUE(pushed.ok());
    EXPECT_EQ(pushed.value().cursor, 2);

    // The fixture's pull() is tied to its own transport, so the second computer's answer has to be
    // waited for by hand.
    std::optional<SyncResult<SyncTransport::Pulled>> pulled;
    other.pull(0, [&](SyncResult<SyncTransport::Pulled> r) { pulled = std::move(r); });
    ASSERT_TRUE(waitUntil([&] { return pulled.has_value(); }));
    ASSERT_TRUE(pulled->ok());
    EXPECT_EQ(pulled->value().records, sent);
    EXPECT_EQ(pulled->value().cursor, 2);

    // The server double was not given this token. The same transport object now sends it, which
    // shows that the token is asked for at each request and not kept from the start.
    token = QStringLiteral("ended-session");
    const auto refused = pull(0);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error()->description(), signedOutMessage);
}

} // namespace
