/*
 * Exchanges sync records with a server as JSON POSTs. `pull` and `push` put the session token in
 * the body and go through `post`, which turns a missing answer, an unreadable one or a sign-out
 * into a failure. Any other object goes to `readPull` or `readPush`. A cursor links one pull to
 * the next: it goes out as "since", and the reply brings the new one.
 */
#include "OrvalinServices/Sync/HTTPSyncTransport.h"

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinCore/Models/Account/Server.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinServices/Network/HttpClient.h"
#include "OrvalinServices/Sync/SyncServerFailure.h"

#include <QNetworkAccessManager>

namespace {

// The array's objects, or nothing at all when any element is not an object.
std::vector<const JsonValue*> objectsOf(const JsonValue* array)
{
    std::vector<const JsonValue*> objects;
    if (!array || !array->isArray())
        return objects;
    for (const JsonValue& element : array->array()) {
        // One element of the wrong type empties the whole list, just as a missing array does.
        if (!element.isObject())
            return {};
        objects.push_back(&element);
    }
    return objects;
}

std::vector<QUuid> idsOf(const JsonValue* array)
{
    std::vector<QUuid> ids;
    // An object without a readable id is skipped and the others count: a valid entry beside {}
    // gives one id, but beside a bare number it gives none.
    for (const JsonValue* entry : objectsOf(array)) {
        const auto text = entry->stringMember(u"id");
        if (!text)
            continue;
        if (const auto id = JsonCodec<QUuid>::parse(*text))
            ids.push_back(*id);
    }
    return ids;
}

std::optional<qint64> integerMember(const JsonValue& object, QStringView key)
{
    const JsonValue* value = object.member(key);
    return value ? value->toInteger() : std::nullopt;
}

} // namespace

HTTPSyncTransport::HTTPSyncTransport(QUrl base, SessionToken token, QNetworkAccessManager& session)
    : m_base(std::move(base)), m_token(std::move(token)), m_session(session)
{
}

QUrl HTTPSyncTransport::endpoint()
{
    return QUrl(Server::root() + QStringLiteral("/api/sync"));
}

void HTTPSyncTransport::pull(qint64 since, PullDone done)
{
    // The token is asked for at each call rather than kept. `since` also goes into the callback,
    // as the cursor to fall back on.
    JsonValue body(JsonObject{{QStringLiteral("token"), m_token()}, {QStringLiteral("since"), since}});
    post(QStringLiteral("pull"), body, [since, done = std::move(done)](SyncResult<JsonValue> reply) {
        if (!reply.ok())
            return done(*reply.error());
        done(readPull(reply.value(), since));
    });
}

void HTTPSyncTransport::push(std::vector<SyncEnvelope> envelopes, PushDone done)
{
    JsonArray records;
    records.reserve(envelopes.size());
    for (const SyncEnvelope& envelope : envelopes) {
        std::optional<JsonValue> value = JsonValue::parse(envelope.encoded());
        // An envelope that does not parse back to an object goes out as {}, so "records" has as
        // many elements as there are envelopes.
        records.push_back(value && value->isObject() ? std::move(*value) : JsonValue(JsonObject{}));
    }
    JsonValue body(JsonObject{{QStringLiteral("token"), m_token()}, {QStringLiteral("records"), records}});
    post(QStringLiteral("push"), body, [done = std::move(done)](SyncResult<JsonValue> reply) {
        if (!reply.ok())
            return done(*reply.error());
        done(readPush(reply.value()));
    });
}

void HTTPSyncTransport::post(const QString& call, const JsonValue& body, Posted done) const
{
    HttpRequest request;
    request.method = "POST";
    request.url = m_base;
    // Set on the request's own copy of the address: the base path "/api/sync" with the call "pull"
    // gives "/api/sync/pull".
    request.url.setPath(m_base.path() + QLatin1Char('/') + call);
    request.timeoutSeconds = timeoutSeconds;
    request.setHeader("content-type", "application/json");
    request.body = JsonWriter::write(body);
    // The manager lives for the process, so the answer always comes.
    HttpClient::send(m_session, request, &m_session, [done = std::move(done)](HttpResult result) {
        const auto* reply = std::get_if<HttpReply>(&result);
        if (!reply)
            return done(syncFailure(SyncServerFailure::offline));
        std::optional<JsonValue> object = JsonValue::parse(reply->body);
        if (!object || !object->isObject())
            return done(syncFailure(SyncServerFailure::server));
        // Sign-out is told by the body's "error" member, not by the status, so the body has to be
        // parsed first.
        if (object->stringMember(u"error") == QStringLiteral("signed_out"))
            return done(syncFailure(SyncServerFailure::signedOut));
        done(std::move(*object));
    });
}

// The cursor moves past every record of the reply, so one that does not read
// is handed back as it came rather than dropped.
SyncTransport::Pulled HTTPSyncTransport::readPull(const JsonValue& reply, qint64 since)
{
    Pulled pulled;
    // Gives the loop an empty array to run over when "records" is missing or is not an array.
    static const JsonArray none;
    const JsonValue* records = reply.member(u"records");
    for (const JsonValue& record : records && records->isArray() ? records->array() : none) {
        // `decode` works on bytes, so the record is written out again. The same bytes are kept in
        // `raw` when it does not read, which makes them this writer's form of the record.
        const QByteArray raw = JsonWriter::write(record);
        if (auto envelope = SyncEnvelope::decode(raw)) {
            pulled.records.push_back(std::move(*envelope));
            continue;
        }
        SyncSetAside unread;
        unread.raw = raw;
        // `kind` and `id` are filled in as far as they can be read; an element that is not an
        // object has only `raw`.
        if (record.isObject()) {
            unread.kind = record.stringMember(u"kind").value_or(QString());
            unread.id = JsonCodec<QUuid>::parse(record.stringMember(u"id").value_or(QString()));
        }
        pulled.unread.push_back(std::move(unread));
    }
    // Without a readable cursor the position stays at `since`, so the next pull asks from the same
    // place instead of skipping records.
    pulled.cursor = integerMember(reply, u"cursor").value_or(since);
    const JsonValue* more = reply.member(u"more");
    // A missing or non-boolean "more" counts as false, which keeps such a reply from calling for
    // another pull.
    pulled.more = more && more->toBool().value_or(false);
    return pulled;
}

SyncTransport::Pushed HTTPSyncTransport::readPush(const JsonValue& reply)
{
    Pushed pushed;
    pushed.accepted = idsOf(reply.member(u"accepted"));
    pushed.rejected = idsOf(reply.member(u"rejected"));
    // A push has no earlier position to fall back on, so a missing cursor becomes 0.
    pushed.cursor = integerMember(reply, u"cursor").value_or(0);
    return pushed;
}
