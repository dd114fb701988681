/*
 * Exercises the whole settings view on a PreferencesModel: the notice card, the choice of page,
 * vanel rows and their buttons, hover previews, the arrange sheet, height reports, scrolling and
 * drawing. Model writes reach the widgets through the event loop, so a test changes the model,
 * calls `settle` and then searches the current page again, since a rebuild may replace its
 * widgets. User actions come back through the model's closures, which tests replace with
 * recorders. Time for the previews comes from a ManualScheduler, so a delay passes only when a
 * test advances it.
 */
#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Settings/Vanels/VanelList.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"
#include "OrvalinUI/Widgets/TabSegments.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/OutsideText.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Tab = PreferencesModel::Tab;

Vanel preferenceVanel(const QString& name, qint64 slot, ActionType type = ActionType::insertTemplate,
            const QString& icon = QStringLiteral("sparkles"))
{
    // Static, so every vanel made in this run belongs to the same board, while each has an id of
    // its own.
    static const QUuid board = QUuid::createUuid();
    Vanel made;
    made.id = QUuid::createUuid();
    made.boardID = board;
    made.name = name;
    made.iconSystemName = icon;
    made.templateText = name + QStringLiteral(": {{selection}}");
    made.slot = slot;
    made.actionType = type;
    return made;
}

// Long, non-Latin and mixed names, a group, a switched-off vanel and workflows.
std::vector<Vanel> preferenceVanels()
{
    // Tests refer to these by position: 0 is the group, 1 its member, 2 the polite reply, 3 the
    // switched-off one, 4 the Arabic one and 5 the workflow. Keep that order when adding a vanel.
    // The group and its member both have slot 0, as the member sits inside the group.
    Vanel group = preferenceVanel(QStringLiteral("Writing"), 0, ActionType::group, QStringLiteral("folder"));
    // The group is left with no prompt text; a later test relies on there being nothing to share
    // for it.
    group.templateText.clear();
    Vanel member
        = preferenceVanel(QStringLiteral("Tighten this paragraph without losing any of the meaning it carries"), 0);
    member.groupID = group.id;
    Vanel off = preferenceVanel(QStringLiteral("日本語に翻訳する"), 2, ActionType::insertTemplate, QStringLiteral("globe"));
    off.isEnabled = false;
    return {group, member, preferenceVanel(QStringLiteral("Ответить вежливо"), 1, ActionType::insertTemplate,
                                 QStringLiteral("envelope")),
            off, preferenceVanel(QStringLiteral("ترجم إلى العربية"), 3),
            preferenceVanel(QStringLiteral("Open the team's weekly planning board"), 4, ActionType::openURL,
                  QStringLiteral("link"))};
}

struct PreferencesViewTest : ::testing::Test {
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, preferenceVanels(), true};
    ManualScheduler scheduler;
    // Optional, so that it can be built in SetUp, once the model's closure is in place. It stands
    // after the model and the scheduler and is therefore destroyed before them.
    std::optional<PreferencesView> view;
    std::vector<double> deltas;

    void SetUp() override
    {
        // Set before the view is made, so that reports sent during its construction are recorded
        // too.
        model.onContentHeightDelta = [this](double delta) { deltas.push_back(delta); };
        view.emplace(model, nullptr, &scheduler);
        view->resize(600, 640);
    }
    static void settle()
    {
        // Handling one event can post another, as when a rebuild asks for a new layout, so a
        // single round might stop halfway.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    template <class T>
    QList<T*> inPage(const QString& name = QString()) const
    {
        QList<T*> found;
        // Searches the page shown now, so the result must not be kept across a change that
        // rebuilds it. Hidden widgets are left out.
        for (T* child : view->page()->findChildren<T*>(name)) {
            if (!child->isHidden())
                found << child;
        }
        return found;
    }
    QStringList labelsInPage() const
    {
        QStringList texts;
        for (QLabel* label : inPage<QLabel>())
            texts << label->text();
        return texts;
    }
    // Compares the whole name and returns nullptr when no visible row carries it, for example
    // after another tab has been chosen.
    QWidget* rowNamed(const QString& name) const
    {
        for (QWidget* row : inPage<QWidget>(QStringLiteral("vanelRow"))) {
            for (MiddleElidedLabel* label : row->findChildren<MiddleElidedLabel*>(QStringLiteral("vanelName"))) {
                if (label->text() == name)
                    return row;
            }
        }
        return nullptr;
    }
};

TEST_F(PreferencesViewTest, TheNoticeCardFollowsSandboxAndTrust)
{
    // The sandbox decides first: while it is on, the how-to-use card shows whatever the trust is.
    // Outside it, the permission card shows only as long as trust is missing, and with trust there
    // is no card at all, written here as an empty name.
    const struct {
        bool sandboxed;
        bool trusted;
        QString card;
    } cases[] = {
        {true, false, QStringLiteral("howToUseCard")},
        {true, true, QStringLiteral("howToUseCard")},
        {false, false, QStringLiteral("permissionCard")},
        {false, true, QString()},
    };
    for (const auto& c : cases) {
        model.setIsSandboxed(c.sandboxed);
        model.setIsAccessibilityTrusted(c.trusted);
        settle();
        EXPECT_EQ(view->card() ? view->card()->objectName() : QString(), c.card) << c.sandboxed << c.trusted;
    }
}

TEST_F(PreferencesViewTest, ThePermissionButtonCallsGrantOncePerClickAndChangesNothingElse)
{
    int grants = 0;
    model.onGrantAccessibility = [&] { ++grants; };
    model.setIsAccessibilityTrusted(false);
    settle();
    // Kept to be compared after the clicks: the same pointer means the card was not rebuilt.
    // Granting only calls the closure; the card goes when the model's trust is set, which this
    // closure does not do.
    QWidget* card = view->card();
    auto* button = card->findChild<QAbstractButton*>(QStringLiteral("grantAccessibility"));
    ASSERT_NE(button, nullptr);
    button->click();
    button->click();
    settle();
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(view->card(), card) << "the view rebuilt nothing by itself";
}

TEST_F(PreferencesViewTest, TheTabBarAndTheModelChooseThePageTogether)
{
    ASSERT_EQ(view->tabBar()->findChildren<QWidget*>().isEmpty(), false);
    EXPECT_TRUE(labelsInPage().contains(QStringLiteral("YOUR VANELS")));

    model.setTab(Tab::workflows);
    settle();
    EXPECT_TRUE(labelsInPage().contains(QStringLiteral("YOUR WORKFLOWS")));
    EXPECT_TRUE(labelsInPage().contains(QStringLiteral(
        "A workflow opens a link or an app when you click its vanel. It sits on your flower with your prompts.")));

    model.setTab(Tab::vanels);
    settle();
    EXPECT_EQ(inPage<QLabel>(QStringLiteral("sectionNote")).size(), 0) << "the Vanels heading has no note";

    int made = 0;
    // Replaces the view's page for one tab with the widget this function makes. The count is
    // checked as at least 1, not exactly 1, because the view may build a page more than once.
    view->setPage(Tab::packs, [&](PreferencesModel&, PreferencesView&) {
        ++made;
        auto* page = new QLabel(QStringLiteral("packs page"));
        page->setObjectName(QStringLiteral("packsPage"));
        return page;
    });
    model.setTab(Tab::packs);
    settle();
    EXPECT_EQ(view->page()->objectName(), QStringLiteral("packsPage"));
    EXPECT_GE(made, 1);
}

TEST_F(PreferencesViewTest, VanelRowsCallTheirActionsWithTheirVanel)
{
    std::vector<QString> toggled, edited, shared;
    model.onToggleVanel = [&](const Vanel& v) { toggled.push_back(v.name); };
    model.onEditVanel = [&](const Vanel& v) { edited.push_back(v.name); };
    model.onShareVanel = [&](const Vanel& v) { shared.push_back(v.name); };
    const QString name = QStringLiteral("Ответить вежливо");
    // One row pointer serves all three clicks, since the recorders leave the model alone. Each
    // list must hold the name exactly once, so a button that also set off its neighbour's action
    // would fail.
    QWidget* row = rowNamed(name);
    ASSERT_NE(row, nullptr);
    auto* toggle = row->findChild<QCheckBox*>(QStringLiteral("vanelSwitch"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());
    toggle->click();
    row->findChild<QToolButton*>(QStringLiteral("edit"))->click();
    row->findChild<QToolButton*>(QStringLiteral("share"))->click();
    EXPECT_EQ(toggled, std::vector<QString>{name});
    EXPECT_EQ(edited, std::vector<QString>{name});
    EXPECT_EQ(shared, std::vector<QString>{name});

    QWidget* off = rowNamed(QStringLiteral("日本語に翻訳する"));
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->findChild<QCheckBox*>(QStringLiteral("vanelSwitch"))->isChecked());
}

TEST_F(PreferencesViewTest, OnlyTheSharedRowSaysCopiedAndAVanelWithoutShareTextHasNoShareButton)
{
    const Vanel& group = model.vanels().front();
    ASSERT_FALSE(PromptLink::shareText(group));
    EXPECT_EQ(rowNamed(group.name)->findChild<QToolButton*>(QStringLiteral("share")), nullptr);

    // Only this vanel's id is put in the model, so of all the share buttons just one may change
    // its text.
    const Vanel& reply = model.vanels()[2];
    model.setSharedVanelID(reply.id);
    settle();
    QStringList copied;
    for (QToolButton* share : inPage<QToolButton>(QStringLiteral("share"))) {
        // The visible text changes to the copied message while the accessible name goes on naming
        // the vanel, which is how the test tells whose button it is.
        if (share->text() == QStringLiteral("Copied to your clipboard"))
            copied << share->accessibleName();
    }
    EXPECT_EQ(copied, QStringList{QStringLiteral("Share ") + reply.name});
}

TEST_F(PreferencesViewTest, TheClipboardRowHasItsSwitchAndNoEditAndTheLastRowNoDivider)
{
    bool changed = false;
    // Records the model's value at the time of the call instead of a plain true. `changed`
    // therefore becomes true only if the switch turned the history on and stored it before
    // onChange ran.
    model.onChange = [&] { changed = model.clipboardHistory(); };
    const QList<QWidget*> rows = inPage<QWidget>(QStringLiteral("vanelRow"));
    ASSERT_EQ(rows.size(), 7) << "six vanels and the clipboard";
    QWidget* clipboard = rows.back();
    EXPECT_EQ(clipboard->findChild<QToolButton*>(QStringLiteral("edit")), nullptr);
    auto* history = clipboard->findChild<QCheckBox*>(QStringLiteral("clipboardSwitch"));
    ASSERT_NE(history, nullptr);
    history->click();
    EXPECT_TRUE(changed);
    // Dividers stand between rows: seven rows have six.
    EXPECT_EQ(inPage<QFrame>(QStringLiteral("divider")).size(), rows.size() - 1);
}

TEST_F(PreferencesViewTest, RestingOnARowForTheDelayOpensItsPreviewAndLeavingClosesIt)
{
    view->show();
    const Vanel reply = model.vanels()[2];
    QWidget* row = rowNamed(reply.name);
    // Called directly, so the test depends on no real pointer. The wait starts here and is
    // measured by the scheduler.
    view->rowEntered(reply, *row);
    // One millisecond short of the delay nothing may open yet; the next millisecond completes it.
    scheduler.advance(PreferencesView::previewDelay - std::chrono::milliseconds(1));
    EXPECT_EQ(view->previewedVanelID(), std::nullopt);
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(view->previewedVanelID(), reply.id);
    view->rowLeft(reply);
    EXPECT_EQ(view->previewedVanelID(), std::nullopt);
    EXPECT_EQ(view->hoveredVanelID(), std::nullopt);

    // A wait that ends after the pointer moved on opens nothing.
    const Vanel other = model.vanels()[4];
    // The pointer passes over the reply and rests on the other row. Both waits would end at the
    // same advance, so the reply's must have been dropped when the pointer left, or its preview
    // could open instead.
    view->rowEntered(reply, *row);
    view->rowLeft(reply);
    view->rowEntered(other, *rowNamed(other.name));
    scheduler.advance(PreferencesView::previewDelay);
    EXPECT_EQ(view->previewedVanelID(), other.id);
    const Vanel opener = Vanel::clipboardOpener(reply.boardID, 0);
    view->rowLeft(other);
    view->rowEntered(opener, *row);
    EXPECT_EQ(view->hoveredVanelID(), std::nullopt);
    scheduler.advance(PreferencesView::previewDelay);
    EXPECT_EQ(view->previewedVanelID(), std::nullopt) << "the clipboard row never previews";
}

TEST_F(PreferencesViewTest, WorkflowsTabShowsAMessageWhenThereAreNone)
{
    int adds = 0;
    model.onAddWorkflow = [&] { ++adds; };
    model.setTab(Tab::workflows);
    settle();
    // The fixture has a single workflow, the vanel that opens a link.
    EXPECT_EQ(inPage<QWidget>(QStringLiteral("vanelRow")).size(), 1);
    // A plain prompt is no workflow, so this list empties the tab without being empty itself.
    model.setVanels({preferenceVanel(QStringLiteral("Prompt"), 0)});
    settle();
    EXPECT_EQ(inPage<QLabel>(QStringLiteral("noWorkflows")).size(), 1);
    EXPECT_EQ(inPage<QWidget>(QStringLiteral("vanelRow")).size(), 0);
    inPage<QToolButton>(QStringLiteral("addWorkflow")).front()->click();
    EXPECT_EQ(adds, 1);
}

TEST_F(PreferencesViewTest, TheArrangeSheetHandsItsOrderBackAndClosesOnEitherAnswer)
{
    std::vector<std::vector<QUuid>> arranged;
    model.onArrange = [&](const std::vector<QUuid>& ids) { arranged.push_back(ids); };
    view->show();
    inPage<QToolButton>(QStringLiteral("arrange")).front()->click();
    EXPECT_TRUE(view->arranging());
    auto* sheet = view->findChild<QDialog*>(QStringLiteral("arrangeSheet"));
    ASSERT_NE(sheet, nullptr);
    // Cancelling ends arranging but reports no order at all, not even the unchanged one.
    sheet->reject();
    EXPECT_FALSE(view->arranging());
    EXPECT_TRUE(arranged.empty());
    settle();
    // processEvents does not carry out deleteLater when no event loop is running, as here. Sending
    // those events by hand removes the closed sheet, so that the search by name below cannot find
    // it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    view->setArranging(true);
    sheet = view->findChild<QDialog*>(QStringLiteral("arrangeSheet"));
    ASSERT_NE(sheet, nullptr);
    // Return accepts the sheet, and the order is handed over even though nothing was moved.
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_FALSE(view->arranging());
    ASSERT_EQ(arranged.size(), 1u);
    // The group, the two switched-on top-level vanels, the workflow and the clipboard.
    EXPECT_EQ(arranged.front().size(), 5u);
    // The clipboard has a fixed id and takes part in the order like a vanel, in last place until
    // the user moves it.
    EXPECT_EQ(arranged.front().back(), Vanel::clipboardOpenerID);
}

TEST_F(PreferencesViewTest, ThePageReportsItsHeightAgainstTheVisibleHeight)
{
    view->show();
    settle();
    ASSERT_FALSE(deltas.empty());
    EXPECT_GT(view->contentHeight(), 0);
    EXPECT_GT(view->viewportHeight(), 0);
    // The report is the content's height less the visible height: 900 in a viewport of 600 gives
    // 300, and a page shorter than the viewport gives a negative number.
    EXPECT_EQ(deltas.back(), view->contentHeight() - view->viewportHeight());

    const double before = view->contentHeight();
    model.setTab(Tab::workflows);
    settle();
    EXPECT_LT(view->contentHeight(), before) << "one workflow is shorter than every vanel";
    // Choosing another tab must send a new report; otherwise the last one would still describe the
    // longer page.
    EXPECT_EQ(deltas.back(), view->contentHeight() - view->viewportHeight());
}

TEST_F(PreferencesViewTest, AScrollTargetIsClearedOnceScrolledAndAlsoWhenNothingCarriesIt)
{
    view->resize(600, 320);
    view->show();
    model.setTab(Tab::general);
    // The target is set right after the tab, before the General page has been through the event
    // loop, so the request has to wait for the page that carries it.
    model.setScrollTarget(QStringLiteral("account"));
    settle();
    EXPECT_EQ(model.scrollTarget(), std::nullopt);

    model.setTab(Tab::vanels);
    // No widget has this name. The target must be cleared all the same, or it would linger and
    // could move a later page; the scroll bar stays at the top.
    model.setScrollTarget(QStringLiteral("nowhere"));
    settle();
    EXPECT_EQ(model.scrollTarget(), std::nullopt);
    EXPECT_EQ(view->scrollArea()->verticalScrollBar()->value(), 0);
}

TEST_F(PreferencesViewTest, RendersInLightAndDark)
{
    model.setIsAccessibilityTrusted(false);
    for (const Tab tab : {Tab::vanels, Tab::workflows}) {
        model.setTab(tab);
        // Puts the copied message on the reply's row, so the picture shows that state too.
        model.setSharedVanelID(model.vanels()[2].id);
        for (const bool dark : {false, true}) {
            view->setPalette(appearancePalette(QApplication::palette(), dark));
            // Applies the new tab and palette at once instead of waiting for the event loop, so
            // the picture cannot show the former state.
            view->rebuildNow();
            const QImage image = ViewRender::widget(*view, QSize(600, 760));
            // The picture has 600 × 760 = 456,000 pixels and more than 420,000 must be covered,
            // about 92 percent. A page that left large parts undrawn would fail.
            EXPECT_GT(ViewRender::coveredPixels(image), 600 * 700);
            ViewRender::savePng(image, QStringLiteral("settings-%1-%2")
                                           .arg(tab == Tab::vanels ? QStringLiteral("vanels") : QStringLiteral("workflows"),
                                                dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
}

TEST_F(PreferencesViewTest, VanelNamesThatLookLikeMarkupShowAsTheyAre)
{
    std::vector<Vanel> vanels;
    // The slot is the list's size before the push, so the vanels get 0, 1, 2 and so on.
    for (const QString& name : OutsideText::hostile())
        vanels.push_back(preferenceVanel(name, qint64(vanels.size())));
    model.setVanels(vanels);
    model.setTab(PreferencesModel::Tab::vanels);
    settle();
    for (const QString& name : OutsideText::hostile()) {
        // A QLabel left to detect its format turns text that looks like HTML into rich text. Each
        // name must therefore be found as written at least once, and no widget may hold it as
        // markup; the failure message lists those that do.
        const OutsideText::Found found = OutsideText::look(*view->page(), name);
        EXPECT_GE(found.shown, 1) << qPrintable(name);
        EXPECT_TRUE(found.asMarkup.isEmpty()) << qPrintable(name) << ": " << qPrintable(found.asMarkup.join(u','));
    }
}

} // namespace
