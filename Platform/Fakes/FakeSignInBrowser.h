#pragma once

#include "Platform/SignInBrowser.h"

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// Opens views whose page is a plain widget and records each call as "open",
// "load url timeout", "evaluate script" or "read", in one list shared by every
// view it opened. The test plays the page: the answer of each script, the
// scripts that fail and the cookies of the store. Answers come later, and
// never once the view is gone.
class FakeSignInBrowser final : public SignInBrowser {
public:
    class View final : public SignInWebView {
    public:
        explicit View(FakeSignInBrowser& browser) : m_browser(browser), m_page(std::make_unique<QWidget>())
        {
            m_page->setObjectName(QStringLiteral("signInPage"));
        }
        ~View() override { m_browser.m_open = nullptr; }

        QWidget* widget() override { return m_page.get(); }
        void load(const QUrl& url, int timeoutSeconds) override
        {
            m_browser.calls.append(QStringLiteral("load %1 %2").arg(url.toString()).arg(timeoutSeconds));
        }
        void evaluate(const QString& script, Evaluated done) override
        {
            m_browser.calls.append(QStringLiteral("evaluate ") + script);
            std::optional<QVariant> answer;
            if (!m_browser.failingScripts.contains(script)) {
                const auto found = m_browser.answers.find(script);
                answer = found == m_browser.answers.end() ? QVariant() : found->second;
            }
            later([done = std::move(done), answer] { done(answer); });
        }
        void readCookies(CookiesRead done) override
        {
            m_browser.calls.append(QStringLiteral("read"));
            later([done = std::move(done), cookies = m_browser.cookies] { done(cookies); });
        }

    private:
        template <class F>
        void later(F answer)
        {
            QMetaObject::invokeMethod(&m_context, std::move(answer), Qt::QueuedConnection);
        }

        FakeSignInBrowser& m_browser;
        // The view owns its page also while a window holds it, as the real one
        // does: a window that deletes it is caught here as a double delete.
        std::unique_ptr<QWidget> m_page;
        QObject m_context;
    };

    bool available = true;
    QStringList calls;
    // The page's answer to each script; a script without one answers an empty value.
    std::map<QString, QVariant> answers;
    std::set<QString> failingScripts;
    // The store of the view that is open, in the store's order.
    std::vector<WebCookie> cookies;

    bool isAvailable() const override { return available; }
    std::unique_ptr<SignInWebView> openView() override
    {
        if (!available)
            return nullptr;
        calls.append(QStringLiteral("open"));
        auto view = std::make_unique<View>(*this);
        m_open = view.get();
        return view;
    }

    // The view now open, if any.
    View* openedView() const { return m_open; }

private:
    View* m_open = nullptr;
};
