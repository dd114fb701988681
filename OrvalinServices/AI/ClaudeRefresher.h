#pragma once

#include "OrvalinServices/AI/AISession.h"
#include "OrvalinServices/Usage/UsageService.h"

#include "Platform/WebCookie.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class HiddenBrowser;
class HiddenWebPage;
class Scheduler;

// Renews a Claude web session that the usage endpoint refused, out of sight:
// the stored cookies go into a hidden page of the Claude site, the site loads
// as in a browser, and the cookies it leaves behind come back. One refresher
// runs once; its owner drops it when the answer has come.
class ClaudeRefresher final : public QObject {
public:
    // None only when no page could be opened.
    using Done = std::function<void(std::optional<AISession>)>;

    static constexpr std::chrono::seconds pageWait{20};
    // Scripts of the page may still set cookies after it finished loading.
    static constexpr std::chrono::seconds grace{2};
    static constexpr int loadTimeoutSeconds = 60;

    ClaudeRefresher(HiddenBrowser& browser, Scheduler& scheduler, QObject* parent = nullptr);
    ~ClaudeRefresher() override;

    // The session with the cookies found after the load; its user agent and
    // organisation as given.
    void run(const AISession& session, Done done);

    // The usage reader's renewal: a fresh refresher for each refused session,
    // dropped once it has answered. None without a browser engine, so that a
    // refusal is handled as one that cannot be renewed.
    static UsageService::Refresh renewal(HiddenBrowser& browser, Scheduler& scheduler);

    // The cookie planted for a stored entry; none when the name or value
    // cannot stand in a cookie.
    static std::optional<WebCookie> plantable(const QString& name, const QString& value, const QString& host);
    // A cookie set for the host itself or one of its sub-domains.
    static bool belongsTo(const QString& domain, const QString& host);

private:
    void plant(std::vector<WebCookie> cookies);
    void loadSite();
    void pageSettled();
    void readBack();

    HiddenBrowser& m_browser;
    Scheduler& m_scheduler;
    std::unique_ptr<HiddenWebPage> m_page;
    AISession m_session;
    Done m_done;
    bool m_waiting = false;
};
