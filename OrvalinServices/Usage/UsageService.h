#pragma once

#include "OrvalinServices/AI/AISession.h"
#include "OrvalinServices/Network/HttpResult.h"
#include "OrvalinServices/Usage/UsageReading.h"

#include "OrvalinCore/Support/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class AISessionStore;
class QNetworkAccessManager;

// Reads the user's Claude and ChatGPT plan usage with whatever credential they
// already have: the web session they signed in with inside the app, else the
// sign-in another tool on this computer keeps (Claude Code's credentials file,
// Codex's auth file). Also reads each service's public status document. It
// keeps nothing between calls; its only lasting effects are on the stored
// Claude web session (cookies the site sends are kept, a renewed session
// replaces it, a rejected one is deleted). Answers come on the main thread.
class UsageService final : public QObject, public UsageReading {
public:
    // A bearer token read from another tool.
    struct Token {
        QString accessToken;
        // None: it never expires.
        std::optional<QDateTime> expiresAt;
        std::optional<QString> accountId;

        bool operator==(const Token&) const = default;
    };

    using Renewed = std::function<void(std::optional<AISession>)>;
    // Renews a Claude web session the usage endpoint refused.
    using Refresh = std::function<void(const AISession& refused, Renewed done)>;
    using OrganizationDone = std::function<void(std::optional<QString>)>;

    using WindowsParser = std::optional<std::vector<UsageWindow>> (*)(const QByteArray&);

    static constexpr int requestTimeoutSeconds = 15;
    // Other tools' credential files are small; anything larger is not one.
    static constexpr qint64 maximumCredentialBytes = 1024 * 1024;

    // `home` is the folder other tools keep their sign-ins under.
    UsageService(QNetworkAccessManager& network, AISessionStore& sessions, Refresh refresh,
                 QString home, const Clock& clock = Clock::system(), QObject* parent = nullptr);

    void usage(AIService service, UsageDone done) override;
    void status(AIService service, StatusDone done) override;
    // The id of the user's first Claude organisation.
    void claudeOrganization(const AISession& session, OrganizationDone done);

    static QUrl anthropicAPI();

    // The readers of the documents, each none for anything of another shape.
    static std::optional<Token> claudeCodeToken(const QByteArray& credentials);
    static std::optional<Token> codexToken(const QByteArray& authFile);
    static std::optional<Token> chatgptSessionToken(const QByteArray& sessionReply);
    static std::optional<QString> firstOrganization(const QByteArray& organizationsReply);
    // The cookies that Set-Cookie fields of a reply to `url` may set there, as name and value.
    static std::vector<std::pair<QString, QString>> cookiesSet(const HttpReply& reply, const QUrl& url);

private:
    using ReadDone = std::function<void(Reading reading, int status, AISession session)>;
    using TokenDone = std::function<void(std::optional<Token>)>;

    void readClaude(UsageDone done);
    void readClaudeWeb(const AISession& session, const QUrl& url, UsageDone done);
    void afterRefusal(const AISession& refused, const QUrl& url, int status, UsageDone done);
    void readRenewed(const AISession& renewed, const QUrl& url, UsageDone done);
    void readKeepingCookies(AISession session, const QUrl& url, ReadDone done);
    void claudeCodeFallback(UsageDone done);
    void dropClaudeSession(UsageDone done);

    void readChatGPT(UsageDone done);
    void chatgptToken(const AISession& session, TokenDone done);
    void readWithChatGPTToken(const Token& token, std::function<void(Reading)> done);
    void codexFallback(UsageDone done);
    void sendForWindows(const HttpRequest& request, WindowsParser parse, std::function<void(Reading)> done);

    std::optional<Token> readClaudeCodeFile() const;
    std::optional<Token> readCodexFile() const;
    HttpRequest tokenRequest(const QUrl& url, const Token& token) const;
    static QUrl at(const QUrl& origin, const QString& path);

    QNetworkAccessManager& m_network;
    AISessionStore& m_sessions;
    Refresh m_refresh;
    QString m_home;
    const Clock& m_clock;
};
