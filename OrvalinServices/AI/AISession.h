#pragma once

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QString>
#include <QUrl>

#include <map>
#include <optional>

// The web session of an AI service the user signed in to inside the app, as
// the cookies of its sign-in page. Only Claude and ChatGPT have web sessions.
struct AISession {
    std::map<QString, QString> cookies;
    // Sent as the User-Agent of every request made with the session.
    QString userAgent;
    // Claude's organisation id, once the usage reader knows it.
    std::optional<QString> organization;

    static constexpr int timeoutSeconds = 15;

    // The cookie whose presence means the user is signed in.
    static QString signInCookie(AIService service);
    // The web app's origin; empty for a service without web sessions.
    static QUrl site(AIService service);
    static QUrl signInPage(AIService service);

    // A GET of the service's web endpoint as this user. The cookies go only
    // to the service's own site: a request to any other origin carries none.
    HttpRequest request(AIService service, const QUrl& url) const;
    // "name=value" pieces in ascending order, joined with "; ".
    QByteArray cookieHeader() const;

    bool operator==(const AISession&) const = default;

    static const JsonRecord<AISession>& jsonRecord();
};
