#pragma once

#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinServices/AI/AISession.h"
#include "OrvalinUI/Widgets/BusyIndicator.h"

#include "Platform/WebCookie.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AISessionStore;
class QDialog;
class QNetworkAccessManager;
class QWidget;
class Scheduler;
class SignInBrowser;
class SignInWebView;

// The sheet in which the user signs in to Claude or ChatGPT on the service's
// own page. Once a second it looks for the service's session cookie; once it
// is there, the site's cookies, the page's user agent and (for Claude) the
// organisation are stored as the service's web session and the sheet closes.
// One controller serves one sign-in; its owner drops it once `onDone` came.
// Main thread only.
class AISignInWindowController final : public QObject {
    Q_OBJECT
public:
    using OrganizationDone = std::function<void(std::optional<QString>)>;
    // Claude's organisation for a fresh session, or none.
    using OrganizationLookup = std::function<void(const AISession& session, OrganizationDone done)>;

    struct Services {
        SignInBrowser& browser;
        Scheduler& scheduler;
        AISessionStore& sessions;
        OrganizationLookup organization;
    };

    static constexpr std::chrono::milliseconds checkInterval{1000};
    static constexpr int pageTimeoutSeconds = 60;
    static constexpr int sheetWidth = 520;
    static constexpr int tallestSheet = 700;
    static constexpr int parentMargin = 40;

    static const QString textLengthScript;
    static const QString userAgentScript;

    AISignInWindowController(AIService service, Services services, std::function<void(bool saved)> onDone,
                             QObject* parent = nullptr);
    ~AISignInWindowController() override;

    // Opens the sign-in page in a sheet on the parent and starts the checks.
    // Without a browser engine it finishes at once, unsaved.
    void show(QWidget* parent);
    // Closes the sheet; nothing is stored, an earlier session stays.
    void cancel();

    // The sheet while it is up.
    QDialog* window() const { return m_window; }
    BusyIndicator* spinner() const { return m_spinner; }

    static QString title(AIService service);
    static int sheetHeight(int parentHeight);
    // Whether a cookie of that domain was set for the service's site.
    static bool isSiteCookie(const WebCookie& cookie, AIService service);
    // Name to value, a later cookie of a name replacing an earlier one.
    static std::map<QString, QString> cookieMap(const std::vector<WebCookie>& cookies);

    // The lookup through the usage reader, with no renewal of a refused session.
    static OrganizationLookup usageReaderLookup(QNetworkAccessManager& network, AISessionStore& sessions);

private:
    QWidget* makeTitleRow();
    void makeWindow(QWidget* parent);
    void scheduleCheck();
    void checkSignedIn();
    void checkPageText();
    void cookiesRead(const std::vector<WebCookie>& cookies);
    void readUserAgent(std::map<QString, QString> cookies);
    void findOrganization(AISession session);
    void save(const AISession& session);
    void finish(bool saved);
    std::unique_ptr<SignInWebView> takeView();

    AIService m_service;
    Services m_services;
    std::function<void(bool)> m_onDone;
    QPointer<QDialog> m_window;
    std::unique_ptr<SignInWebView> m_webView;
    bool m_checking = false;
    bool m_finished = false;
    QPointer<BusyIndicator> m_spinner;
};
