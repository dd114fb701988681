#pragma once

#include "Platform/WebCookie.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// A web page the user sees and signs in on, with a private cookie store of its
// own that nothing else reads and that ends with the view. Answers come later
// on the main thread, never before the call returns, and never once the view
// is destroyed.
class SignInWebView {
public:
    // The script's result; none when the script failed.
    using Evaluated = std::function<void(std::optional<QVariant>)>;
    using CookiesRead = std::function<void(std::vector<WebCookie>)>;

    virtual ~SignInWebView() = default;

    // The page's widget, to be laid out in a window. It stays this object's:
    // it goes with it, also from a window that holds it.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url, int timeoutSeconds) = 0;
    virtual void evaluate(const QString& script, Evaluated done) = 0;
    // Every cookie of the store, in the store's order.
    virtual void readCookies(CookiesRead done) = 0;
};
