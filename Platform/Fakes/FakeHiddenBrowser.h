#pragma once

#include "Platform/HiddenBrowser.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// Opens pages that keep their cookies in memory and record each call as
// "cookie name=value domain path secure|insecure", "load url agent timeout",
// "read" or "stop", in one list shared by every page it opened. A load settles
// only when the test says so; a test plays the site by changing `cookies`.
class FakeHiddenBrowser final : public HiddenBrowser {
public:
    class Page final : public HiddenWebPage {
    public:
        explicit Page(FakeHiddenBrowser& browser) : m_browser(browser) {}
        ~Page() override { m_browser.m_open = nullptr; }

        void setCookie(const WebCookie& cookie, Confirmed done) override
        {
            m_browser.calls.append(QStringLiteral("cookie %1=%2 %3 %4 %5")
                                       .arg(cookie.name, cookie.value, cookie.domain, cookie.path,
                                            cookie.secure ? QStringLiteral("secure") : QStringLiteral("insecure")));
            std::erase_if(m_browser.cookies, [&](const WebCookie& kept) {
                return kept.name == cookie.name && kept.domain == cookie.domain && kept.path == cookie.path;
            });
            m_browser.cookies.push_back(cookie);
            later(std::move(done));
        }
        void load(const QUrl& url, const QString& userAgent, int timeoutSeconds, Settled settled) override
        {
            m_browser.calls.append(QStringLiteral("load %1 %2 %3").arg(url.toString(), userAgent).arg(timeoutSeconds));
            m_settled = std::move(settled);
        }
        void readCookies(CookiesRead done) override
        {
            m_browser.calls.append(QStringLiteral("read"));
            later([done = std::move(done), cookies = m_browser.cookies] { done(cookies); });
        }
        void stopLoading() override { m_browser.calls.append(QStringLiteral("stop")); }

        // The page finished or failed: answers the load, once.
        void settle()
        {
            if (auto settled = std::exchange(m_settled, {}))
                settled();
        }

    private:
        template <class F>
        void later(F answer)
        {
            QMetaObject::invokeMethod(&m_context, std::move(answer), Qt::QueuedConnection);
        }

        FakeHiddenBrowser& m_browser;
        Settled m_settled;
        QObject m_context;
    };

    bool available = true;
    QStringList calls;
    // The store of the page that is open; kept after it closes for the test to read.
    std::vector<WebCookie> cookies;

    bool isAvailable() const override { return available; }
    std::unique_ptr<HiddenWebPage> openPage() override
    {
        if (!available)
            return nullptr;
        calls.append(QStringLiteral("open"));
        auto page = std::make_unique<Page>(*this);
        m_open = page.get();
        return page;
    }

    // The page now open, if any.
    Page* openedPage() const { return m_open; }

private:
    Page* m_open = nullptr;
};
