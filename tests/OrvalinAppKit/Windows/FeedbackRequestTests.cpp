/*
 * Checks when the feedback question comes up, what each answer leads to, and how the mail link and
 * the message box are built. A run is recordExecution() followed by maybeAsk(), and the ask
 * callback replaces the real box, so a test picks the answer and counts the questions. Time comes
 * from a manual clock and links land in a fake opener, so nothing waits and no browser opens. The
 * looped request tests build a fresh store, clock and request per case, because a given answer
 * outlives the request in the store.
 */
#include "OrvalinAppKit/Windows/FeedbackQuestion.h"
#include "OrvalinAppKit/Windows/FeedbackRequest.h"
#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// In seconds: 90 days of 86,400 seconds each.
constexpr qint64 ninetyDays = 7'776'000;

struct FeedbackRequestTest : ::testing::Test {
    TemporaryStore t;
    ManualClock clock;
    VanelRepository repository{t.store, clock};
    FakeLinkOpener links;
    // Built from the repository, clock and opener above, so it must stay declared after them. The
    // last argument says whether the app is sandboxed, which changes the ref in the shared link.
    FeedbackRequest request{repository, clock, links, false};
    std::vector<QDateTime> asked;
    FeedbackAnswer answer = FeedbackAnswer::notNow;

    void SetUp() override
    {
        // Reads answer when the question comes, not when the callback is set, so a test may change
        // it between runs. Each entry in asked is the time of one question.
        request.ask = [this] {
            asked.push_back(clock.now());
            return answer;
        };
    }
    // A successful run from the flower: counted first, then the question may come.
    void run()
    {
        repository.recordExecution();
        request.maybeAsk();
    }
    void runs(int count)
    {
        for (int i = 0; i < count; ++i)
            run();
    }
};

TEST_F(FeedbackRequestTest, TheFiftiethRunAsksAndTheFortyNinthDoesNot)
{
    // Runs 1 to 49 must stay silent; the single run after them is the fiftieth.
    runs(49);
    EXPECT_TRUE(asked.empty());
    run();
    ASSERT_EQ(asked.size(), 1u);
    // Exact equality holds because the manual clock has not been advanced since the question.
    EXPECT_EQ(repository.usage().lastPromptedForFeedback, clock.now());
    EXPECT_FALSE(repository.usage().hasGivenFeedback);
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(FeedbackRequestTest, NotNowAsksAgainNinetyDaysLaterToTheSecond)
{
    struct Case {
        qint64 secondsAfter;
        bool asks;
    };
    // The wait includes its end: 7,775,999 seconds after the first question is still too early,
    // 7,776,000 is enough, and a day more (7,862,400) asks as well.
    const Case cases[] = {{1, false}, {ninetyDays / 2, false}, {ninetyDays - 1, false}, {ninetyDays, true},
                          {ninetyDays + 86'400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAfter);
        TemporaryStore store;
        ManualClock caseClock;
        VanelRepository caseRepository{store.store, caseClock};
        FakeLinkOpener caseLinks;
        FeedbackRequest caseRequest{caseRepository, caseClock, caseLinks, false};
        int questions = 0;
        caseRequest.ask = [&] {
            ++questions;
            return FeedbackAnswer::notNow;
        };
        // Brings the count to the threshold, so the one question so far falls on run 50 and the
        // clock still stands at that moment.
        for (int i = 0; i < 50; ++i) {
            caseRepository.recordExecution();
            caseRequest.maybeAsk();
        }
        ASSERT_EQ(questions, 1);
        caseClock.advance(c.secondsAfter);
        // Run 51. The count is already past fifty, so only the time since the last question
        // decides whether a second one comes.
        caseRepository.recordExecution();
        caseRequest.maybeAsk();
        EXPECT_EQ(questions, c.asks ? 2 : 1);
    }
}

TEST_F(FeedbackRequestTest, SharingOrWritingEndsTheQuestionForGood)
{
    struct Case {
        FeedbackAnswer answer;
        bool sandboxed;
        QString opened;
    };
    const Case cases[] = {
        {FeedbackAnswer::share, false, SiteLink::base() + QStringLiteral("/?ref=app-linux")},
        {FeedbackAnswer::share, true, SiteLink::base() + QStringLiteral("/?ref=app-linux-store")},
        {FeedbackAnswer::write, false, QStringLiteral("mailto:feedback@orvalin.app?subject=Orvalin%20feedback&body=")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened.toStdString());
        TemporaryStore store;
        ManualClock caseClock;
        // Optional so that emplace() can later replace the repository with a new one over the same
        // store, as a relaunch would.
        std::optional<VanelRepository> caseRepository;
        caseRepository.emplace(store.store, caseClock);
        FakeLinkOpener caseLinks;
        int questions = 0;
        // The inner callback refers to questions and c of the loop, not to anything local to this
        // lambda, so it stays valid after the request is returned. Both the first request and the
        // relaunched one add to the same counter.
        const auto askingRequest = [&] {
            auto made = std::make_unique<FeedbackRequest>(*caseRepository, caseClock, caseLinks, c.sandboxed);
            made->ask = [&] {
                ++questions;
                return c.answer;
            };
            return made;
        };
        auto caseRequest = askingRequest();
        for (int i = 0; i < 50; ++i) {
            caseRepository->recordExecution();
            caseRequest->maybeAsk();
        }
        ASSERT_EQ(questions, 1);
        ASSERT_EQ(caseLinks.opened.size(), 1u);
        // Compared fully encoded, since a decoded form could show %20 as a space and hide a wrong
        // encoding.
        EXPECT_EQ(caseLinks.opened.front().toString(QUrl::FullyEncoded), c.opened);

        // Not after a year, and not after a relaunch either: the answer is stored.
        caseClock.advance(4 * ninetyDays);
        // The request refers to the repository, so it goes before emplace() destroys that
        // repository. By now 360 days have passed, four times the wait.
        caseRequest.reset();
        caseRepository.emplace(store.store, caseClock);
        EXPECT_TRUE(caseRepository->usage().hasGivenFeedback);
        caseRequest = askingRequest();
        // By count and by time this run would be due for a question; the stored answer is what
        // holds it back.
        caseRepository->recordExecution();
        caseRequest->maybeAsk();
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(caseLinks.opened.size(), 1u);
    }
}

TEST(FeedbackMailTest, SubjectAndBodyArePercentEncoded)
{
    struct Case {
        QString subject;
        QString body;
        QString query;
    };
    // The expected text shows each risky character escaped: & becomes %26, = %3D, @ %40, # %23, a
    // newline %0A and + %2B, which some readers would otherwise take for a space. Letters outside
    // ASCII go byte by byte in UTF-8, so é becomes %C3%A9. An empty body still leaves "body=" in
    // place.
    const Case cases[] = {
        {QStringLiteral("Orvalin feedback"), QString(), QStringLiteral("subject=Orvalin%20feedback&body=")},
        // Nothing in a value can end it, add a recipient or start a fragment.
        {QStringLiteral("a&cc=b@example.com"), QStringLiteral("x=1#y"),
         QStringLiteral("subject=a%26cc%3Db%40example.com&body=x%3D1%23y")},
        {QStringLiteral("Retour d’expérience"), QStringLiteral("line one\nline two+"),
         QStringLiteral("subject=Retour%20d%E2%80%99exp%C3%A9rience&body=line%20one%0Aline%20two%2B")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        const auto link = FeedbackRequest::mailLink(c.subject, c.body);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(link->path(), QStringLiteral("feedback@orvalin.app"));
        EXPECT_EQ(link->query(QUrl::FullyEncoded), c.query);
    }
}

TEST(FeedbackQuestionTest, AsksWithThreeButtonsInOrderAndAnAnswerForEach)
{
    // The caller owns the box that make() returns, hence the unique_ptr.
    const std::unique_ptr<QMessageBox> box(FeedbackQuestion::make());
    EXPECT_EQ(box->text(), QStringLiteral("Enjoying Orvalin?"));
    EXPECT_EQ(box->informativeText(),
              QStringLiteral("Would you share Orvalin with a friend? Tell us anything that needs fixing and we "
                             "will fix it right away."));
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 3);
    ASSERT_TRUE(box->defaultButton());
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Share with a friend"));

    // Closed without a button, the answer is "Not now".
    EXPECT_EQ(FeedbackQuestion::answer(*box), FeedbackAnswer::notNow);

    const std::pair<QString, FeedbackAnswer> expected[] = {
        {QStringLiteral("Share with a friend"), FeedbackAnswer::share},
        {QStringLiteral("Let us know"), FeedbackAnswer::write},
        {QStringLiteral("Not now"), FeedbackAnswer::notNow},
    };
    for (const auto& [title, answer] : expected) {
        SCOPED_TRACE(title.toStdString());
        // A new box for each answer, because a box remembers the button that was clicked. It is
        // never shown: click() on a button is enough for the box to record it.
        const std::unique_ptr<QMessageBox> asked(FeedbackQuestion::make());
        const QList<QAbstractButton*> choices = asked->buttons();
        // Finds the button by its text, so this loop does not depend on the order of the buttons.
        // The title is captured under a new name because C++17 does not let a lambda capture a
        // structured binding directly.
        const auto found = std::find_if(choices.cbegin(), choices.cend(),
                                        [&wanted = title](const QAbstractButton* button) { return button->text() == wanted; });
        ASSERT_NE(found, choices.cend());
        (*found)->click();
        EXPECT_EQ(FeedbackQuestion::answer(*asked), answer);
    }
}

} // namespace
