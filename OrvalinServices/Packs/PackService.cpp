/*
 * Fetches a list of packs, or one pack, over HTTP and hands the caller either a decoded value or a
 * failure. Both fetches go through `get`, which sets the same time limit and size bound. The reply
 * then passes one chain: `okBody` sorts it by status and size and parses the JSON, and `decoded`
 * reads the record and cleans its names. The readers are static and take a plain `HttpResult`, so
 * they need neither a client nor a network.
 */
#include "OrvalinServices/Packs/PackService.h"

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinCore/Models/Account/Server.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/OutsideName.h"
#include "OrvalinServices/Network/HttpClient.h"

#include <QSettings>

const QString PackService::baseSettingKey = QStringLiteral("packCatalogueURL");

namespace {

using Failure = PackCatalogue::Failure;

// The body of a 200 reply, or why there is none to read.
Outcome<JsonDocument, Failure> okBody(const HttpResult& result)
{
    const auto* reply = std::get_if<HttpReply>(&result);
    if (!reply)
        return Failure::offline;
    if (reply->status == 404)
        return Failure::notFound;
    // Comes after the 404 test, which would otherwise end up here as `offline`. A 500, for one, is
    // `offline`, so that `malformed` is left for a 200 whose body cannot be used.
    if (reply->status != 200)
        return Failure::offline;
    // Tested before parsing, so an oversized body costs no parse. A body of exactly
    // `maximumReplyBytes` still passes.
    if (reply->bodyOverBound || reply->body.size() > PackService::maximumReplyBytes)
        return Failure::malformed;
    auto document = JsonDocument::parse(reply->body);
    if (!document)
        return Failure::malformed;
    return std::move(*document);
}

// Names from the maker's server are shown and printed as the user's own are.
void cleanNames(std::vector<PackSummary>& summaries)
{
    for (PackSummary& summary : summaries)
        summary.name = OutsideName::cleaned(summary.name);
}

void cleanNames(Pack& pack)
{
    pack.name = OutsideName::cleaned(pack.name);
    for (Pack::Entry& entry : pack.entries)
        entry.name = OutsideName::cleaned(entry.name);
}

template <class T>
PackCatalogue::Result<T> decoded(const std::optional<JsonElement>& element)
{
    T value{};
    // A missing element, such as a catalogue without "packs", fails the same way as one that does
    // not read.
    if (!element || !JsonCodec<T>::read(*element, value))
        return Failure::malformed;
    // Overload resolution picks the cleaner by T, so a new record type needs its own `cleanNames`,
    // declared above this template.
    cleanNames(value);
    return value;
}

} // namespace

PackService::PackService(QUrl base, QNetworkAccessManager& session)
    : m_base(std::move(base)), m_session(session)
{
}

QUrl PackService::defaultBase()
{
    return QUrl(Server::root() + QStringLiteral("/api/packs"));
}

QUrl PackService::configuredBase(const QSettings& defaults)
{
    const QUrl chosen(defaults.value(baseSettingKey).toString(), QUrl::StrictMode);
    const QString scheme = chosen.scheme().toLower();
    if (chosen.isValid() && !chosen.host().isEmpty() && (scheme == u"https" || scheme == u"http"))
        return chosen;
    return defaultBase();
}

QUrl PackService::packURL(const QString& id) const
{
    QUrl url = m_base;
    // The encoded form keeps escapes already in the base. With "/api/packs" and the id "a/b" the
    // path becomes "/api/packs/a%2Fb"; a base that already ends in "/" gets no second one.
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    // Encoded here so that a "/", "?" or "#" in an id stays inside its segment.
    path += QString::fromLatin1(QUrl::toPercentEncoding(id));
    // The path is already encoded. The default mode would take "%" as a literal character and turn
    // "%2F" into "%252F".
    url.setPath(path, QUrl::StrictMode);
    return url;
}

QString PackService::message(Failure failure) const
{
    return PackCatalogue::message(failure, m_base.host());
}

void PackService::catalog(CatalogDone done)
{
    get(m_base, [done = std::move(done)](const HttpResult& result) { done(readCatalog(result)); });
}

void PackService::pack(const QString& id, PackDone done)
{
    get(packURL(id), [done = std::move(done)](const HttpResult& result) { done(readPack(result)); });
}

PackCatalogue::Result<std::vector<PackSummary>> PackService::readCatalog(const HttpResult& result)
{
    auto body = okBody(result);
    if (!body.ok())
        return *body.error();
    const JsonElement root = body.value().root();
    // The list sits in an object under "packs", while a single pack is itself the root of its
    // reply.
    if (!root.isObject())
        return Failure::malformed;
    return decoded<std::vector<PackSummary>>(root.member("packs"));
}

PackCatalogue::Result<Pack> PackService::readPack(const HttpResult& result)
{
    auto body = okBody(result);
    if (!body.ok())
        return *body.error();
    return decoded<Pack>(body.value().root());
}

void PackService::get(const QUrl& url, std::function<void(HttpResult)> done)
{
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = requestTimeoutSeconds;
    request.replyBound = maximumReplyBytes;
    HttpClient::send(m_session, request, &m_transfers, std::move(done));
}
