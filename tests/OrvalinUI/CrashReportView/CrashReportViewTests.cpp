/*
 * Drives the report view through real key and click events and checks what it shows, what it
 * writes to the model and which callbacks fire. A helper pairs a model with a view and logs the
 * callbacks, so no report is sent and no file dialog opens. Typing flows from the widgets into the
 * model, and the model's phase and screenshot flow back into the widgets. Since the callbacks only
 * log, a test has to set the next phase itself. The last test renders whole views in light and
 * dark.
 */
#include "OrvalinUI/CrashReportView/CrashReportView.h"

#include "OrvalinUI/CrashReportView/CrashReportModel.h"
#include "OrvalinUI/VanelEditor/RoundedTextBox.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Phase = CrashReportModel::Phase;

// Carries a crash summary in all modes, so a bug or idea preview that shows the user's words
// proves that they replaced it. The fixed time keeps the rendered pictures the same from run to
// run.
CrashReport base()
{
    CrashReport report;
    report.platform = QStringLiteral("linux");
    report.appVersion = QStringLiteral("3.2");
    report.build = QStringLiteral("?");
    report.system = QStringLiteral("Debian 13");
    report.occurredAt = QDateTime::fromSecsSinceEpoch(1'797'000'000, QTimeZone::utc());
    report.summary = QStringLiteral("Orvalin quit unexpectedly (SIGSEGV).");
    return report;
}

// A view over a model of one mode that records its four callbacks.
struct ShownReport {
    // The callbacks capture this object's address, so it must stay where it was built and not be
    // copied or moved.
    explicit ShownReport(CrashReportMode mode) : model(mode, base()), view(model)
    {
        model.onSend = [this] { calls << QStringLiteral("send"); };
        model.onDontSend = [this] { calls << QStringLiteral("dontSend"); };
        model.onChooseScreenshot = [this] { calls << QStringLiteral("choose"); };
        model.onDone = [this] { calls << QStringLiteral("done"); };
        view.adjustSize();
    }

    // Matches both the object name and the widget type, and gives null when there is none. Tests
    // use that to show that a field is absent, but must not dereference the result for a widget
    // the mode lacks.
    template <class T>
    T* find(const char* name) const
    {
        return view.findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    // Shown on screen, as far as its own window goes.
    bool shows(const char* name) const
    {
        // Most tests never show the view, so isVisible() would be false for all its children.
        // isVisibleTo() asks instead whether the widget would appear if the view did. A widget
        // that does not exist counts as not shown.
        QWidget* widget = find<QWidget>(name);
        return widget && widget->isVisibleTo(&view);
    }
    QPlainTextEdit& notes() const { return find<RoundedTextBox>("notes")->editor(); }
    // Without a target the key goes to the view itself, which tests its own handling rather than
    // that of a focused field.
    void press(int key, QWidget* target = nullptr) { QTest::keyClick(target ? target : &view, Qt::Key(key)); }

    // Members are built in this order and destroyed in reverse, so the model exists before the
    // view that is built on it and outlives it.
    CrashReportModel model;
    CrashReportView view;
    QStringList calls;
};

TEST(CrashReportViewTest, ACrashReportCanBeSentAtOnceAndAsksForNoAddress)
{
    ShownReport shown(CrashReportMode::crash);
    EXPECT_EQ(shown.find<QLabel>("heading")->text(), QStringLiteral("Send a report?"));
    EXPECT_EQ(shown.button("dismiss")->text(), QStringLiteral("Don't Send"));
    EXPECT_TRUE(shown.button("send")->isEnabled());
    // Crash mode builds no address field at all, rather than hiding one.
    EXPECT_EQ(shown.find<QLineEdit>("email"), nullptr);
    EXPECT_EQ(shown.view.width(), CrashReportView::viewWidth);
}

TEST(CrashReportViewTest, ABugReportCanBeSentOnlyOnceSomethingButBlanksIsTyped)
{
    ShownReport shown(CrashReportMode::bug);
    ASSERT_NE(shown.find<QLineEdit>("email"), nullptr);
    EXPECT_EQ(shown.button("dismiss")->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(shown.button("send")->isEnabled());
    QTest::keyClicks(&shown.notes(), QStringLiteral("   "));
    // In the notes box Return adds a line break, which is still a blank, so the button must stay
    // disabled.
    shown.press(Qt::Key_Return, &shown.notes());
    EXPECT_FALSE(shown.button("send")->isEnabled());
    EXPECT_EQ(shown.model.notes(), QStringLiteral("   \n"));
    // QTest types only ASCII; a key that brings a non-Latin letter.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("é"));
    // sendEvent() delivers at once, so the button's state can be checked on the next line without
    // running an event loop.
    QApplication::sendEvent(&shown.notes(), &letter);
    EXPECT_TRUE(shown.button("send")->isEnabled());

    QTest::keyClicks(shown.find<QLineEdit>("email"), QStringLiteral("me@example.org"));
    EXPECT_EQ(shown.model.email(), QStringLiteral("me@example.org"));
}

TEST(CrashReportViewTest, WhatIsSentOpensOnRequestAndFollowsTheTyping)
{
    ShownReport shown(CrashReportMode::idea);
    auto* preview = shown.find<QPlainTextEdit>("preview");
    EXPECT_FALSE(preview->isVisibleTo(&shown.view));
    // Opened before the typing starts, so the later checks show that an open preview is refreshed
    // by each edit and not just filled on opening.
    shown.find<QToolButton>("whatIsSent")->click();
    EXPECT_TRUE(shown.view.isShowingWhatIsSent());
    EXPECT_TRUE(preview->isVisibleTo(&shown.view));
    EXPECT_TRUE(preview->isReadOnly());

    QTest::keyClicks(&shown.notes(), QStringLiteral("A darker flower"));
    shown.press(Qt::Key_Return, &shown.notes());
    QTest::keyClicks(&shown.notes(), QStringLiteral("for the night"));
    EXPECT_EQ(preview->toPlainText(), shown.model.asShown());
    // The line break right after the words matters: the notes have two lines, and only the first
    // may become the summary.
    EXPECT_TRUE(preview->toPlainText().contains(QStringLiteral("What happened: A darker flower\n")))
        << qPrintable(preview->toPlainText());
    EXPECT_TRUE(preview->toPlainText().contains(QStringLiteral("Kind: idea")));
}

TEST(CrashReportViewTest, TheFooterAndTheContentFollowThePhase)
{
    struct Case {
        Phase phase;
        QStringList shown;
        QStringList hidden;
    };
    // A failure brings back the same two buttons as asking, with the message added, so the user
    // can try again. Sending swaps them for the progress display, and once sent the heading and
    // notes go too, leaving the message and its button.
    const Case cases[] = {
        {{Phase::asking, {}},
         {"dismiss", "send", "heading"},
         {"progress", "sending", "done", "failure", "sentMessage"}},
        {{Phase::sending, {}},
         {"progress", "sending", "heading"},
         {"dismiss", "send", "done", "failure", "sentMessage"}},
        {Phase::failure(QStringLiteral("That did not send. Check your connection and try again.")),
         {"dismiss", "send", "failure", "heading"},
         {"progress", "sending", "done", "sentMessage"}},
        {{Phase::sent, {}}, {"done", "sentMessage"}, {"dismiss", "send", "progress", "sending", "heading", "notes"}},
    };
    for (const Case& c : cases) {
        // A new view for each row, so nothing left visible by one phase can pass for the next.
        ShownReport shown(CrashReportMode::bug);
        shown.model.setNotes(QStringLiteral("It froze"));
        shown.model.setPhase(c.phase);
        // The temporary byte array from toLatin1() lives until the whole statement ends, so the
        // pointer stays valid during the call.
        for (const QString& name : c.shown)
            EXPECT_TRUE(shown.shows(name.toLatin1().constData())) << int(c.phase.step) << qPrintable(name);
        for (const QString& name : c.hidden)
            EXPECT_FALSE(shown.shows(name.toLatin1().constData())) << int(c.phase.step) << qPrintable(name);
    }

    ShownReport failed(CrashReportMode::bug);
    failed.model.setPhase(Phase::failure(QStringLiteral("That did not send.")));
    EXPECT_EQ(failed.find<QLabel>("failure")->text(), QStringLiteral("That did not send."));
    // Starting another attempt must clear the old message from the screen.
    failed.model.setPhase({Phase::sending, {}});
    EXPECT_FALSE(failed.shows("failure"));
}

TEST(CrashReportViewTest, ReturnAndEscapeActOnlyWhereTheFooterHasTheirButton)
{
    ShownReport shown(CrashReportMode::bug);
    shown.press(Qt::Key_Return);
    EXPECT_TRUE(shown.calls.isEmpty()) << "nothing to send yet";
    shown.model.setNotes(QStringLiteral("It froze"));
    shown.press(Qt::Key_Return, &shown.notes());
    EXPECT_TRUE(shown.calls.isEmpty()) << "the text box keeps its line breaks";
    // The one-line address field has no use for a line break, so Return there sends the report,
    // unlike in the notes box.
    shown.press(Qt::Key_Return, shown.find<QLineEdit>("email"));
    // The logged send did not change the phase, so the view is still asking and Escape can still
    // dismiss it.
    shown.press(Qt::Key_Escape);
    EXPECT_EQ(shown.calls, (QStringList{QStringLiteral("send"), QStringLiteral("dontSend")}));

    shown.calls.clear();
    // While sending there is neither a send nor a dismiss button, so both keys must do nothing.
    shown.model.setPhase({Phase::sending, {}});
    shown.press(Qt::Key_Return);
    shown.press(Qt::Key_Escape);
    EXPECT_TRUE(shown.calls.isEmpty());

    shown.model.setPhase({Phase::sent, {}});
    shown.press(Qt::Key_Escape);
    shown.press(Qt::Key_Return);
    // Two keys were pressed but only one entry is expected, so the closing callback must not run
    // twice.
    EXPECT_EQ(shown.calls, QStringList{QStringLiteral("done")});
}

TEST(CrashReportViewTest, APickedScreenshotShowsItsThumbnailUntilRemoved)
{
    ShownReport shown(CrashReportMode::crash);
    // The click only asks for a picture through the callback. The test then plays the chooser's
    // part by setting the data and the preview on the model.
    shown.button("addScreenshot")->click();
    EXPECT_EQ(shown.calls, QStringList{QStringLiteral("choose")});

    // At 640 by 200 the picture is 3.2 times as wide as high, so the width is what limits the
    // thumbnail.
    QImage wide(640, 200, QImage::Format_ARGB32);
    wide.fill(Qt::darkCyan);
    shown.model.setScreenshot(CrashReport::Screenshot{QStringLiteral("image/png"), QStringLiteral("AAAA")});
    shown.model.setScreenshotPreview(wide);
    EXPECT_FALSE(shown.shows("addScreenshot"));
    EXPECT_TRUE(shown.shows("screenshotAdded"));
    const QPixmap thumbnail = shown.find<QLabel>("thumbnail")->pixmap();
    // Sizes are compared in device-independent units, because on a high-density screen the pixmap
    // holds more pixels than the bounds suggest.
    const QSizeF drawn = thumbnail.deviceIndependentSize();
    EXPECT_LE(drawn.width(), CrashReportView::thumbnailBounds.width());
    EXPECT_LE(drawn.height(), CrashReportView::thumbnailBounds.height());
    EXPECT_EQ(drawn.width(), CrashReportView::thumbnailBounds.width()) << "a wide picture fills the width";

    // Here the change runs the other way: the view's button clears both values in the model, and
    // the view then offers the add button again.
    shown.button("removeScreenshot")->click();
    EXPECT_FALSE(shown.model.screenshot());
    EXPECT_FALSE(shown.model.screenshotPreview());
    EXPECT_TRUE(shown.shows("addScreenshot"));
    EXPECT_FALSE(shown.shows("screenshotAdded"));
}

TEST(CrashReportViewTest, RendersLightAndDarkWithLongAndNonLatinWords)
{
    struct Case {
        const char* name;
        CrashReportMode mode;
        Phase phase;
        QString notes;
        bool screenshot;
        bool whatIsSent;
    };
    // Together the rows cover the opened preview, a wrapped failure message, long notes in several
    // scripts including right-to-left, a thumbnail, and the sending and sent layouts. Each is
    // drawn twice, giving eight pictures.
    const Case cases[] = {
        {"report-crash", CrashReportMode::crash, {Phase::asking, {}}, QString(), false, true},
        {"report-bug-failed", CrashReportMode::bug, Phase::failure(QStringLiteral("That did not send. Check your connection and try again.")),
         QStringLiteral("Кольцо не закрылось после второго вызова, и текст вставился дважды в окно терминала "
                        "— 翻訳して日本語に — اكتب ردًا قصيرًا"),
         true, false},
        {"report-idea-sending", CrashReportMode::idea, {Phase::sending, {}}, QStringLiteral("A darker flower at night"),
         false, false},
        {"report-idea-sent", CrashReportMode::idea, {Phase::sent, {}}, QStringLiteral("x"), false, false},
    };
    for (const Case& c : cases) {
        for (const bool dark : {false, true}) {
            ShownReport shown(c.mode);
            shown.view.setPalette(appearancePalette(QApplication::palette(), dark));
            shown.model.setNotes(c.notes);
            if (c.screenshot) {
                QImage picture(1200, 800, QImage::Format_ARGB32);
                picture.fill(QColor(70, 120, 200));
                shown.model.setScreenshotPreview(picture);
            }
            if (c.whatIsSent)
                shown.find<QToolButton>("whatIsSent")->click();
            shown.model.setPhase(c.phase);
            // On screen, as in its window, the layouts take in what came and went.
            shown.view.show();
            // Showing and hiding parts only posts layout requests. They must be handled before
            // adjustSize(), or the view would be measured with its old contents.
            QApplication::processEvents();
            shown.view.adjustSize();
            const QImage image = ViewRender::widget(shown.view, shown.view.size());
            EXPECT_EQ(image.width(), CrashReportView::viewWidth) << c.name;
            // More than nine tenths must be covered, so a view that failed to paint its background
            // is caught even if its text and buttons were drawn.
            EXPECT_GT(ViewRender::coveredPixels(image), image.width() * image.height() * 9 / 10) << c.name;
            // An empty result counts as a failed save. The name joins case and appearance, as in
            // report-crash-dark, so the pictures do not overwrite each other.
            EXPECT_FALSE(ViewRender::savePng(image, QStringLiteral("%1-%2").arg(QString::fromLatin1(c.name),
                                                                                dark ? QStringLiteral("dark")
                                                                                     : QStringLiteral("light")))
                             .isEmpty());
        }
    }
}

} // namespace
