/*
 * Checks the window that explains how to set up sync: its numbered steps, the guide link, the room
 * for a view from the host, and the ways to finish. The host passes in a link, an optional widget
 * and an action, and the tests count how often the action runs. The layout tests show the view at
 * fixed sizes and measure the steps, which scroll when the window is too short.
 */
#include "OrvalinGlance/Sync/SyncStepsView.h"
#include "OrvalinGlance/Usage/NumberBubble.h"
#include "tests/OrvalinGlance/ShownView.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QUrl guide(QStringLiteral("https://example.org/guide/sync"));

TEST(SyncStepsViewTest, NumbersTheThreeStepsInOrder)
{
    const SyncStepsView view(guide, nullptr, [] {});
    const auto bubbles = view.findChildren<NumberBubble*>();
    ASSERT_EQ(bubbles.size(), 3);
    // Bubble i shows i + 1, so the numbers run from 1 to 3 in the order of the child widgets.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bubbles[i]->number(), QString::number(i + 1));
    ASSERT_EQ(SyncStepsView::steps().size(), 3);
    EXPECT_TRUE(SyncStepsView::steps()[0].startsWith(QStringLiteral("Install Orvalin")));
    EXPECT_TRUE(SyncStepsView::steps()[2].startsWith(QStringLiteral("Your prompts then sync")));
}

TEST(SyncStepsViewTest, ReturnEscapeDoneAndClosingEachRunTheActionOnce)
{
    int done = 0;
    // The count runs on through all four ways of finishing. A way that ran the action twice, or
    // not at all, would put its own check off by one.
    SyncStepsView view(guide, nullptr, [&done] { ++done; });
    layOut(view, {460, 420});
    // The key goes to the view and not to the button. It works through Done being the default
    // button, which is checked below.
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(done, 1);
    QTest::mouseClick(view.doneButton(), Qt::LeftButton);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(view.doneButton()->isDefault());
    // Escape does not only hide the window: the host's Done lets go of what it holds.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(done, 3);
    // So does the window's close button.
    view.close();
    EXPECT_EQ(done, 4);
}

TEST(SyncStepsViewTest, LinksToTheGuideAndHoldsTheHostsView)
{
    // Finding this label among the view's children shows that the view has become its ancestor. Qt
    // then deletes it with the view, so the test does not.
    auto* extra = new QLabel(QStringLiteral("Account"));
    extra->setObjectName(QStringLiteral("extra"));
    const SyncStepsView view(guide, extra, [] {});
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("extra")), extra);
    const auto* link = view.findChild<QLabel*>(QStringLiteral("guideLink"));
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->text().contains(QStringLiteral("href=\"https://example.org/guide/sync\"")));
    EXPECT_TRUE(SyncStepsView::linkLabel().startsWith(QStringLiteral("Read the full guide on ")));
    // The label must go on after "on ", so a link without a readable host would fail here.
    EXPECT_FALSE(SyncStepsView::linkLabel().endsWith(QStringLiteral("on ")));
}

TEST(SyncStepsViewTest, ALongStepWrapsAndItsNumberStaysAtTheTop)
{
    SyncStepsView view(guide, nullptr, [] {});
    layOut(view, {460, 480});
    for (const NumberBubble* bubble : view.findChildren<NumberBubble*>()) {
        const QWidget* row = bubble->parentWidget();
        // The position is relative to the row. In a tall row a centred bubble would have a y above
        // 0.
        EXPECT_EQ(bubble->y(), 0);
        const auto* text = row->findChild<QLabel*>();
        ASSERT_TRUE(text);
        // The text's right edge is moved by the row's x before comparing, and must end at least 24
        // short of the window's width of 460.
        EXPECT_LE(row->x() + text->geometry().right(), 460 - 24);
    }
    // The second step is long enough to wrap in the 460-point column.
    const auto bubbles = view.findChildren<NumberBubble*>();
    // A row more than two bubbles high cannot owe its height to the bubble, so its text must have
    // wrapped.
    EXPECT_GT(bubbles[1]->parentWidget()->height(), 2 * NumberBubble::diameter);
    EXPECT_FALSE(ViewRender::savePng(view.grab().toImage(), QStringLiteral("sync-steps")).isEmpty());
}

// Shown at the height it asks for, nothing scrolls; on a screen too short for
// the steps they scroll, and Done stays in sight under them.
TEST(SyncStepsViewTest, StepsTallerThanTheWindowScrollUnderDone)
{
    // A host widget 1200 high makes the content taller than the small window used below, whatever
    // the font. The view takes it over, as with the label above.
    auto* tall = new QWidget;
    tall->setMinimumHeight(1200);
    SyncStepsView view(guide, tall, [] {});
    auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("syncStepsScroll"));
    ASSERT_TRUE(scroll);
    const int fitting = view.fittingHeight(420);
    EXPECT_GT(fitting, 1200);
    layOut(view, {420, fitting});
    // A scroll bar maximum of 0 means that there is nothing to scroll to. At a height of 500 the
    // same content must leave a range above 0.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);

    layOut(view, {420, 500});
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(view.rect().contains(view.doneButton()->geometry()));
    EXPECT_TRUE(view.doneButton()->isVisible());
}

} // namespace
