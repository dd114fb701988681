/*
 * Runs the report window for bugs, ideas and crashes against a local HTTP server. make() builds a
 * controller on the loopback network and replaces its file dialog and alert with recorders. A test
 * then edits the controller's model and calls onSend(), which puts the phase to sending until the
 * reply turns it into sent or a failure. The results are read from the model, the window and the
 * requests the server received. The model belongs to the controller, not the window, so its words
 * outlast a closed window.
 */
#include "OrvalinAppKit/Windows/CrashReportWindowController.h"

#include "OrvalinUI/CrashReportView/CrashReportModel.h"
#include "OrvalinUI/CrashReportView/CrashReportView.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using ReportPhase = CrashReportModel::Phase;

struct Alert {
    QString title;
    QString text;
};

// A report window whose reports go to the test's own server and whose file
// dialog and alerts are the test's.
class CrashReportWindowControllerTest : public ::testing::Test {
protected:
    // The endpoint is the default one; the loopback network is what brings its requests to the
    // test's server. Routes are therefore set on that endpoint's path.
    CrashReportWindowController::Services services(bool sandboxed = false)
    {
        return {network, CrashReportService::defaultEndpoint(), sandboxed};
    }

    std::unique_ptr<CrashReportWindowController> make(CrashReportMode mode,
                                                      std::optional<QString> email = std::nullopt)
    {
        auto made = std::make_unique<CrashReportWindowController>(mode, std::move(email), services());
        hook(*made);
        return made;
    }

    // Has to run before a test picks a picture. The replacements read the fixture when they are
    // called, so a test can change picked between two presses.
    void hook(CrashReportWindowController& controller)
    {
        controller.chooseImageFile = [this](QWidget&) {
            ++dialogs;
            return picked;
        };
        controller.showAlert = [this](QWidget&, const QString& title, const QString& text) {
            alerts.push_back({title, text});
        };
    }

    // True in any phase but sending, also before the first send. It is a useful wait only after
    // onSend(), which enters sending before it returns.
    static bool settled(const CrashReportModel& model)
    {
        return model.phase().step != ReportPhase::sending;
    }

    static void nextTurn()
    {
        // Deferred deletes need the second call, as processEvents() does not deliver those posted
        // at this loop level.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString writePicture(const QString& name, QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(30, 140, 90));
        // QImage::save() picks the format from the suffix, so the name decides what kind of file
        // is written.
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Declared before the network that uses it, and so destroyed after it.
    LocalHttpServer server;
    LoopbackNetwork network{server};
    TemporaryFolder folder;
    // What the file dialog returns; empty stands for a dialog the user cancelled.
    std::optional<QString> picked;
    int dialogs = 0;
    std::vector<Alert> alerts;
};

TEST_F(CrashReportWindowControllerTest, ABugReportGoesToTheEndpointAsItStoodWhenSendWasPressed)
{
    server.route("/api/crash-report", {200, {}, "ok"});
    auto controller = make(CrashReportMode::bug, QStringLiteral("me@example.org"));
    controller->show();
    CrashReportModel& model = controller->model();
    model.setNotes(QStringLiteral("  The ring stayed open\nafter the second summon  "));
    // Taken before onSend() as the measure for the body. The notes change again while the report
    // is on its way, and that text must not reach the server.
    const CrashReport pressed = model.draft();

    model.onSend();
    EXPECT_EQ(model.phase().step, ReportPhase::sending);
    model.setNotes(QStringLiteral("Typed after pressing Send"));
    ASSERT_TRUE(waitUntil([&] { return settled(model); }));

    EXPECT_EQ(model.phase().step, ReportPhase::sent);
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests.front().body, CrashReport::encodeBody(pressed));
    // The summary is the first line of the notes without the spaces around it; the second line is
    // left out.
    EXPECT_EQ(pressed.summary, QStringLiteral("The ring stayed open"));
    EXPECT_EQ(pressed.kind, QStringLiteral("bug"));
    EXPECT_EQ(pressed.email, QStringLiteral("me@example.org"));
    EXPECT_EQ(pressed.platform, QStringLiteral("linux"));
    EXPECT_FALSE(pressed.stack);
    ASSERT_NE(controller->window(), nullptr);
    EXPECT_TRUE(controller->window()->isVisible()) << "the user closes it with Done";
}

TEST_F(CrashReportWindowControllerTest, TheWindowTakesTheHeightOfWhatItShows)
{
    auto controller = make(CrashReportMode::idea);
    controller->show();
    // Layout requests are posted events, so the height is read only after a turn of the event
    // loop.
    nextTurn();
    QWidget* window = controller->window();
    const int asking = window->height();
    EXPECT_EQ(window->width(), CrashReportView::viewWidth);

    controller->view()->findChild<QToolButton*>(QStringLiteral("whatIsSent"))->click();
    nextTurn();
    // Opening the preview has to make the window grow by at least the preview's height, not
    // squeeze the form above it.
    EXPECT_GE(window->height(), asking + CrashReportView::previewHeight);

    // The phase is set by hand, so no server is needed. The preview was still open, yet the window
    // must end up shorter than the plain form.
    controller->model().setPhase({ReportPhase::sent, {}});
    nextTurn();
    EXPECT_LT(window->height(), asking);
}

TEST_F(CrashReportWindowControllerTest, AFailedSendKeepsEverythingAndCanBeSentAgain)
{
    // The server is reached but answers 500, which counts as a failed send just as a lost
    // connection would.
    server.route("/api/crash-report", {500, {}, "broken"});
    auto controller = make(CrashReportMode::idea);
    controller->show();
    CrashReportModel& model = controller->model();
    model.setNotes(QStringLiteral("A darker flower"));
    model.setEmail(QStringLiteral("me@example.org"));
    model.onSend();
    ASSERT_TRUE(waitUntil([&] { return settled(model); }));
    EXPECT_EQ(model.phase(),
              ReportPhase::failure(QStringLiteral("That did not send. Check your connection and try again.")));
    EXPECT_EQ(model.notes(), QStringLiteral("A darker flower"));
    EXPECT_EQ(model.email(), QStringLiteral("me@example.org"));

    // Gives the same path a new answer. The second send uses the notes and address still in the
    // model, with nothing typed again.
    server.route("/api/crash-report", {200, {}, {}});
    model.onSend();
    ASSERT_TRUE(waitUntil([&] { return settled(model); }));
    EXPECT_EQ(model.phase().step, ReportPhase::sent);
    EXPECT_EQ(server.requests.size(), 2u);
}

TEST_F(CrashReportWindowControllerTest, ACrashReportKeepsItsSummaryStackAndTheCallersAddress)
{
    server.route("/api/crash-report", {200, {}, {}});
    CrashReport crash = CrashReportWindowController::baseReport(false, QStringLiteral("me@example.org"));
    crash.summary = QStringLiteral("Orvalin quit unexpectedly (SIGSEGV).");
    crash.stack = std::vector<QString>{QStringLiteral("0 orvalin(+0x1) [0x1]")};
    // This constructor takes a finished report instead of a mode, so the summary and stack come
    // from the caller.
    CrashReportWindowController controller(crash, services());
    hook(controller);
    controller.show();
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Send a Report?"));
    // Sending is allowed with no notes typed, since the report already has something to say.
    EXPECT_TRUE(controller.model().canSend());
    controller.model().onSend();
    ASSERT_TRUE(waitUntil([&] { return settled(controller.model()); }));
    CrashReport expected = crash;
    // With nothing edited, the body must match the caller's report field for field, stack and
    // address included.
    EXPECT_EQ(server.requests.front().body, CrashReport::encodeBody(expected));
}

TEST_F(CrashReportWindowControllerTest, TheBaseOfAUserReportNamesThisBuild)
{
    const CrashReport plain = CrashReportWindowController::baseReport(false, std::nullopt);
    EXPECT_EQ(plain.platform, QStringLiteral("linux"));
    // The first argument chooses the platform name: false gives linux and true gives linux-store.
    EXPECT_EQ(CrashReportWindowController::baseReport(true, std::nullopt).platform, QStringLiteral("linux-store"));
    EXPECT_FALSE(plain.appVersion.isEmpty());
    EXPECT_FALSE(plain.system.isEmpty());
    // The summary and address start out blank, while the build, the system and the time are filled
    // in from the start.
    EXPECT_TRUE(plain.summary.isEmpty());
    EXPECT_FALSE(plain.email);
    EXPECT_TRUE(plain.occurredAt.isValid());
}

TEST_F(CrashReportWindowControllerTest, APickedPictureBecomesTheScreenshotAndAnUnusableOneSaysSo)
{
    auto controller = make(CrashReportMode::bug);
    CrashReportModel& model = controller->model();
    picked = writePicture(QStringLiteral("shot.png"), {320, 200});
    // The window has not been shown, so there is nothing to put a dialog over, and the request is
    // dropped even though a picture is ready.
    model.onChooseScreenshot();
    EXPECT_EQ(dialogs, 0) << "no window, no dialog";
    EXPECT_FALSE(model.screenshot());

    controller->show();
    model.onChooseScreenshot();
    ASSERT_TRUE(model.screenshot());
    EXPECT_EQ(model.screenshot()->mime, QStringLiteral("image/png"));
    ASSERT_TRUE(model.screenshotPreview());
    EXPECT_EQ(model.screenshotPreview()->size(), QSize(320, 200));
    // Kept for comparison: none of the three attempts below may replace it.
    const auto kept = model.screenshot();

    // The suffix says PNG but the content is plain text, so it cannot be read as a picture.
    // Neither this nor the cancelled dialog after it raises an alert.
    folder.write(QStringLiteral("notes.png"), "not a picture");
    picked = folder.filePath(QStringLiteral("notes.png"));
    model.onChooseScreenshot();
    picked.reset();
    model.onChooseScreenshot();
    EXPECT_EQ(model.screenshot(), kept);
    EXPECT_TRUE(alerts.empty());

    // Makes encoding fail for a picture that does load, which is the case that raises the alert.
    controller->encodeScreenshot = [](const QImage&) { return std::optional<CrashReport::Screenshot>(); };
    picked = writePicture(QStringLiteral("other.png"), {64, 64});
    model.onChooseScreenshot();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.front().title, QStringLiteral("That image could not be used"));
    EXPECT_EQ(alerts.front().text, QStringLiteral("Try a smaller picture, or a PNG or JPEG screenshot."));
    EXPECT_EQ(model.screenshot(), kept);
    // Still the size of the first picture and not 64 by 64, so the preview changes only together
    // with the screenshot.
    EXPECT_EQ(model.screenshotPreview()->size(), QSize(320, 200));
    // Four dialogs: the good picture, the text file, the cancelled one and the picture that fails
    // to encode. The press without a window adds none.
    EXPECT_EQ(dialogs, 4);
}

TEST_F(CrashReportWindowControllerTest, ClosingForgetsTheWindowAndShowingAgainKeepsTheWords)
{
    auto controller = make(CrashReportMode::bug);
    controller->show();
    controller->model().setNotes(QStringLiteral("Half written"));
    ASSERT_NE(controller->view(), nullptr);
    controller->view()->findChild<QPushButton*>(QStringLiteral("dismiss"))->click();
    // Checked before any event is processed: the controller lets go of the window during the click
    // itself.
    EXPECT_EQ(controller->window(), nullptr);

    controller->show();
    ASSERT_NE(controller->window(), nullptr);
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_EQ(controller->window()->windowTitle(), QStringLiteral("Report a Bug"));
    controller->window()->close();
    EXPECT_EQ(controller->window(), nullptr) << "the title bar's close works like Cancel";
    // Runs pending deletes before the third show, whereas the second came straight after the
    // close. Showing again has to work both ways.
    nextTurn();
    controller->show();
    EXPECT_EQ(controller->model().notes(), QStringLiteral("Half written"));
    EXPECT_EQ(controller->view()->width(), CrashReportView::viewWidth);
}

TEST_F(CrashReportWindowControllerTest, AReplyAfterTheControllerIsGoneIsDropped)
{
    // The reply comes a byte at a time, so that the controller is gone by its end.
    server.route("/api/crash-report", {200, {}, "{}", false, false, false, false, std::chrono::milliseconds(50)});
    auto controller = make(CrashReportMode::bug);
    controller->show();
    controller->model().setNotes(QStringLiteral("x"));
    controller->model().onSend();
    // Waits for the request to reach the server, so that the controller is destroyed during a send
    // and not before one.
    ASSERT_TRUE(waitUntil([&] { return !server.requests.empty(); }));
    controller.reset();
    // Long enough for the reply to end, had it not been dropped with its controller.
    waitUntil([] { return false; }, std::chrono::milliseconds(300));
    nextTurn();
}

} // namespace
