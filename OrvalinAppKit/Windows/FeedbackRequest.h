#pragma once

#include "OrvalinAppKit/Windows/FeedbackAnswer.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Clock;
class LinkOpener;
class VanelRepository;

// Asks, after enough successful runs from the flower, whether the user enjoys
// the app: once, then at most once every 90 days, and never again once they
// chose to share it or to write.
class FeedbackRequest {
public:
    // `clock` is the repository's, so that the answer is stamped with the
    // same time the question was decided on.
    FeedbackRequest(VanelRepository& repository, const Clock& clock, LinkOpener& links, bool sandboxed);

    // Shows the question and waits for the answer; the modal alert by default.
    std::function<FeedbackAnswer()> ask;
    // The answer did not reach the disk, so the question may come back; the text says why.
    std::function<void(const QString& reason)> onWriteFailed;

    // Called after every successful run from the flower, once it is counted.
    void maybeAsk();

    // Opens a new message to the maker in the user's mail app.
    void mail(const QString& subject, const QString& body);
    // The "mailto:" link with the subject and body percent-encoded.
    static std::optional<QUrl> mailLink(const QString& subject, const QString& body);
    // The site's home page, tagged as reached from the question.
    static QUrl homePage(bool sandboxed);

    static QString feedbackSubject() { return QStringLiteral("Orvalin feedback"); }

private:
    VanelRepository& m_repository;
    const Clock& m_clock;
    LinkOpener& m_links;
    bool m_sandboxed;
};
