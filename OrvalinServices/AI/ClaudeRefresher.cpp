/*
 * Renews a Claude session by replaying its cookies in a hidden page and collecting what the site
 * leaves there. The steps run in a chain of callbacks: run opens the page, plant sets the cookies
 * one by one, loadSite starts the load and a timer, pageSettled takes the first of the two and
 * waits out the grace time, and readBack builds the new session. m_page, m_session and m_done
 * carry the state between steps, so one object serves one run.
 */
#include "OrvalinServices/AI/ClaudeRefresher.h"

#include "Platform/HiddenBrowser.h"

#include "OrvalinCore/Support/Scheduler.h"

#include <QPointer>

namespace {

QString claudeHost()
{
    return AISession::site(AIService::claude).host();
}

bool isCookieName(const QString& name)
{
    static const QString separators = QStringLiteral("()<>@,;:\\\"/[]?={} \t");
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7f && !separators.contains(c);
    });
}

// Unlike a name, a value may be empty, since all_of holds for no characters, and may contain "=",
// as padded Base64 does.
bool isCookieValue(const QString& value)
{
    return std::all_of(value.begin(), value.end(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7f && c != u'"' && c != u',' && c != u';' && c != u'\\';
    });
}

} // namespace

ClaudeRefresher::ClaudeRefresher(HiddenBrowser& browser, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_browser(browser), m_scheduler(scheduler)
{
}

ClaudeRefresher::~ClaudeRefresher() = default;

UsageService::Refresh ClaudeRefresher::renewal(HiddenBrowser& browser, Scheduler& scheduler)
{
    if (!browser.isAvailable())
        return {};
    return [&browser, &scheduler](const AISession& refused, UsageService::Renewed done) {
        auto* refresher = new ClaudeRefresher(browser, scheduler);
        refresher->run(refused, [refresher, done](std::optional<AISession> renewed) {
            // deleteLater and not delete, because this callback is called from inside the
            // refresher's own methods.
            refresher->deleteLater();
            done(std::move(renewed));
        });
    };
}

std::optional<WebCookie> ClaudeRefresher::plantable(const QString& name, const QString& value, const QString& host)
{
    if (!isCookieName(name) || !isCookieValue(value))
        return std::nullopt;
    return WebCookie{name, value, u'.' + host, QStringLiteral("/"), true};
}

bool ClaudeRefresher::belongsTo(const QString& domain, const QString& host)
{
    QString bare = domain;
    while (bare.startsWith(u'.'))
        bare.remove(0, 1);
    while (bare.endsWith(u'.'))
        bare.chop(1);
    // A bare suffix match would also take "notclaude.ai" for "claude.ai".
    return bare.compare(host, Qt::CaseInsensitive) == 0 || bare.endsWith(u'.' + host, Qt::CaseInsensitive);
}

void ClaudeRefresher::run(const AISession& session, Done done)
{
    m_session = session;
    m_done = std::move(done);
    m_page = m_browser.openPage();
    if (!m_page) {
        // Emptying m_done before the call means the answer cannot be given twice, even if the
        // callback leads back here.
        if (auto finished = std::exchange(m_done, {}))
            finished(std::nullopt);
        return;
    }
    std::vector<WebCookie> cookies;
    for (const auto& [name, value] : session.cookies) {
        if (auto cookie = plantable(name, value, claudeHost()))
            cookies.push_back(std::move(*cookie));
    }
    // plant takes from the back, so the list is turned round: a, b, c is stored as c, b, a and a
    // is planted first.
    std::reverse(cookies.begin(), cookies.end());
    plant(std::move(cookies));
}

// One at a time, in the session's order, each confirmed before the next.
void ClaudeRefresher::plant(std::vector<WebCookie> cookies)
{
    if (cookies.empty()) {
        loadSite();
        return;
    }
    const WebCookie next = cookies.back();
    cookies.pop_back();
    m_page->setCookie(next, [this, rest = std::move(cookies)]() mutable { plant(std::move(rest)); });
}

void ClaudeRefresher::loadSite()
{
    // Set before the load starts, so that a page that settles at once is still counted.
    m_waiting = true;
    m_page->load(AISession::site(AIService::claude), m_session.userAgent, loadTimeoutSeconds,
                 [this] { pageSettled(); });
    // This timer is not cancelled when the page loads first; it can fire after the refresher was
    // deleted, which the QPointer catches.
    m_scheduler.after(pageWait, [guard = QPointer<ClaudeRefresher>(this)] {
        if (guard)
            guard->pageSettled();
    });
}

// Whatever comes first, the page or the time-out, ends the wait.
void ClaudeRefresher::pageSettled()
{
    // The first caller finds true and clears it; the later one finds false and stops, so readBack
    // is scheduled once.
    if (!std::exchange(m_waiting, false))
        return;
    m_scheduler.after(grace, [guard = QPointer<ClaudeRefresher>(this)] {
        if (guard)
            guard->readBack();
    });
}

void ClaudeRefresher::readBack()
{
    m_page->readCookies([this](std::vector<WebCookie> cookies) {
        m_page->stopLoading();
        // Starts with no cookies, so a stored cookie that the site removed is not carried over.
        AISession renewed{{}, m_session.userAgent, m_session.organization};
        for (const WebCookie& cookie : cookies) {
            if (belongsTo(cookie.domain, claudeHost()))
                renewed.cookies[cookie.name] = cookie.value;
        }
        if (auto finished = std::exchange(m_done, {}))
            finished(renewed);
    });
}
