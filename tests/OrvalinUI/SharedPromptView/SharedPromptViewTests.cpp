/*
 * Checks the view that shows a prompt or workflow received through a link and lets the user keep
 * or decline it. Content enters through the model, the view fills its named child widgets from it,
 * and clicks or Escape come back through the model's two callbacks. The tests find those widgets
 * by object name, so the names are part of what they rely on. Texts from the link must appear
 * letter for letter, which several tests check from different sides. The rest covers text scaling,
 * scrolling and rendering in light and dark.
 */
#include "OrvalinUI/SharedPromptView/SharedPromptModel.h"
#include "OrvalinUI/SharedPromptView/SharedPromptView.h"
#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/Windows/FollowsTextSize.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/OutsideText.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The icon is the same throughout, as the tests vary only the action, the target and the name.
PromptLink::Shared shared(ActionType action, QString target, QString name = QStringLiteral("Tidy"))
{
    return {std::move(name), QStringLiteral("bolt"), std::move(target), action};
}

// Wires a view to a model and a list of installed apps, and records what the callbacks deliver.
// The view is declared after the model and the apps because it is constructed from them; it is
// also destroyed before them.
struct Sheet {
    Sheet() : view(model, applications)
    {
        // The only app that counts as installed, so a link to it can show a readable name while
        // other ids have none.
        applications.installed = {{QStringLiteral("org.gnome.TextEditor.desktop"), QStringLiteral("Text Editor"), {}}};
        model.onKeep = [this](const PromptLink::Shared& kept) { keeps.push_back(kept); };
        model.onClose = [this] { ++closes; };
        view.resize(SharedPromptView::idealSize);
    }

    QString text(const char* name) const { return view.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool shows(const char* name) const
    {
        auto* widget = view.findChild<QWidget*>(QString::fromLatin1(name));
        // Asks whether the widget would be visible if the view were, so it works although most
        // tests never show the view. A missing widget counts as not shown.
        return widget && widget->isVisibleTo(&view);
    }
    QPushButton* button(const char* name) const { return view.findChild<QPushButton*>(QString::fromLatin1(name)); }

    FakeInstalledApplications applications;
    SharedPromptModel model;
    SharedPromptView view;
    std::vector<PromptLink::Shared> keeps;
    int closes = 0;
};

TEST(SharedPromptViewTest, APromptAndEachWorkflowTellWhatClickingTheirVanelDoes)
{
    struct Case {
        PromptLink::Shared content;
        const char* title;
        // No value means that the detail label must be hidden, as for a prompt, not that its text
        // is empty.
        std::optional<QString> detail;
        QString target;
    };
    const Case cases[] = {
        {shared(ActionType::insertTemplate, QStringLiteral("Rewrite {{selection}} politely")),
         "Someone shared this prompt with you", std::nullopt, QStringLiteral("Rewrite {{selection}} politely")},
        {shared(ActionType::openURL, QStringLiteral("https://example.org/a?b=c")),
         "Someone shared this workflow with you", QStringLiteral("Clicking its vanel opens this link:"),
         QStringLiteral("https://example.org/a?b=c")},
        {shared(ActionType::launchApp, QStringLiteral("org.gnome.TextEditor.desktop")),
         "Someone shared this workflow with you", QStringLiteral("Clicking its vanel opens this app:"),
         QStringLiteral("Text Editor")},
        {shared(ActionType::launchApp, QStringLiteral("org.example.Missing.desktop")),
         "Someone shared this workflow with you", QStringLiteral("Clicking its vanel opens this app:"),
         QStringLiteral("org.example.Missing.desktop, which is not on this computer")},
        {shared(ActionType::runShortcut, QStringLiteral("Morning notes")), "Someone shared this workflow with you",
         QStringLiteral("Clicking its vanel runs this Shortcut:"), QStringLiteral("Morning notes")},
    };
    for (const Case& c : cases) {
        // A new sheet for each case keeps texts and visibility from carrying over from the one
        // before.
        Sheet sheet;
        sheet.model.setShared(c.content);
        const char* what = qPrintable(c.content.action.rawValue());
        EXPECT_EQ(sheet.text("title"), QString::fromUtf8(c.title)) << what;
        EXPECT_EQ(sheet.shows("detail"), c.detail.has_value()) << what;
        if (c.detail) {
            EXPECT_EQ(sheet.text("detail"), *c.detail) << what;
        }
        // For an app the target is its name when installed, so org.gnome.TextEditor.desktop reads
        // "Text Editor". For an app that is not installed, the id itself is shown with a note.
        EXPECT_EQ(sheet.text("target"), c.target) << what;
        EXPECT_TRUE(sheet.shows("keepIt")) << what;
    }
}

TEST(SharedPromptViewTest, NamesAndTextsFromTheLinkAreShownAsTheyStand)
{
    Sheet sheet;
    // Texts that look like markup or keys of the string table stay plain.
    sheet.model.setShared(shared(ActionType::insertTemplate, QStringLiteral("<b>{{selection}}</b> %1 &amp;"),
                                 QStringLiteral("Settings…")));
    EXPECT_EQ(sheet.text("name"), QStringLiteral("Settings…"));
    EXPECT_EQ(sheet.text("target"), QStringLiteral("<b>{{selection}}</b> %1 &amp;"));
    // A QLabel left on its default format guesses from the text and would render the <b> as bold,
    // so the format itself is checked as well as the string.
    EXPECT_EQ(sheet.view.findChild<QLabel*>(QStringLiteral("target"))->textFormat(), Qt::PlainText);
}

TEST(SharedPromptViewTest, KeepHandsOverTheContentShownAndNoThanksOrEscapeCloses)
{
    Sheet sheet;
    const PromptLink::Shared first = shared(ActionType::insertTemplate, QStringLiteral("One"));
    sheet.model.setShared(first);
    sheet.button("keepIt")->click();
    ASSERT_EQ(sheet.keeps.size(), 1u);
    EXPECT_EQ(sheet.keeps.front(), first);

    sheet.button("noThanks")->click();
    // Escape takes the same way out as the button, hence two closes and no further keep.
    QTest::keyClick(&sheet.view, Qt::Key_Escape);
    EXPECT_EQ(sheet.closes, 2);

    // Without content there is nothing to keep, so only the way out remains.
    sheet.model.setShared(std::nullopt);
    EXPECT_FALSE(sheet.shows("keepIt"));
    EXPECT_TRUE(sheet.shows("noThanks"));
    EXPECT_FALSE(sheet.shows("name"));
}

TEST(SharedPromptViewTest, ALargerTextSizeGrowsTheTextsAndTheBodyScrolls)
{
    Sheet sheet;
    // The repeat applies to the whole appended string: 30 lines of 66 characters, line break
    // included, which is more than the smallest sheet can show.
    const QString longText = QString(60, u'x').append(QStringLiteral(" line\n")).repeated(30);
    sheet.model.setShared(shared(ActionType::insertTemplate, longText));
    // Must come before the size changes, since only a window that follows the text size rescales
    // its labels.
    FollowsTextSize::apply(sheet.view);
    sheet.view.resize(SharedPromptView::leastSize);
    sheet.view.show();
    const double before = sheet.view.findChild<QLabel*>(QStringLiteral("title"))->font().pointSizeF();
    const TextSize size = TextScale::shared().size();
    TextScale::shared().setSize(TextSize::larger);
    const double after = sheet.view.findChild<QLabel*>(QStringLiteral("title"))->font().pointSizeF();
    // The scale is shared by the whole process, so it is put back before the checks and later
    // tests start from the size they expect.
    TextScale::shared().setSize(size);
    EXPECT_GT(after, before);
    // Layout work is posted to the event loop, so the scroll range is only up to date once those
    // events have run. By then the size is back to what it was, so it is the length of the text
    // that makes the body scroll.
    QApplication::processEvents();
    EXPECT_GT(sheet.view.findChild<QScrollArea*>(QStringLiteral("body"))->verticalScrollBar()->maximum(), 0);
}

TEST(SharedPromptViewTest, RendersLightAndDark)
{
    const PromptLink::Shared contents[] = {
        shared(ActionType::insertTemplate,
               QStringLiteral("Перепиши этот текст вежливо и коротко: {{selection}}\n\n翻訳して日本語に。"
                              "A long closing line that wraps over the width of the sheet to show the box grows."),
               QStringLiteral("Вежливо · 丁寧に")),
        shared(ActionType::openURL, QStringLiteral("https://example.org/a/very/long/path/that/keeps/going?q=1"),
               QStringLiteral("Open the tracker")),
    };
    int index = 0;
    for (const PromptLink::Shared& content : contents) {
        for (const bool dark : {false, true}) {
            Sheet sheet;
            sheet.view.setPalette(appearancePalette(QApplication::palette(), dark));
            sheet.model.setShared(content);
            const QImage image = ViewRender::widget(sheet.view, SharedPromptView::idealSize);
            // The product is taken before the division, so nothing is lost to rounding: an image
            // of 400 by 300 would need more than 108000 of its 120000 pixels covered.
            EXPECT_GT(ViewRender::coveredPixels(image), image.width() * image.height() * 9 / 10);
            // Prompt or workflow and light or dark together give four different names, so no
            // picture replaces another.
            EXPECT_FALSE(ViewRender::savePng(image, QStringLiteral("shared-%1-%2").arg(
                                                         index == 0 ? QStringLiteral("prompt") : QStringLiteral("workflow"),
                                                         dark ? QStringLiteral("dark") : QStringLiteral("light")))
                             .isEmpty());
        }
        ++index;
    }
}

TEST(SharedPromptViewTest, AReceivedNameAndTextThatLookLikeMarkupShowAsTheyAre)
{
    for (const QString& name : OutsideText::hostile()) {
        Sheet sheet;
        sheet.model.setShared(shared(ActionType::insertTemplate, name + QStringLiteral(" text"), name));
        const OutsideText::Found found = OutsideText::look(sheet.view, name);
        // The same string is both the name and the start of the text, so it has to turn up at
        // least twice.
        EXPECT_GE(found.shown, 2) << qPrintable(name);
        EXPECT_TRUE(found.asMarkup.isEmpty()) << qPrintable(name) << ": " << qPrintable(found.asMarkup.join(u','));
    }
}

} // namespace
