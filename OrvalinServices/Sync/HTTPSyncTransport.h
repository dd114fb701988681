#pragma once

#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Sync/SyncTransport.h"

#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// The sync route through the maker's sync server: two JSON POSTs, pull and
// push, each carrying the account's session token in its body. Only the body
// of a reply is read, never its status: a reply that says "signed_out" ends the
// call, any other "error" reads as a reply without records. A pulled record
// that is no envelope comes back as unread.
class HTTPSyncTransport final : public SyncTransport {
public:
    // Asked for the session token at each request.
    using SessionToken = std::function<QString()>;

    static constexpr int timeoutSeconds = 30;

    // `session` must outlive every call.
    HTTPSyncTransport(QUrl base, SessionToken token, QNetworkAccessManager& session);

    // The sync endpoint on the maker's server.
    static QUrl endpoint();

    void pull(qint64 since, PullDone done) override;
    void push(std::vector<SyncEnvelope> envelopes, PushDone done) override;

private:
    using Posted = std::function<void(SyncResult<JsonValue>)>;

    void post(const QString& call, const JsonValue& body, Posted done) const;
    static SyncTransport::Pulled readPull(const JsonValue& reply, qint64 since);
    static SyncTransport::Pushed readPush(const JsonValue& reply);

    QUrl m_base;
    SessionToken m_token;
    QNetworkAccessManager& m_session;
};
