#pragma once

#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"

#include <QSet>

#include <map>

// A sync server in the test's own process, on a LocalHttpServer: it keeps the
// pushed object of each record id while no higher revision comes (refusing the
// others), numbers every write, and answers pulls with what was written after
// the asked cursor. A token it does not know is answered "signed_out". While
// `replaysOldWrites` is on, every pull also brings back, after the rest, each
// earlier write it ever took.
class SyncServerDouble {
public:
    QSet<QString> tokens;
    bool replaysOldWrites = false;
    // Sent at the end of every pull, as they stand.
    JsonArray alsoSent;

    explicit SyncServerDouble(LocalHttpServer& http)
    {
        http.handle("/api/sync/pull", [this](const LocalHttpServer::Request& r) { return pull(r); });
        http.handle("/api/sync/push", [this](const LocalHttpServer::Request& r) { return push(r); });
    }

    qint64 sequence() const { return m_sequence; }
    // The object last taken for the record, as pushed.
    JsonValue stored(const QUuid& id) const { return m_records.at(JsonCodec<QUuid>::text(id)).object; }
    std::size_t recordCount() const { return m_records.size(); }

private:
    struct Stored {
        qint64 sequence = 0;
        JsonValue object;
    };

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

    static qint64 revisionOf(const JsonValue& record)
    {
        const JsonValue* revision = record.member(u"revision");
        return revision ? revision->toInteger().value_or(0) : 0;
    }

    LocalHttpServer::Reply pull(const LocalHttpServer::Request& request) const
    {
        const auto body = admitted(request);
        if (!body)
            return reply(JsonObject{{QStringLiteral("error"), "signed_out"}});
        const qint64 since = body->member(u"since") ? body->member(u"since")->toInteger().value_or(0) : 0;
        std::map<qint64, JsonValue> after;
        for (const auto& [id, stored] : m_records) {
            if (stored.sequence > since)
                after.emplace(stored.sequence, stored.object);
        }
        JsonArray records;
        for (const auto& [sequence, object] : after)
            records.push_back(object);
        if (replaysOldWrites)
            records.insert(records.end(), m_earlier.begin(), m_earlier.end());
        records.insert(records.end(), alsoSent.begin(), alsoSent.end());
        return reply(JsonObject{{QStringLiteral("records"), records},
                                {QStringLiteral("cursor"), m_sequence},
                                {QStringLiteral("more"), false}});
    }

    LocalHttpServer::Reply push(const LocalHttpServer::Request& request)
    {
        const auto body = admitted(request);
        if (!body)
            return reply(JsonObject{{QStringLiteral("error"), "signed_out"}});
        JsonArray accepted;
        JsonArray rejected;
        const JsonValue* records = body->member(u"records");
        for (const JsonValue& record : records ? records->array() : JsonArray()) {
            const QString id = record.stringMember(u"id").value_or(QString());
            const auto stored = m_records.find(id);
            if (stored != m_records.end() && revisionOf(record) <= revisionOf(stored->second.object)) {
                rejected.push_back(JsonObject{{QStringLiteral("id"), id}});
                continue;
            }
            if (stored != m_records.end())
                m_earlier.push_back(stored->second.object);
            m_records[id] = Stored{++m_sequence, record};
            accepted.push_back(JsonObject{{QStringLiteral("id"), id}});
        }
        return reply(JsonObject{{QStringLiteral("accepted"), accepted},
                                {QStringLiteral("rejected"), rejected},
                                {QStringLiteral("cursor"), m_sequence}});
    }

    std::map<QString, Stored> m_records;
    JsonArray m_earlier;
    qint64 m_sequence = 0;
};
