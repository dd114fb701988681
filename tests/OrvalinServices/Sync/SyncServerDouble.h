#pragma once

#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/Support/InMemorySyncServer.h"

#include <QSet>

#include <memory>

// The sync server's two calls on a LocalHttpServer, over an
// InMemorySyncServer that decides as the account server does. A token it
// does not know is answered "signed_out".
class SyncServerDouble {
public:
    QSet<QString> tokens;
    std::shared_ptr<InMemorySyncServer> records = std::make_shared<InMemorySyncServer>();

    explicit SyncServerDouble(LocalHttpServer& http)
    {
        http.handle("/api/sync/pull", [this](const LocalHttpServer::Request& r) { return pull(r); });
        http.handle("/api/sync/push", [this](const LocalHttpServer::Request& r) { return push(r); });
    }

    qint64 sequence() const { return records->sequence(); }
    // The object last taken for the record, as pushed.
    JsonValue stored(const QUuid& id) const { return records->stored(JsonCodec<QUuid>::text(id)).value(); }
    std::size_t recordCount() const { return records->recordCount(); }

private:
    static LocalHttpServer::Reply reply(const JsonValue& body)
    {
        return LocalHttpServer::Reply{200, {{"Content-Type", "application/json"}}, JsonWriter::write(body)};
    }

    // The request's body, when its token is known.
    std::optional<JsonValue> admitted(const LocalHttpServer::Request& request) const
    {
        auto body = JsonValue::parse(request.body);
        if (!body || !tokens.contains(body->stringMember(u"token").value_or(QString())))
            return std::nullopt;
        return body;
    }

    LocalHttpServer::Reply pull(const LocalHttpServer::Request& request) const
    {
        const auto body = admitted(request);
        if (!body)
            return reply(JsonObject{{QStringLiteral("error"), "signed_out"}});
        const qint64 since = body->member(u"since") ? body->member(u"since")->toInteger().value_or(0) : 0;
        return reply(records->pull(since));
    }

    LocalHttpServer::Reply push(const LocalHttpServer::Request& request)
    {
        const auto body = admitted(request);
        if (!body)
            return reply(JsonObject{{QStringLiteral("error"), "signed_out"}});
        const JsonValue* pushed = body->member(u"records");
        return reply(records->push(pushed ? pushed->array() : JsonArray()));
    }
};
