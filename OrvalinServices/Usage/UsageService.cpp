/*
 * Reads how much of a Claude or ChatGPT plan is used, and what a service's status page says, in
 * asynchronous steps that pass the caller's callback along. The stored web session is tried first;
 * when it gives no reading, the token that Claude Code or Codex keeps in the home folder is tried
 * next. A refused Claude session can be renewed once, and one given up for good is removed, which
 * ends the read as not signed in. Failures travel as readings, not as errors. What must last
 * between reads lives in the session store, so changed cookies are saved there before the chain
 * goes on.
 */
#include "OrvalinServices/Usage/UsageService.h"

#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/Network/HttpClient.h"

#include "OrvalinCore/AI/AIUsage.h"
#include "OrvalinCore/AI/ReplyBody.h"

#include <QFile>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>
#include <QRegularExpression>

#include <cmath>

namespace {

// The cookie a renewed Claude session must hold to be tried again; without it the renewal counts
// as signed out.
const QString sessionKey = QStringLiteral("sessionKey");

// Runs `step` only while the reader still exists: keyring answers may come
// after it is gone.
template <class Step>
auto whileAlive(UsageService* reader, Step step)
{
    // The QPointer turns null when the reader is destroyed; the step is then skipped, and the
    // caller's callback inside it is not called.
    return [guard = QPointer<UsageService>(reader), step = std::move(step)](auto&&... values) mutable {
        if (guard)
            step(std::forward<decltype(values)>(values)...);
    };
}

std::optional<QByteArray> readBounded(const QString& path, qint64 bound)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte past the bound tells a file that is too long from one that just fits, without
    // reading the rest: with a bound of 10, an 11th byte means refusal.
    QByteArray data = file.read(bound + 1);
    if (data.size() > bound)
        return std::nullopt;
    return data;
}

// An empty token counts as missing, so that the callers go on to their fallback instead of sending
// a bare "Bearer ".
std::optional<QString> nonEmptyText(const JsonElement& object, std::string_view key)
{
    auto text = ReplyBody::text(object, key);
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

// An organisation id goes into the usage path as it is: one that would change
// which address is asked (a slash, a query) is not used.
bool isPathSafe(const QString& id)
{
    // The "+" refuses an empty id as well, which would leave a hole in the path.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return safe.match(id).hasMatch();
}

// The jar's own test of whether a site may set a cookie: its domain must
// cover the site and must not be a public suffix such as ".ai".
class CookieRules final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::validateCookie;
};

// Null when the request ended without any HTTP reply, which the callers tell apart from a reply
// with a bad status.
const HttpReply* replyOf(const HttpResult& result)
{
    return std::get_if<HttpReply>(&result);
}

// Only a 200 whose body the parser takes is a reading.
UsageReading::Reading windowsReading(const HttpReply* reply, UsageService::WindowsParser parse)
{
    std::optional<std::vector<UsageWindow>> windows;
    if (reply && reply->status == 200)
        windows = parse(reply->body);
    return windows ? UsageReading::Reading::of(std::move(*windows)) : UsageReading::Reading::failed();
}

} // namespace

// The network manager, session store and clock are kept by reference and must outlive the service.
// The refresh may be empty; a refused Claude session is then not renewed.
UsageService::UsageService(QNetworkAccessManager& network, AISessionStore& sessions, Refresh refresh,
                           QString home, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_sessions(sessions)
    , m_refresh(std::move(refresh))
    , m_home(std::move(home))
    , m_clock(clock)
{
}

QUrl UsageService::anthropicAPI()
{
    return QUrl(QStringLiteral("https://api.anthropic.com"));
}

QUrl UsageService::at(const QUrl& origin, const QString& path)
{
    // setPath replaces the whole path, so the origin gives only the scheme and host that matter
    // here.
    QUrl url = origin;
    url.setPath(path);
    return url;
}

void UsageService::usage(AIService service, UsageDone done)
{
    switch (service) {
    case AIService::claude: readClaude(std::move(done)); return;
    case AIService::chatgpt: readChatGPT(std::move(done)); return;
    default: done(std::nullopt); return;
    }
}

// ---- Claude ----

void UsageService::readClaude(UsageDone done)
{
    m_sessions.load(AIService::claude, whileAlive(this, [this, done](std::optional<AISession> session) {
        // Without a usable organisation id there is no address to ask. The session stays stored,
        // as nothing has refused it.
        if (!session || !session->organization || !isPathSafe(*session->organization)) {
            claudeCodeFallback(done);
            return;
        }
        const QUrl url = at(AISession::site(AIService::claude),
                            QStringLiteral("/api/organizations/%1/usage").arg(*session->organization));
        readClaudeWeb(*session, url, done);
    }));
}

void UsageService::readClaudeWeb(const AISession& session, const QUrl& url, UsageDone done)
{
    readKeepingCookies(session, url, [this, url, done](Reading reading, int status, AISession updated) {
        // The order of the tests matters. With a refresh at hand, 401 and 403 both lead to a
        // renewal; without one, 401 drops the session, while 403 falls through to the Claude Code
        // token, since a reading needs a 200.
        if ((status == 401 || status == 403) && m_refresh) {
            // Renewal starts from the updated session, because even a refusal may have set new
            // cookies.
            afterRefusal(updated, url, status, done);
        } else if (status == 401) {
            dropClaudeSession(done);
        } else if (reading.kind == Reading::Kind::windows) {
            done(reading);
        } else {
            claudeCodeFallback(done);
        }
    });
}

void UsageService::afterRefusal(const AISession& refused, const QUrl& url, int status, UsageDone done)
{
    // Three outcomes: a renewed session with its key cookie is tried again; one without it is
    // dropped; when no session comes back, the first status decides. A 401 then drops the stored
    // session, while a 403 keeps it and tries the Claude Code token.
    m_refresh(refused, whileAlive(this, [this, url, status, done](std::optional<AISession> renewed) {
        if (renewed && renewed->cookies.contains(sessionKey))
            readRenewed(*renewed, url, done);
        else if (renewed || status == 401)
            dropClaudeSession(done);
        else
            claudeCodeFallback(done);
    }));
}

void UsageService::readRenewed(const AISession& renewed, const QUrl& url, UsageDone done)
{
    // The renewed session is stored before it is used, and the read goes ahead whatever the store
    // answers. A second 401 drops the session instead of renewing again, so the chain cannot loop.
    m_sessions.save(renewed, AIService::claude, whileAlive(this, [this, renewed, url, done](auto) {
        readKeepingCookies(renewed, url, [this, done](Reading reading, int status, AISession) {
            if (status == 401)
                dropClaudeSession(done);
            else if (reading.kind == Reading::Kind::windows)
                done(reading);
            else
                claudeCodeFallback(done);
        });
    }));
}

// Takes the session by value, since the reply's cookies are merged into this copy, which the
// callback then receives.
void UsageService::readKeepingCookies(AISession session, const QUrl& url, ReadDone done)
{
    const HttpRequest request = session.request(AIService::claude, url);
    HttpClient::send(m_network, request, this, [this, session, url, done](HttpResult result) mutable {
        const HttpReply* reply = replyOf(result);
        if (!reply) {
            // Status 0 stands for no reply at all. It matches neither 401 nor 403, so a lost
            // connection never costs the user the stored session.
            done(Reading::failed(), 0, session);
            return;
        }
        // The reply lives inside the result, which is gone once this callback returns; status and
        // reading are copied out because the save below answers later.
        const int status = reply->status;
        const Reading reading = windowsReading(reply, &AIUsage::claudeWindows);
        const auto cookies = cookiesSet(*reply, url);
        if (cookies.empty()) {
            done(reading, status, session);
            return;
        }
        // A cookie of the same name is replaced and the others stay; if the reply sets one twice,
        // the last value wins.
        for (const auto& [name, value] : cookies)
            session.cookies[name] = value;
        // The session's next read must carry what the site just set, so wait
        // until it is stored before going on.
        m_sessions.save(session, AIService::claude, whileAlive(this, [reading, status, session, done](auto) {
            done(reading, status, session);
        }));
    });
}

void UsageService::dropClaudeSession(UsageDone done)
{
    // The caller hears back only after the store has answered, and Claude Code's file is not tried
    // on this way.
    m_sessions.remove(AIService::claude, whileAlive(this, [done] { done(Reading::notSignedIn()); }));
}

void UsageService::claudeCodeFallback(UsageDone done)
{
    const auto token = readClaudeCodeFile();
    // A token that expires at this very moment is already too old to send; one without an expiry
    // is sent and left to the server to judge.
    if (!token || (token->expiresAt && *token->expiresAt <= m_clock.now())) {
        done(Reading::notSignedIn());
        return;
    }
    HttpRequest request = tokenRequest(at(anthropicAPI(), QStringLiteral("/api/oauth/usage")), *token);
    request.setHeader("anthropic-beta", "oauth-2025-04-20");
    sendForWindows(request, &AIUsage::claudeWindows, std::move(done));
}

// ---- ChatGPT ----

void UsageService::readChatGPT(UsageDone done)
{
    m_sessions.load(AIService::chatgpt, whileAlive(this, [this, done](std::optional<AISession> session) {
        if (!session) {
            codexFallback(done);
            return;
        }
        // The usage address wants an access token, not cookies, so the session is first exchanged
        // for one.
        chatgptToken(*session, [this, done](std::optional<Token> token) {
            if (!token) {
                codexFallback(done);
                return;
            }
            // A failed reading moves on to Codex's token but leaves the stored session alone,
            // whatever the status was.
            readWithChatGPTToken(*token, [this, done](Reading reading) {
                if (reading.kind == Reading::Kind::windows)
                    done(reading);
                else
                    codexFallback(done);
            });
        });
    }));
}

void UsageService::chatgptToken(const AISession& session, TokenDone done)
{
    const QUrl url = at(AISession::site(AIService::chatgpt), QStringLiteral("/api/auth/session"));
    HttpClient::send(m_network, session.request(AIService::chatgpt, url), this, [done](HttpResult result) {
        const HttpReply* reply = replyOf(result);
        done(reply && reply->status == 200 ? chatgptSessionToken(reply->body) : std::nullopt);
    });
}

void UsageService::readWithChatGPTToken(const Token& token, std::function<void(Reading)> done)
{
    HttpRequest request =
        tokenRequest(at(AISession::site(AIService::chatgpt), QStringLiteral("/backend-api/wham/usage")), token);
    // The header is left out when the account is unknown, rather than sent empty.
    if (token.accountId)
        request.setHeader("chatgpt-account-id", token.accountId->toUtf8());
    sendForWindows(request, &AIUsage::codexWindows, std::move(done));
}

void UsageService::sendForWindows(const HttpRequest& request, WindowsParser parse, std::function<void(Reading)> done)
{
    HttpClient::send(m_network, request, this, [parse, done](HttpResult result) {
        done(windowsReading(replyOf(result), parse));
    });
}

void UsageService::codexFallback(UsageDone done)
{
    const auto token = readCodexFile();
    // No token means not signed in, whereas a token the server refuses gives a failed reading. No
    // expiry is checked first, as codexToken fills none in.
    if (!token) {
        done(Reading::notSignedIn());
        return;
    }
    readWithChatGPTToken(*token, [done](Reading reading) { done(reading); });
}

// ---- Status and organisation ----

void UsageService::status(AIService service, StatusDone done)
{
    const auto url = statusURL(service);
    if (!url) {
        // A default Status says unknown, with no trouble and no maintenance; a request without a
        // reply gives the same.
        done({});
        return;
    }
    HttpRequest request;
    request.url = *url;
    // Any status is read: a page under trouble may answer 503 with its summary.
    HttpClient::send(m_network, request, this, [done](HttpResult result) {
        const HttpReply* reply = replyOf(result);
        if (!reply) {
            done({});
            return;
        }
        Status status;
        status.status = AIUsage::status(reply->body);
        // Any status but up, unknown included, looks for a trouble line in the body.
        if (status.status != ServiceStatus::up)
            status.trouble = AIUsage::troubleLine(reply->body);
        status.maintenance = AIUsage::isMaintenance(reply->body);
        done(status);
    });
}

// Finds the id that readClaude needs in the session. It only reports the id; storing it is left to
// the caller.
void UsageService::claudeOrganization(const AISession& session, OrganizationDone done)
{
    const QUrl url = at(AISession::site(AIService::claude), QStringLiteral("/api/organizations"));
    HttpClient::send(m_network, session.request(AIService::claude, url), this, [done](HttpResult result) {
        const HttpReply* reply = replyOf(result);
        done(reply && reply->status == 200 ? firstOrganization(reply->body) : std::nullopt);
    });
}

// ---- Requests and credentials ----

HttpRequest UsageService::tokenRequest(const QUrl& url, const Token& token) const
{
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = requestTimeoutSeconds;
    request.setHeader("Authorization", "Bearer " + token.accessToken.toUtf8());
    return request;
}

std::optional<UsageService::Token> UsageService::readClaudeCodeFile() const
{
    const auto data = readBounded(m_home + QStringLiteral("/.claude/.credentials.json"), maximumCredentialBytes);
    return data ? claudeCodeToken(*data) : std::nullopt;
}

std::optional<UsageService::Token> UsageService::readCodexFile() const
{
    const auto data = readBounded(m_home + QStringLiteral("/.codex/auth.json"), maximumCredentialBytes);
    return data ? codexToken(*data) : std::nullopt;
}

std::optional<UsageService::Token> UsageService::claudeCodeToken(const QByteArray& credentials)
{
    const auto document = ReplyBody::parse(credentials);
    if (!document)
        return std::nullopt;
    const auto oauth = ReplyBody::object(document->root(), "claudeAiOauth");
    if (!oauth)
        return std::nullopt;
    const auto accessToken = nonEmptyText(*oauth, "accessToken");
    if (!accessToken)
        return std::nullopt;
    Token token{*accessToken, std::nullopt, std::nullopt};
    // The expiry is in milliseconds since 1970, so 60000 means one minute past the epoch. One that
    // is missing or not a finite number leaves the token without an expiry, and claudeCodeFallback
    // then uses it.
    if (const auto expires = oauth->member("expiresAt")) {
        if (const auto milliseconds = expires->toDouble(); milliseconds && std::isfinite(*milliseconds))
            token.expiresAt = QDateTime::fromMSecsSinceEpoch(qint64(*milliseconds), Qt::UTC);
    }
    return token;
}

std::optional<UsageService::Token> UsageService::codexToken(const QByteArray& authFile)
{
    const auto document = ReplyBody::parse(authFile);
    if (!document)
        return std::nullopt;
    const auto tokens = ReplyBody::object(document->root(), "tokens");
    if (!tokens)
        return std::nullopt;
    const auto accessToken = nonEmptyText(*tokens, "access_token");
    if (!accessToken)
        return std::nullopt;
    return Token{*accessToken, std::nullopt, ReplyBody::text(*tokens, "account_id")};
}

std::optional<UsageService::Token> UsageService::chatgptSessionToken(const QByteArray& sessionReply)
{
    const auto document = ReplyBody::parse(sessionReply);
    if (!document)
        return std::nullopt;
    const auto accessToken = nonEmptyText(document->root(), "accessToken");
    if (!accessToken)
        return std::nullopt;
    // The account is optional: a reply with only an access token still gives a usable token.
    std::optional<QString> accountId;
    if (const auto account = ReplyBody::object(document->root(), "account"))
        accountId = ReplyBody::text(*account, "id");
    return Token{*accessToken, std::nullopt, accountId};
}

std::optional<QString> UsageService::firstOrganization(const QByteArray& organizationsReply)
{
    const auto document = ReplyBody::parse(organizationsReply);
    if (!document)
        return std::nullopt;
    // Only the first organisation counts. An empty list gives nothing, and so does a first entry
    // without a "uuid", even if later ones have it.
    const auto organizations = ReplyBody::objects(document->root());
    if (!organizations || organizations->empty())
        return std::nullopt;
    return ReplyBody::text(organizations->front(), "uuid");
}

std::vector<std::pair<QString, QString>> UsageService::cookiesSet(const HttpReply& reply, const QUrl& url)
{
    const CookieRules rules;
    std::vector<std::pair<QString, QString>> found;
    for (const auto& [name, value] : reply.headers) {
        if (name.compare("Set-Cookie", Qt::CaseInsensitive) != 0)
            continue;
        for (QNetworkCookie cookie : QNetworkCookie::parseCookies(value)) {
            // Fills in the domain and path a cookie leaves out from the address asked. This must
            // come before the check, which judges the domain: a cookie that names none gets the
            // site's own host.
            cookie.normalize(url);
            if (rules.validateCookie(cookie, url))
                found.emplace_back(QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()));
        }
    }
    return found;
}
