#pragma once

#include "OrvalinCore/Support/JsonValue.h"

#include <QSet>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The sync side of the account server as the tests run it, on the wire's JSON:
// it keeps the copy it last took of each record, as pushed, numbers every
// write, answers a pull with the records written after the asked cursor (in
// the order written) and the number of the last write, and takes a pushed
// record only above the revision it holds. What a real server may also do is
// switched on by the test: take any revision (the last write wins), go back to
// what it held some writes ago (put back from a backup), hand back old writes
// beside the new ones.
class InMemorySyncServer {
public:
    // Takes every pushed record, whatever revision it holds.
    bool acceptsAnyRevision = false;
    // Every pull also brings back, after the rest, each copy it ever replaced.
    bool replaysOldWrites = false;
    // Ids refused whatever their revision, as a server refuses what it cannot keep.
    QSet<QString> refused;
    // Sent at the end of every pull, as they stand.
    JsonArray alsoSent;

    // The reply to a pull: {"records": [...], "cursor": n, "more": false}.
    JsonValue pull(qint64 since) const
    {
        std::map<qint64, const JsonValue*> after;
        for (const auto& [id, stored] : m_records) {
            if (stored.sequence > since)
                after.emplace(stored.sequence, &stored.object);
        }
        JsonArray records;
        for (const auto& [sequence, object] : after)
            records.push_back(*object);
        if (replaysOldWrites) {
            for (const auto& [id, stored] : m_records)
                records.insert(records.end(), stored.earlier.begin(), stored.earlier.end());
        }
        records.insert(records.end(), alsoSent.begin(), alsoSent.end());
        return JsonObject{{QStringLiteral("records"), records},
                          {QStringLiteral("cursor"), m_sequence},
                          {QStringLiteral("more"), false}};
    }

    // The reply to a push of these record objects: {"accepted": [{"id"}...],
    // "rejected": [...], "cursor": n}.
    JsonValue push(const JsonArray& records)
    {
        JsonArray accepted;
        JsonArray rejected;
        for (const JsonValue& record : records) {
            const QString id = record.stringMember(u"id").value_or(QString());
            (take(record) ? accepted : rejected).push_back(JsonObject{{QStringLiteral("id"), id}});
        }
        return JsonObject{{QStringLiteral("accepted"), accepted},
                          {QStringLiteral("rejected"), rejected},
                          {QStringLiteral("cursor"), m_sequence}};
    }

    // One record as another device pushes it; false when refused.
    bool take(const JsonValue& record)
    {
        const QString id = record.stringMember(u"id").value_or(QString());
        if (id.isEmpty() || refused.contains(id))
            return false;
        const auto stored = m_records.find(id);
        if (stored != m_records.end() && !acceptsAnyRevision
            && revisionOf(record) <= revisionOf(stored->second.object))
            return false;
        write(id, record);
        m_log.push_back({id, record});
        return true;
    }

    // Goes back to what it held `writes` writes ago, as a server put back from
    // a backup: a record written since holds its copy from then again,
    // numbered as a new write, and one first written since is gone. False
    // when it never took that many writes.
    bool goBack(std::size_t writes)
    {
        if (writes == 0 || writes > m_log.size())
            return false;
        m_log.resize(m_log.size() - writes);
        std::map<QString, JsonValue> then;
        for (const auto& [id, object] : m_log)
            then[id] = object;
        for (auto it = m_records.begin(); it != m_records.end();) {
            const auto before = then.find(it->first);
            if (before == then.end()) {
                it = m_records.erase(it);
                continue;
            }
            if (!(before->second == it->second.object)) {
                write(it->first, before->second);
                m_log.push_back({it->first, before->second});
            }
            ++it;
        }
        return true;
    }

    // As though this many writes came before.
    void startAt(qint64 sequence) { m_sequence = sequence; }
    qint64 sequence() const { return m_sequence; }
    std::size_t recordCount() const { return m_records.size(); }
    // The ids of the records it holds, in text order.
    std::vector<QString> ids() const
    {
        std::vector<QString> all;
        for (const auto& [id, stored] : m_records)
            all.push_back(id);
        return all;
    }
    // The copy it holds of the record, as pushed.
    std::optional<JsonValue> stored(const QString& id) const
    {
        const auto found = m_records.find(id);
        return found == m_records.end() ? std::nullopt : std::optional(found->second.object);
    }
    // How many writes it took, all told.
    std::size_t writes() const { return m_log.size(); }

private:
    struct Stored {
        qint64 sequence = 0;
        JsonValue object;
        // The copies it replaced, oldest first.
        std::vector<JsonValue> earlier;
    };

    static qint64 revisionOf(const JsonValue& record)
    {
        const JsonValue* revision = record.member(u"revision");
        return revision ? revision->toInteger().value_or(0) : 0;
    }

    void write(const QString& id, const JsonValue& record)
    {
        Stored& stored = m_records[id];
        if (stored.sequence > 0)
            stored.earlier.push_back(stored.object);
        stored.sequence = ++m_sequence;
        stored.object = record;
    }

    std::map<QString, Stored> m_records;
    // Every write it took, in order, as the backup it goes back to.
    std::vector<std::pair<QString, JsonValue>> m_log;
    qint64 m_sequence = 0;
};
