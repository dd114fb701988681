#pragma once

#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinCore/Sync/SyncTransport.h"
#include "tests/Support/InMemorySyncServer.h"

#include <QSet>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A route to a sync server held in the test (see InMemorySyncServer), which
// decides what a pull brings and what a push takes as the account server
// does; envelopes travel as their JSON, as on the wire. `write` is another
// device's push. The server acts when called; its answer comes at once, or,
// while `holdsPulls` or `holdsPushes` is on, when the test releases it. A
// failure set when the call is made keeps it from the server; one set when
// the answer comes replaces the answer (the server may have acted). Every call
// is recorded.
class FakeSyncTransport final : public SyncTransport {
public:
    std::shared_ptr<InMemorySyncServer> server;

    // Ids the reply names as accepted on top of the ones the server took.
    std::vector<QUuid> alsoAccepted;
    std::optional<SyncFailure> pullFailure;
    std::optional<SyncFailure> pushFailure;

    bool holdsPulls = false;
    bool holdsPushes = false;

    std::vector<qint64> pulls;
    std::vector<std::vector<SyncEnvelope>> pushes;
    // Answers of held calls, oldest first.
    std::deque<std::function<void()>> held;

    explicit FakeSyncTransport(std::shared_ptr<InMemorySyncServer> onServer = std::make_shared<InMemorySyncServer>())
        : server(std::move(onServer))
    {
    }

    void pull(qint64 since, PullDone done) override
    {
        pulls.push_back(since);
        std::optional<JsonValue> reply;
        if (!pullFailure)
            reply = server->pull(since);
        answer(holdsPulls, [this, since, reply = std::move(reply), done = std::move(done)] {
            if (pullFailure)
                return done(*pullFailure);
            done(read(reply ? *reply : server->pull(since), since));
        });
    }

    void push(std::vector<SyncEnvelope> envelopes, PushDone done) override
    {
        pushes.push_back(envelopes);
        JsonArray records;
        for (const SyncEnvelope& envelope : envelopes)
            records.push_back(JsonValue::parse(envelope.encoded()).value());
        std::optional<JsonValue> reply;
        if (!pushFailure)
            reply = server->push(records);
        answer(holdsPushes, [this, records = std::move(records), reply = std::move(reply), done = std::move(done)] {
            if (pushFailure)
                return done(*pushFailure);
            done(readPush(reply ? *reply : server->push(records)));
        });
    }

    // Another device's push of the envelope; false when the server refused it.
    bool write(const SyncEnvelope& envelope) { return server->take(JsonValue::parse(envelope.encoded()).value()); }
    // Another device's push of a value that may read as no envelope at all.
    bool writeRaw(const QByteArray& json) { return server->take(JsonValue::parse(json).value()); }
    // As though this many writes came before.
    void startCursorAt(qint64 cursor) { server->startAt(cursor); }

    // Answers the oldest held call.
    void release()
    {
        auto next = std::move(held.front());
        held.pop_front();
        next();
    }

private:
    void answer(bool holding, std::function<void()> reply)
    {
        if (holding)
            held.push_back(std::move(reply));
        else
            reply();
    }

    Pushed readPush(const JsonValue& reply) const
    {
        const auto ids = [&reply](QStringView list) {
            std::vector<QUuid> named;
            for (const JsonValue& entry : reply.member(list)->array())
                named.push_back(idIn(entry).value());
            return named;
        };
        Pushed pushed{ids(u"accepted"), ids(u"rejected")};
        pushed.accepted.insert(pushed.accepted.end(), alsoAccepted.begin(), alsoAccepted.end());
        pushed.cursor = reply.member(u"cursor")->toInteger().value_or(0);
        return pushed;
    }

    // As the app's HTTP route reads a pull: a record that is no envelope comes
    // back as unread, with what it says it is.
    static Pulled read(const JsonValue& reply, qint64 since)
    {
        Pulled pulled;
        for (const JsonValue& record : reply.member(u"records")->array()) {
            const QByteArray raw = JsonWriter::write(record);
            if (auto envelope = SyncEnvelope::decode(raw)) {
                pulled.records.push_back(std::move(*envelope));
                continue;
            }
            pulled.unread.push_back(SyncSetAside{record.stringMember(u"kind").value_or(QString()), idIn(record), raw});
        }
        pulled.cursor = reply.member(u"cursor")->toInteger().value_or(since);
        return pulled;
    }

    static std::optional<QUuid> idIn(const JsonValue& object)
    {
        return JsonCodec<QUuid>::parse(object.stringMember(u"id").value_or(QString()));
    }
};
