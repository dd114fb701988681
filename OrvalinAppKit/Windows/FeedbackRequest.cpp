/*
 * Puts the feedback question when the usage record says it is due, stores the outcome, then acts
 * on the answer. Sharing opens the home page and writing opens a mail link, both through the same
 * LinkOpener. The repository, clock and opener are held by reference, so they must outlive this
 * object.
 */
#include "OrvalinAppKit/Windows/FeedbackRequest.h"

#include "OrvalinAppKit/Windows/FeedbackQuestion.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Clock.h"
#include "Platform/LinkOpener.h"

#ifndef ORVALIN_CONTACT_ADDRESS
#error "ORVALIN_CONTACT_ADDRESS is set by the build"
#endif

FeedbackRequest::FeedbackRequest(VanelRepository& repository, const Clock& clock, LinkOpener& links,
                                 bool sandboxed)
    : ask(&FeedbackQuestion::ask)
    , m_repository(repository)
    , m_clock(clock)
    , m_links(links)
    , m_sandboxed(sandboxed)
{
}

void FeedbackRequest::maybeAsk()
{
    if (!m_repository.usage().shouldAskForFeedback(m_clock.now()))
        return;
    const FeedbackAnswer answer = ask();
    // Stored before a link is opened: true for share and write, false for notNow. A failed write
    // does not stop the chosen action; it is reported last.
    const auto failure = m_repository.recordFeedbackPrompt(answer != FeedbackAnswer::notNow);
    switch (answer) {
    case FeedbackAnswer::share:
        m_links.open(homePage(m_sandboxed));
        break;
    case FeedbackAnswer::write:
        mail(feedbackSubject(), QString());
        break;
    case FeedbackAnswer::notNow:
        break;
    }
    if (failure && onWriteFailed)
        onWriteFailed(message(*failure));
}

void FeedbackRequest::mail(const QString& subject, const QString& body)
{
    if (const auto link = mailLink(subject, body))
        m_links.open(*link);
}

std::optional<QUrl> FeedbackRequest::mailLink(const QString& subject, const QString& body)
{
    // Every character that could end a value is encoded, so a subject can never
    // add a recipient or a header of its own.
    const QString query = QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
                          QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    QUrl link(QStringLiteral("mailto:") + QStringLiteral(ORVALIN_CONTACT_ADDRESS));
    // A subject "a&b" arrives here as "a%26b", so the one bare "&" is the separator before the
    // body. StrictMode makes a malformed query invalidate the link instead of repairing it.
    link.setQuery(query, QUrl::StrictMode);
    if (!link.isValid())
        return std::nullopt;
    return link;
}

QUrl FeedbackRequest::homePage(bool sandboxed)
{
    return QUrl(SiteLink::url(QStringLiteral("/"),
                              sandboxed ? QStringLiteral("app-linux-store") : QStringLiteral("app-linux")));
}
