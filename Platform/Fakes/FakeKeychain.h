#pragma once

#include "Platform/Keychain.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

// Keeps items in memory, answers on the next turn of the event loop as the
// real keyring does, and records each call as "write|read|remove service account".
class FakeKeychain final : public Keychain {
public:
    std::map<std::pair<QString, QString>, QByteArray> items;
    QStringList calls;
    // Set: every write fails with this message and changes nothing.
    std::optional<QString> writeError;
    // Set: reads are answered only by `answerHeldReads`, as by a keyring
    // waiting for the user to unlock it.
    bool holdsReads = false;

    void answerHeldReads()
    {
        for (auto& answer : std::exchange(m_heldReads, {}))
            answer();
    }

    void write(const QString& service, const QString& account, const QByteArray& value,
               Written done) override
    {
        record(QStringLiteral("write"), service, account);
        if (!writeError)
            items[{service, account}] = value;
        later([done = std::move(done), error = writeError] { done(error); });
    }
    void read(const QString& service, const QString& account, Found done) override
    {
        record(QStringLiteral("read"), service, account);
        const auto found = items.find({service, account});
        std::optional<QByteArray> value;
        if (found != items.end())
            value = found->second;
        if (holdsReads)
            m_heldReads.push_back([done = std::move(done), value] { done(value); });
        else
            later([done = std::move(done), value] { done(value); });
    }
    void remove(const QString& service, const QString& account, Removed done) override
    {
        record(QStringLiteral("remove"), service, account);
        items.erase({service, account});
        later([done = std::move(done)] {
            if (done)
                done();
        });
    }

private:
    void record(const QString& call, const QString& service, const QString& account)
    {
        calls.append(call + u' ' + service + u' ' + account);
    }
    template <class F>
    void later(F answer)
    {
        QMetaObject::invokeMethod(&m_context, std::move(answer), Qt::QueuedConnection);
    }

    QObject m_context;
    std::vector<std::function<void()>> m_heldReads;
};
