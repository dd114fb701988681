#include "OrvalinAppKit/Windows/AISignInWindowController.h"

#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/AI/ClaudeRefresher.h"
#include "OrvalinServices/Usage/UsageService.h"
#include "OrvalinUI/Text/ScaledFont.h"
#include "OrvalinUI/Widgets/BusyIndicator.h"
#include "Platform/SignInBrowser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Pages answer numbers as whichever numeric type their engine likes.
bool isPositiveWholeNumber(const std::optional<QVariant>& answer)
{
    if (!answer)
        return false;
    switch (answer->typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        const double value = answer->toDouble();
        return value >= 1 && std::floor(value) == value;
    }
    default:
        return false;
    }
}

// Keeps a view until the event loop comes round again.
class LaterDrop final : public QObject {
public:
    explicit LaterDrop(std::unique_ptr<SignInWebView> view) : m_view(std::move(view)) { deleteLater(); }

private:
    std::unique_ptr<SignInWebView> m_view;
};

} // namespace

const QString AISignInWindowController::textLengthScript = QStringLiteral("document.body.innerText.trim().length");
const QString AISignInWindowController::userAgentScript = QStringLiteral("navigator.userAgent");

AISignInWindowController::AISignInWindowController(AIService service, Services services,
                                                   std::function<void(bool)> onDone, QObject* parent)
    // Only Claude and ChatGPT have web sessions; anything else is taken as ChatGPT.
    : QObject(parent), m_service(service == AIService::claude ? AIService::claude : AIService::chatgpt), m_services(std::move(services)), m_onDone(std::move(onDone))
{
}

AISignInWindowController::~AISignInWindowController()
{
    takeView().reset();
    delete m_window;
}

QString AISignInWindowController::title(AIService service)
{
    return service == AIService::claude ? QCoreApplication::translate("AISignInWindowController", "Sign in to Claude", "Window title")
                                        : QCoreApplication::translate("AISignInWindowController", "Sign in to ChatGPT", "Window title");
}

int AISignInWindowController::sheetHeight(int parentHeight)
{
    return std::min(parentHeight - parentMargin, tallestSheet);
}

bool AISignInWindowController::isSiteCookie(const WebCookie& cookie, AIService service)
{
    return ClaudeRefresher::belongsTo(cookie.domain, AISession::site(service).host());
}

std::map<QString, QString> AISignInWindowController::cookieMap(const std::vector<WebCookie>& cookies)
{
    std::map<QString, QString> map;
    for (const WebCookie& cookie : cookies)
        map[cookie.name] = cookie.value;
    return map;
}

AISignInWindowController::OrganizationLookup AISignInWindowController::usageReaderLookup(
    QNetworkAccessManager& network, AISessionStore& sessions)
{
    return [&network, &sessions](const AISession& session, OrganizationDone done) {
        auto* reader = new UsageService(network, sessions, {}, QDir::homePath());
        reader->claudeOrganization(session, [reader, done = std::move(done)](std::optional<QString> organization) {
            reader->deleteLater();
            done(std::move(organization));
        });
    };
}

void AISignInWindowController::show(QWidget* parent)
{
    m_webView = m_services.browser.openView();
    if (!m_webView) {
        finish(false);
        return;
    }
    m_webView->load(AISession::signInPage(m_service), pageTimeoutSeconds);
    makeWindow(parent);
    if (parent) {
        parent->raise();
        parent->activateWindow();
    }
    m_window->open();
    m_checking = true;
    scheduleCheck();
}

void AISignInWindowController::cancel()
{
    finish(false);
}

QWidget* AISignInWindowController::makeTitleRow()
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("signInTitleRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 10, 14, 10);
    auto* label = new QLabel(title(m_service));
    label->setObjectName(QStringLiteral("signInTitle"));
    label->setTextFormat(Qt::PlainText);
    ScaledFont::apply(*label, {13, QFont::Bold});
    layout->addWidget(label);
    m_spinner = new BusyIndicator;
    m_spinner->setObjectName(QStringLiteral("signInSpinner"));
    m_spinner->start();
    layout->addWidget(m_spinner);
    layout->addStretch(1);
    auto* cancelButton = new QPushButton(QCoreApplication::translate("AISignInWindowController", "Cancel"));
    cancelButton->setObjectName(QStringLiteral("signInCancel"));
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &AISignInWindowController::cancel);
    layout->addWidget(cancelButton);
    return row;
}

// Window-modal on the settings window, as close to a sheet as the desktop has;
// Escape and the window's own close button cancel.
void AISignInWindowController::makeWindow(QWidget* parent)
{
    m_window = new QDialog(parent);
    m_window->setObjectName(QStringLiteral("aiSignInSheet"));
    m_window->setWindowTitle(title(m_service));
    m_window->setWindowModality(Qt::WindowModal);
    m_window->setSizeGripEnabled(true);
    auto* stack = new QVBoxLayout(m_window);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(makeTitleRow());
    stack->addWidget(m_webView->widget(), 1);
    const int parentHeight = parent ? parent->frameGeometry().height() : tallestSheet + parentMargin;
    m_window->resize(sheetWidth, sheetHeight(parentHeight));
    connect(m_window, &QDialog::rejected, this, &AISignInWindowController::cancel);
}

void AISignInWindowController::scheduleCheck()
{
    m_services.scheduler.after(checkInterval, [self = QPointer(this)] {
        if (!self || !self->m_checking)
            return;
        self->scheduleCheck();
        self->checkSignedIn();
    });
}

// Checks are not serialised: a slow page may have several under way, and
// the first that sees the session cookie stops the rest from starting.
void AISignInWindowController::checkSignedIn()
{
    if (!m_webView)
        return;
    checkPageText();
    m_webView->readCookies([self = QPointer(this)](std::vector<WebCookie> cookies) {
        if (self && !self->m_finished)
            self->cookiesRead(cookies);
    });
}

void AISignInWindowController::checkPageText()
{
    if (!m_spinner || m_spinner->isHidden())
        return;
    m_webView->evaluate(textLengthScript, [self = QPointer(this)](std::optional<QVariant> length) {
        if (!self || !self->m_spinner || !isPositiveWholeNumber(length))
            return;
        self->m_spinner->stop();
        self->m_spinner->hide();
    });
}

void AISignInWindowController::cookiesRead(const std::vector<WebCookie>& cookies)
{
    std::vector<WebCookie> kept;
    std::copy_if(cookies.begin(), cookies.end(), std::back_inserter(kept),
                 [this](const WebCookie& cookie) { return isSiteCookie(cookie, m_service); });
    const QString signInCookie = AISession::signInCookie(m_service);
    const bool signedIn = std::any_of(kept.begin(), kept.end(),
                                      [&](const WebCookie& cookie) { return cookie.name == signInCookie; });
    // Another check may already have seen the cookie and be on its way to saving.
    if (!signedIn || !m_checking)
        return;
    m_checking = false;
    readUserAgent(cookieMap(kept));
}

void AISignInWindowController::readUserAgent(std::map<QString, QString> cookies)
{
    m_webView->evaluate(userAgentScript, [self = QPointer(this), cookies = std::move(cookies)](
                                             std::optional<QVariant> agent) mutable {
        if (!self || self->m_finished)
            return;
        const bool text = agent && agent->typeId() == QMetaType::QString;
        self->findOrganization(AISession{std::move(cookies), text ? agent->toString() : QString(), std::nullopt});
    });
}

void AISignInWindowController::findOrganization(AISession session)
{
    if (m_service != AIService::claude || !m_services.organization) {
        save(session);
        return;
    }
    m_services.organization(session, [self = QPointer(this), session](std::optional<QString> organization) mutable {
        // The user may have cancelled while the organisation was looked up.
        if (!self || self->m_finished)
            return;
        session.organization = std::move(organization);
        self->save(session);
    });
}

void AISignInWindowController::save(const AISession& session)
{
    m_services.sessions.save(session, m_service, [self = QPointer(this)](std::optional<QString>) {
        if (self && !self->m_finished)
            self->finish(true);
    });
}

void AISignInWindowController::finish(bool saved)
{
    if (m_finished)
        return;
    m_finished = true;
    m_checking = false;
    // The view may be answering a script right now: it goes once that is over.
    if (std::unique_ptr<SignInWebView> view = takeView())
        new LaterDrop(std::move(view));
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
        m_window = nullptr;
    }
    if (m_onDone)
        m_onDone(saved);
}

// The page belongs to the view, not to the window it was laid out in.
std::unique_ptr<SignInWebView> AISignInWindowController::takeView()
{
    if (m_webView) {
        if (QWidget* page = m_webView->widget()) {
            page->hide();
            page->setParent(nullptr);
        }
    }
    return std::move(m_webView);
}
