/*
 * Checks PackService on two levels. The first tests hand ready-made results to its static readers
 * and look at its messages, addresses and settings without sending a request. The wire tests send
 * real requests to a local HTTP server, so their answers arrive through the event loop and each
 * test has to wait for them. Between them they fix how a reply turns into packs or into one of the
 * failures offline, malformed and notFound.
 */
#include "OrvalinServices/Packs/PackService.h"

#include "OrvalinCore/AI/HttpRequest.h"

#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/TemporaryFolder.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Failure = PackCatalogue::Failure;

// Bad rows are made from this text by replacing exact pieces such as "version":3, so a change of
// spelling here would leave those replacements without effect.
const QByteArray summaryA = R"({"id":"writing","name":"Writing","summary":"Sharper prose","iconSystemName":"pencil",)"
                            R"("version":3,"count":12,"updatedAt":"2026-11-02T08:00:00Z"})";
const QByteArray summaryB = R"({"id":"code-review","name":"Code review","summary":"Reviews","iconSystemName":"hammer",)"
                            R"("version":1,"count":4,"updatedAt":"2026-10-01T00:00:00Z"})";
// Has no count, unlike a summary, and is accepted without one.
const QByteArray writingPack = R"({"id":"writing","name":"Writing","summary":"Sharper prose","iconSystemName":"pencil",)"
                               R"("version":3,"updatedAt":"2026-11-02T08:00:00Z","entries":[)"
                               R"({"id":"w1","name":"Tighten","iconSystemName":"scissors","template":"Tighten: {{selection}}"}]})";

HttpResult reply(int status, QByteArray body, bool overBound = false)
{
    return HttpReply{status, std::move(body), overBound, {}};
}

// With no failure set, the read must succeed and give these ids in this order; otherwise the ids
// are not looked at.
struct CatalogCase {
    const char* name;
    HttpResult result;
    std::optional<Failure> failure;
    std::vector<QString> ids;
};

// The list is taken whole or refused whole: one bad row makes the entire reply malformed. The
// status is judged apart from the body, as 404 and 500 fail in their own way although they carry a
// valid list.
TEST(PackServiceTest, ReadsTheCatalogueOrFailsWhole)
{
    // One byte over the bound by itself. Spaces after a valid list are still valid JSON, so only
    // the length can get that reply refused.
    const QByteArray big(PackService::maximumReplyBytes + 1, ' ');
    const std::vector<CatalogCase> cases{
        {"empty list", reply(200, R"({"packs": []})"), std::nullopt, {}},
        {"two rows in reply order, other keys ignored",
         reply(200, "{\"etag\":1,\"packs\":[" + summaryB + "," + summaryA + "]}"), std::nullopt,
         {QStringLiteral("code-review"), QStringLiteral("writing")}},
        {"no packs key", reply(200, R"({"items": []})"), Failure::malformed, {}},
        {"packs not an array", reply(200, R"({"packs": {}})"), Failure::malformed, {}},
        {"a row without its count", reply(200, R"({"packs":[{"id":"x","name":"X","summary":"","iconSystemName":"a",)"
                                               R"("version":1,"updatedAt":"2026-01-01T00:00:00Z"}]})"),
         Failure::malformed, {}},
        {"a row with a text version", reply(200, QByteArray(summaryA).replace("\"version\":3", "\"version\":\"3\"")
                                                     .prepend("{\"packs\":[").append("]}")),
         Failure::malformed, {}},
        {"a row with a date that is no date", reply(200, QByteArray(summaryA).replace("2026-11-02T08:00:00Z", "soon")
                                                             .prepend("{\"packs\":[").append("]}")),
         Failure::malformed, {}},
        {"an array at the top", reply(200, "[" + summaryA + "]"), Failure::malformed, {}},
        {"an HTML page", reply(200, "<html><body>Maintenance</body></html>"), Failure::malformed, {}},
        {"a body over the bound", reply(200, "{\"packs\":[]}" + big), Failure::malformed, {}},
        {"cut off by the client", reply(200, {}, true), Failure::malformed, {}},
        {"not found", reply(404, R"({"packs": []})"), Failure::notFound, {}},
        {"server error", reply(500, R"({"packs": []})"), Failure::offline, {}},
        {"no content", reply(204, {}), Failure::offline, {}},
        {"a redirect not followed", reply(302, {}), Failure::offline, {}},
        {"no reply at all", HttpFailure{HttpFailure::Kind::timedOut, {}}, Failure::offline, {}},
    };
    for (const CatalogCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = PackService::readCatalog(c.result);
        // A good read has no error, which equals the empty failure of its case, so one comparison
        // serves both outcomes.
        ASSERT_EQ(read.error(), c.failure);
        if (!read.ok())
            continue;
        std::vector<QString> ids;
        for (const PackSummary& row : read.value())
            ids.push_back(row.id);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(PackServiceTest, ReadsAPackWithEveryField)
{
    const auto read = PackService::readPack(reply(200, writingPack));
    ASSERT_TRUE(read.ok());
    const Pack& pack = read.value();
    EXPECT_EQ(pack.id, QStringLiteral("writing"));
    EXPECT_EQ(pack.version, 3);
    EXPECT_EQ(pack.updatedAt, QDateTime(QDate(2026, 11, 2), QTime(8, 0), Qt::UTC));
    ASSERT_EQ(pack.entries.size(), 1u);
    EXPECT_EQ(pack.entries[0], (Pack::Entry{QStringLiteral("w1"), QStringLiteral("Tighten"),
                                            QStringLiteral("scissors"), QStringLiteral("Tighten: {{selection}}")}));

    // Each body comes with status 200, so it is the content that is refused: a renamed key in the
    // pack, a renamed key in its entry, JSON null, and no text at all.
    const std::vector<std::pair<QByteArray, Failure>> refused{
        {QByteArray(writingPack).replace("\"entries\"", "\"items\""), Failure::malformed},
        {QByteArray(writingPack).replace("\"template\"", "\"text\""), Failure::malformed},
        {"null", Failure::malformed},
        {"", Failure::malformed},
    };
    for (const auto& [body, failure] : refused) {
        SCOPED_TRACE(body.constData());
        EXPECT_EQ(PackService::readPack(reply(200, body)).error(), failure);
    }
}

// Only the offline message names the host, taken from the base address without its path. The
// manager is there to construct the service; no request goes out.
TEST(PackServiceTest, NamesEachFailureForTheUser)
{
    QNetworkAccessManager network;
    const PackService service(QUrl(QStringLiteral("https://packs.example.org/api/packs")), network);
    EXPECT_EQ(service.message(Failure::offline), QStringLiteral("We could not reach packs.example.org."));
    EXPECT_EQ(service.message(Failure::malformed), QStringLiteral("That pack arrived damaged. We will look into it."));
    EXPECT_EQ(service.message(Failure::notFound), QStringLiteral("That pack has been retired."));
}

// The id must stay one segment. Unencoded, a/b?c#d would split into a further segment, a query and
// a fragment. Escapes are made from UTF-8 bytes, so é becomes %C3%A9.
TEST(PackServiceTest, PutsThePackIdIntoOneEncodedPathSegment)
{
    QNetworkAccessManager network;
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("writing"), QStringLiteral("/api/packs/writing")},
        {QStringLiteral("my pack"), QStringLiteral("/api/packs/my%20pack")},
        {QStringLiteral("a/b?c#d"), QStringLiteral("/api/packs/a%2Fb%3Fc%23d")},
        {QStringLiteral("café"), QStringLiteral("/api/packs/caf%C3%A9")},
    };
    // A base with or without a closing slash must lead to the same address.
    for (const QString& base : {QStringLiteral("https://h.example/api/packs"), QStringLiteral("https://h.example/api/packs/")}) {
        const PackService service{QUrl(base), network};
        for (const auto& [id, path] : cases) {
            SCOPED_TRACE(id.toStdString());
            const QUrl url = service.packURL(id);
            // path() decodes by default, which would turn %2F back into a slash and hide the
            // difference.
            EXPECT_EQ(url.path(QUrl::FullyEncoded), path);
            EXPECT_EQ(url.host(), QStringLiteral("h.example"));
            EXPECT_FALSE(url.hasQuery());
            EXPECT_FALSE(url.hasFragment());
        }
    }
}

TEST(PackServiceTest, TakesTheCatalogueAddressFromTheDefaultsWhenItIsAWebAddress)
{
    TemporaryFolder folder;
    // A file of its own keeps the user's real settings out of the test.
    QSettings defaults(folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
    EXPECT_EQ(PackService::configuredBase(defaults), PackService::defaultBase());
    EXPECT_EQ(PackService::defaultBase().path(), QStringLiteral("/api/packs"));
    EXPECT_EQ(PackService::defaultBase().scheme(), QStringLiteral("https"));

    // The flag says whether the address is taken. Of these, http and https are; other schemes and
    // text that is no address give way to the default.
    const std::vector<std::pair<QString, bool>> cases{
        {QStringLiteral("http://127.0.0.1:8080/api/packs"), true},
        {QStringLiteral("https://staging.example.org/api/packs"), true},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("ftp://example.org/packs"), false},
        {QStringLiteral("not an address"), false},
        {QString(), false},
    };
    for (const auto& [value, taken] : cases) {
        SCOPED_TRACE(value.toStdString());
        defaults.setValue(PackService::baseSettingKey, value);
        EXPECT_EQ(PackService::configuredBase(defaults), taken ? QUrl(value) : PackService::defaultBase());
    }
}

// The service is built from the server's address and the network, so both must be declared before
// it.
class PackServiceWireTest : public ::testing::Test {
protected:
    // A proxy set on the machine must not come between the client and the local server.
    PackServiceWireTest() { network.setProxy(QNetworkProxy::NoProxy); }

    // Turns the callback into a return value: ask starts the request, then the event loop runs
    // until an answer is there. If none comes in time, the expectation fails and the result is
    // empty. T is named at the call, since it cannot be deduced from a lambda passed for a
    // std::function.
    template <class T>
    std::optional<PackCatalogue::Result<T>> wait(const std::function<void(std::function<void(PackCatalogue::Result<T>)>)>& ask)
    {
        std::optional<PackCatalogue::Result<T>> answer;
        ask([&](PackCatalogue::Result<T> given) { answer.emplace(std::move(given)); });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer;
    }

    LocalHttpServer server;
    QNetworkAccessManager network;
    PackService service{server.url(QStringLiteral("/api/packs")), network};
};

TEST_F(PackServiceWireTest, FetchesTheCatalogueWithAPlainGet)
{
    server.route("/api/packs", {200, {{"Content-Type", "application/json"}}, "{\"packs\":[" + summaryA + "]}"});
    const auto answer = wait<std::vector<PackSummary>>([&](auto done) { service.catalog(done); });
    ASSERT_TRUE(answer && answer->ok());
    ASSERT_EQ(answer->value().size(), 1u);
    EXPECT_EQ(answer->value()[0].count, 12);

    ASSERT_EQ(server.requests.size(), 1u);
    const LocalHttpServer::Request& sent = server.requests[0];
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/api/packs");
    EXPECT_TRUE(sent.body.isEmpty());
    EXPECT_FALSE(sent.hasHeader("Content-Type"));
    EXPECT_FALSE(sent.hasHeader("Authorization"));
}

TEST_F(PackServiceWireTest, FetchesAPackByItsEncodedId)
{
    // Both the route and the path below are in encoded form, so the id must travel as my%20pack,
    // neither decoded nor encoded twice.
    server.route("/api/packs/my%20pack", {200, {}, writingPack});
    const auto answer = wait<Pack>([&](auto done) { service.pack(QStringLiteral("my pack"), done); });
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(answer->value().entries.size(), 1u);
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].path, "/api/packs/my%20pack");
}

// A 404 is a reply and means the pack is retired. A connection that ends early gives no usable
// reply and must not pass for a damaged pack.
TEST_F(PackServiceWireTest, AnUnknownPackIsRetiredAndAHangUpIsOffline)
{
    server.route("/api/packs/gone", {404, {}, "Not Found"});
    server.route("/api/packs/flaky", {200, {}, {}, false, true});
    EXPECT_EQ(wait<Pack>([&](auto done) { service.pack(QStringLiteral("gone"), done); })->error(),
              Failure::notFound);
    EXPECT_EQ(wait<Pack>([&](auto done) { service.pack(QStringLiteral("flaky"), done); })->error(),
              Failure::offline);
}

TEST_F(PackServiceWireTest, AnEndlessChunkedPackIsCutAtThePacksOwnBound)
{
    LocalHttpServer::Reply endless{200, {}, "{\"id\":\"writing\",\"pad\":\""};
    endless.chunked = true;
    endless.endless = true;
    // Past the pack's own bound but short of the bound of other replies, the
    // server falls silent: only the pack's bound can end the reply as too
    // large; under the other bound it would run into its time-out instead.
    // (What the server wrote says little: the kernel's socket buffers on the
    // loopback take tens of megabytes the client never reads.)
    endless.silentAfter = HttpRequest::maximumReplyBytes / 2;
    // Keeps the two bounds far enough apart at compile time; otherwise the server could fall
    // silent before the pack's bound is reached.
    static_assert(PackService::maximumReplyBytes < HttpRequest::maximumReplyBytes / 2);
    server.route("/api/packs/writing", endless);
    const auto result = wait<Pack>([&](auto done) { service.pack(QStringLiteral("writing"), done); });
    ASSERT_TRUE(result);
    // A time-out would have read as offline, so malformed shows that the size ended the reply.
    EXPECT_EQ(result->error(), Failure::malformed);
}

TEST_F(PackServiceWireTest, ANetworkWithNoServerIsOffline)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Listening first gets a free port from the system. The number must be read before close(),
    // after which serverPort() gives 0 and the port has no listener.
    const quint16 port = closed.serverPort();
    closed.close();
    PackService nowhere(QUrl(QStringLiteral("http://127.0.0.1:%1/api/packs").arg(port)), network);
    EXPECT_EQ(wait<std::vector<PackSummary>>([&](auto done) { nowhere.catalog(done); })->error(), Failure::offline);
}

TEST_F(PackServiceWireTest, AClientGoneBeforeTheReplyNeverAnswers)
{
    server.route("/api/packs", {200, {}, {}, true});
    bool answered = false;
    {
        PackService shortLived(server.url(QStringLiteral("/api/packs")), network);
        shortLived.catalog([&](auto) { answered = true; });
        // The request has to reach the server first, so that the service goes away while a reply
        // is still due.
        waitUntil([&] { return !server.requests.empty(); });
    }
    // The condition never holds, so the event loop runs for 100 ms and a late answer gets its
    // chance to show.
    waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_FALSE(answered);
}

} // namespace
