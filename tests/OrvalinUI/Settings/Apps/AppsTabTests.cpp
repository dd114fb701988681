/*
 * Drives the settings page for per-app boards through a model and a view and checks the widgets it
 * puts up. The fixture's show() hands boards, mappings and vanels to the model and lets the event
 * loop run, then cards() and card() find the resulting cards by object name. Clicks and edits
 * travel the other way, into callbacks on the model that the tests fill with recorders. Those
 * recorders leave the model as it is, so a test can tell a request from a stored change. Widgets
 * are looked up again after a change, since the page may have replaced them.
 */
#include "OrvalinUI/Settings/Apps/AppNameField.h"
#include "OrvalinUI/Settings/Apps/AppsTab.h"
#include "OrvalinUI/Settings/Shell/InsetDivider.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Widgets/FittingSegmentedControl.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"
#include "OrvalinUI/Widgets/TabSegments.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/OutsideText.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Tab = PreferencesModel::Tab;

// The id is random, so two boards made with the same name are still different boards, and a
// mapping or vanel has to be given the very board it belongs to.
Board appsBoard(const QString& name, bool isDefault = false, std::optional<QString> packID = std::nullopt)
{
    Board made;
    made.id = QUuid::createUuid();
    made.name = name;
    made.isDefault = isDefault;
    made.packID = std::move(packID);
    return made;
}

// Links to the board by id alone, so the app's name and the board's name can differ. The date is
// the same instant for all mappings made here, which leaves their order in the list as what tells
// the first from the second.
AppMapping mapping(const QString& bundleID, const QString& name, const Board& to)
{
    return {QUuid::createUuid(), bundleID, name, to.id, QDateTime::fromSecsSinceEpoch(0, Qt::UTC)};
}

Vanel appsVanel(const QString& name, const Board& on, const QString& icon = QStringLiteral("sparkles"))
{
    Vanel made;
    made.id = QUuid::createUuid();
    made.boardID = on.id;
    made.name = name;
    made.iconSystemName = icon;
    made.templateText = name + QStringLiteral(": {{selection}}");
    return made;
}

// The Apps page as the settings window shows it: inside the view, kept while
// its tab shows.
struct AppsTabTest : ::testing::Test {
    // The members are built before this body runs, so it only has to wire them. The page's factory
    // is registered before the Apps tab is chosen, and the attribute that keeps the window off the
    // screen is set before show(), because it has to be in place when the window is first shown.
    AppsTabTest()
    {
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(600, 900);
        view.setLivePage(Tab::apps, [](PreferencesModel&, PreferencesView& shown) { return new AppsTab(shown); });
        model.setTab(Tab::apps);
        view.show();
        settle();
    }
    // Handling one batch of events can post further ones, such as layout requests, so the queue is
    // run three times. It is a fixed number of passes and not a wait for a condition.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Searches the current page on each call and stores nothing. Call it again after show() or a
    // tab change instead of keeping the list.
    QList<QWidget*> cards() const { return view.page()->findChildren<QWidget*>(QStringLiteral("appCard")); }
    // Matches the text now in the name field, so a card with an unsaved edit is found under the
    // typed name. With equal names the first card wins, and with no match the result is null,
    // which callers must rule out before using it. Each card is taken to have a name field.
    QWidget* card(const QString& name) const
    {
        for (QWidget* each : cards()) {
            if (each->findChild<AppNameField*>()->text() == name)
                return each;
        }
        return nullptr;
    }
    // A missing label and an empty one both give an empty string. Comparing the result with
    // QString() therefore shows that no text is displayed, not that the label is absent.
    static QString textOf(QWidget* in, const char* name)
    {
        auto* label = in->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }
    // Replaces all three lists, so an argument left out clears what an earlier call had set.
    // Events run only after the last setter, which means the checks see boards, mappings and
    // vanels that belong together.
    void show(std::vector<Board> boards, std::vector<AppMapping> mappings = {},
              std::map<QUuid, std::vector<Vanel>> vanels = {})
    {
        model.setBoards(std::move(boards));
        model.setMappings(std::move(mappings));
        model.setAppVanels(std::move(vanels));
        settle();
    }

    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, true};
    ManualScheduler scheduler;
    // Declared after the model and the scheduler because it is given both; members are destroyed
    // in reverse order, so the view goes first.
    PreferencesView view{model, nullptr, &scheduler};
    // These two boards stand for the kinds that get no card: the default one and one that carries
    // a pack id.
    const Board usual = appsBoard(QStringLiteral("Default"), true);
    const Board pack = appsBoard(QStringLiteral("Writing"), false, QStringLiteral("writing"));
};

TEST_F(AppsTabTest, WithOnlyTheUsualAndPackBoardsItSaysNoAppsAboveAddApp)
{
    int added = 0;
    model.onAddApp = [&] { ++added; };
    show({usual, pack});
    EXPECT_TRUE(cards().isEmpty());
    auto* none = view.page()->findChild<QLabel*>(QStringLiteral("noApps"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text(), QStringLiteral("No apps yet."));
    auto* add = view.page()->findChild<QToolButton*>(QStringLiteral("addApp"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), QStringLiteral("Add App"));
    // Both positions are mapped to the page first, since widgets with different parents have
    // different origins. The smaller y is the higher one.
    EXPECT_LT(none->mapTo(view.page(), QPoint()).y(), add->mapTo(view.page(), QPoint()).y());
    add->click();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(textOf(view.page(), "sectionTitle"), QStringLiteral("YOUR APPS"));
}

TEST_F(AppsTabTest, ACardShowsItsAppOrOffersToChooseOneAndListsItsVanels)
{
    const Board mail = appsBoard(QStringLiteral("Mail"));
    const Board loose = appsBoard(QStringLiteral("Synced board"));
    // Four boards go in and two cards come out: the default board and the pack board drop out,
    // though the pack board stands between the other two. Mail has two mappings, of which the card
    // shows the first.
    show({usual, mail, pack, loose},
         {mapping(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"), mail),
          mapping(QStringLiteral("org.example.Post"), QStringLiteral("Post"), mail)},
         {{mail.id, {appsVanel(QStringLiteral("Reply"), mail), appsVanel(QStringLiteral("Shorten"), mail),
                     appsVanel(QStringLiteral("Thank"), mail)}}});
    ASSERT_EQ(cards().size(), 2);
    EXPECT_EQ(cards()[0]->findChild<AppNameField*>()->text(), QStringLiteral("Mail")) << "in the boards' order";
    EXPECT_TRUE(view.page()->findChildren<QLabel*>(QStringLiteral("noApps")).isEmpty());

    QWidget* mapped = card(QStringLiteral("Mail"));
    EXPECT_EQ(textOf(mapped, "appFor"), QStringLiteral("For Mail")) << "the first mapping of the board";
    EXPECT_NE(mapped->findChild<QToolButton*>(QStringLiteral("changeApp")), nullptr);
    EXPECT_EQ(mapped->findChild<QPushButton*>(QStringLiteral("chooseApp")), nullptr);
    EXPECT_EQ(mapped->findChildren<QWidget*>(QStringLiteral("appVanelRow")).size(), 3);
    // Dividers stand between rows, so three rows have two.
    EXPECT_EQ(mapped->findChildren<InsetDivider*>().size(), 2) << "no divider under the last row";
    EXPECT_EQ(textOf(mapped, "appReachNote"), QStringLiteral("In Mail, these vanels join your usual ones."));

    QWidget* unmapped = card(QStringLiteral("Synced board"));
    ASSERT_NE(unmapped, nullptr);
    EXPECT_EQ(textOf(unmapped, "appFor"), QString());
    auto* choose = unmapped->findChild<QPushButton*>(QStringLiteral("chooseApp"));
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->text(), QStringLiteral("Choose App…"));
    EXPECT_EQ(textOf(unmapped, "noAppVanels"), QStringLiteral("None yet."));
    EXPECT_TRUE(unmapped->findChildren<InsetDivider*>().isEmpty());
    // Without a mapping there is no app name to put into the sentence, and the board's own name
    // takes its place.
    EXPECT_EQ(textOf(unmapped, "appReachNote"), QStringLiteral("In Synced board, these vanels join your usual ones."));
}

// The smallest list that has a row at all: one row leaves nothing to divide.
TEST_F(AppsTabTest, OneVanelShowsOneRowWithoutADivider)
{
    const Board mail = appsBoard(QStringLiteral("Mail"));
    show({mail}, {}, {{mail.id, {appsVanel(QStringLiteral("Reply"), mail)}}});
    EXPECT_EQ(card(QStringLiteral("Mail"))->findChildren<QWidget*>(QStringLiteral("appVanelRow")).size(), 1);
    EXPECT_TRUE(card(QStringLiteral("Mail"))->findChildren<InsetDivider*>().isEmpty());
}

TEST_F(AppsTabTest, TheReachFollowsTheStoredFlagsAndAPickIsOnlyARequest)
{
    // An unset flag counts like false, as the first two rows show. When both flags are true the
    // wider reach wins: the last row selects segment 2, not 1.
    const struct {
        std::optional<bool> only;
        std::optional<bool> everyApp;
        int segment;
        QString note;
    } cases[] = {
        {std::nullopt, std::nullopt, 0, QStringLiteral("In Mail, these vanels join your usual ones.")},
        {false, false, 0, QStringLiteral("In Mail, these vanels join your usual ones.")},
        {true, std::nullopt, 1, QStringLiteral("In Mail, your flower shows only these vanels.")},
        {std::nullopt, true, 2, QStringLiteral("These vanels are on your flower in every app.")},
        {true, true, 2, QStringLiteral("These vanels are on your flower in every app.")},
    };
    for (const auto& c : cases) {
        // The board is called Letters while its app is called Mail, so the expected "In Mail" can
        // only come from the mapping. The fresh id also makes it a new board in each round.
        Board mail = appsBoard(QStringLiteral("Letters"));
        mail.showsOnlyItsVanels = c.only;
        mail.showsInEveryApp = c.everyApp;
        show({mail}, {mapping(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"), mail)});
        QWidget* shown = card(QStringLiteral("Letters"));
        auto* picker = shown->findChild<TabSegments*>(QStringLiteral("appReach"));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->control()->currentIndex(), c.segment) << c.note.toStdString();
        EXPECT_EQ(picker->control()->labels(), (QStringList{QStringLiteral("Add to my vanels"),
                                                            QStringLiteral("Only these vanels"),
                                                            QStringLiteral("In every app")}));
        EXPECT_EQ(textOf(shown, "appReachNote"), c.note);
    }

    // The page still shows the last case of the table, with both flags true, so the stored reach
    // is segment 2 when the pick of segment 1 is made.
    std::vector<AppReach> picked;
    model.onSetReach = [&](const Board&, AppReach reach) { picked.push_back(reach); };
    auto* picker = cards().front()->findChild<TabSegments*>(QStringLiteral("appReach"));
    picker->control()->setCurrentIndex(1);
    EXPECT_EQ(picked, std::vector<AppReach>{AppReach::only});
    // No events are run between the pick and this check, so the control has to return to the
    // stored segment within the call itself.
    EXPECT_EQ(picker->control()->currentIndex(), 2) << "the stored reach shows until the model changes";
}

TEST_F(AppsTabTest, TheCardsButtonsCallTheirActionsWithTheirBoardAndVanel)
{
    const Board mail = appsBoard(QStringLiteral("Mail"));
    Vanel starter = appsVanel(QStringLiteral("Reply"), mail);
    show({usual, mail}, {mapping(QStringLiteral("org.example.Mail"), QStringLiteral("Mail"), mail)},
         {{mail.id, {starter}}});
    QStringList calls;
    // The recorders change nothing in the model, so the card found below stays valid through all
    // four clicks. The button that changes an app shares onChooseApp with the one that chooses a
    // first app.
    model.onChooseApp = [&](const Board& b) { calls << QStringLiteral("choose ") + b.name; };
    model.onDeleteBoard = [&](const Board& b) { calls << QStringLiteral("delete ") + b.name; };
    model.onAddAppVanel = [&](const Board& b) { calls << QStringLiteral("add vanel ") + b.name; };
    model.onEditVanel = [&](const Vanel& v) { calls << QStringLiteral("edit ") + v.name; };
    QWidget* shown = card(QStringLiteral("Mail"));
    shown->findChild<QToolButton*>(QStringLiteral("changeApp"))->click();
    shown->findChild<QToolButton*>(QStringLiteral("deleteApp"))->click();
    shown->findChild<QToolButton*>(QStringLiteral("addAppVanel"))->click();
    auto* edit = shown->findChild<QToolButton*>(QStringLiteral("editAppVanel"));
    edit->click();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("choose Mail"), QStringLiteral("delete Mail"),
                                  QStringLiteral("add vanel Mail"), QStringLiteral("edit Reply")}));
    // The accessible name includes the vanel or board, which tells apart buttons that are repeated
    // on several rows or cards.
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("Edit Reply"));
    EXPECT_EQ(shown->findChild<QToolButton*>(QStringLiteral("deleteApp"))->accessibleName(),
              QStringLiteral("Delete Mail"));
}

// The rule is tried without a page. The typed text is trimmed first, line break included, and then
// compared with the stored name: " Mail " trims to "Mail" and gives nothing to save. The
// comparison is case-sensitive, so "mail" over "Mail" is a rename.
TEST(AppNameFieldTest, SavesOnlyAChangedNameThatIsNotBlank)
{
    const struct {
        QString typed;
        std::optional<QString> saved;
    } cases[] = {
        {QStringLiteral("  Letters \n"), QStringLiteral("Letters")},
        {QStringLiteral("Mail"), std::nullopt},
        {QStringLiteral(" Mail "), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("mail"), QStringLiteral("mail")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppNameField::renamed(c.typed, QStringLiteral("Mail")), c.saved) << c.typed.toStdString();
}

// Follows one board through three ends of an edit: Return, leaving the tab, and a new name
// arriving from the model. The recorder does not store the names it receives, so the model goes on
// saying "Mail" until the last step.
TEST_F(AppsTabTest, ANameIsSavedOnReturnAndWhenThePageGoesButNotOverANewerStoredName)
{
    const Board mail = appsBoard(QStringLiteral("Mail"));
    show({mail});
    std::vector<std::pair<QUuid, QString>> renamed;
    model.onRenameBoard = [&](const Board& b, const QString& name) { renamed.emplace_back(b.id, name); };

    auto* field = card(QStringLiteral("Mail"))->findChild<AppNameField*>();
    field->setText(QStringLiteral("   "));
    QTest::keyClick(field, Qt::Key_Return);
    field->setText(QStringLiteral("  Letters  "));
    QTest::keyClick(field, Qt::Key_Return);
    // Return was pressed twice, yet one rename arrives: the blank text is dropped and "  Letters
    // " is trimmed before it is handed over.
    ASSERT_EQ(renamed.size(), 1u) << "only spaces rename nothing";
    EXPECT_EQ(renamed[0], std::make_pair(mail.id, QStringLiteral("Letters")));

    renamed.clear();
    field = cards().front()->findChild<AppNameField*>();
    field->setText(QStringLiteral("Post"));
    // No Return is pressed here; leaving the tab takes the page away, and that alone has to hand
    // over the edit.
    model.setTab(Tab::clipboard);
    settle();
    EXPECT_EQ(renamed, (std::vector<std::pair<QUuid, QString>>{{mail.id, QStringLiteral("Post")}}))
        << "switching tabs saves the edit";

    model.setTab(Tab::apps);
    settle();
    renamed.clear();
    field = cards().front()->findChild<AppNameField*>();
    EXPECT_EQ(field->text(), QStringLiteral("Mail")) << "the stored name, until the model carries the new one";
    field->setText(QStringLiteral("Outbox"));
    // A copy keeps the id, so the page sees the same board under another name and not a different
    // board. Saving "Outbox" at this point would overwrite the name that has just been stored.
    Board renamedElsewhere = mail;
    renamedElsewhere.name = QStringLiteral("Inbox");
    show({renamedElsewhere});
    EXPECT_TRUE(renamed.empty()) << "a name stored meanwhile wins over the unsaved edit";
    EXPECT_EQ(cards().front()->findChild<AppNameField*>()->text(), QStringLiteral("Inbox"));
}

// Long and non-Latin names, a mapped and an unmapped app, light and dark,
// for a person to look at.
TEST_F(AppsTabTest, RendersInLightAndDark)
{
    Board mail = appsBoard(QStringLiteral("Почта и длинные письма для всей команды сразу"));
    mail.showsOnlyItsVanels = true;
    const Board notes = appsBoard(QStringLiteral("メモ帳"));
    Vanel off = appsVanel(QStringLiteral("ترجم إلى العربية"), mail, QStringLiteral("globe"));
    show({usual, mail, notes},
         {mapping(QStringLiteral("org.example.Thunder"), QStringLiteral("Thunderbird Mail and Calendar"), mail)},
         {{mail.id, {appsVanel(QStringLiteral("Reply politely and keep it shorter than the message it answers"), mail,
                           QStringLiteral("envelope")),
                     off, appsVanel(QStringLiteral("日本語に翻訳する"), mail)}}});
    for (const bool dark : {false, true}) {
        view.setPalette(appearancePalette(QApplication::palette(), dark));
        // Rebuilds under the palette just set, so the picture does not depend on whether a palette
        // change alone would refresh the page.
        view.rebuildNow();
        settle();
        const QImage image = ViewRender::widget(view, QSize(600, 900));
        EXPECT_FALSE(ViewRender::savePng(image, dark ? QStringLiteral("apps-tab-dark")
                                                     : QStringLiteral("apps-tab-light")).isEmpty());
        const QRect cardArea(cards().front()->mapTo(&view, QPoint()), cards().front()->size());
        // Catches a card that has a size but was not painted: more than half of its area must
        // count as covered.
        EXPECT_GT(ViewRender::coveredPixels(image, cardArea), cardArea.width() * cardArea.height() / 2);
        auto* name = cards().front()->findChild<MiddleElidedLabel*>(QStringLiteral("appVanelName"));
        ASSERT_NE(name, nullptr);
        // QRect::right() is the last column inside the rectangle, while the mapped point lies one
        // past the label's last column. A label that ran flush to the card's edge would therefore
        // already fail.
        EXPECT_LE(name->mapTo(&view, QPoint(name->width(), 0)).x(), cardArea.right())
            << "a long vanel name gives way inside its card";
    }
}

TEST_F(AppsTabTest, NamesOfAppsBoardsAndVanelsThatLookLikeMarkupShowAsTheyAre)
{
    // Each text serves as the app's name and as a vanel's name at once, while the board keeps a
    // plain name. The app's name can stand in more than one label, so two sightings are a minimum
    // and not an exact count.
    for (const QString& name : OutsideText::hostile()) {
        const Board board = appsBoard(QStringLiteral("Board"));
        show({usual, board}, {mapping(QStringLiteral("org.example.App"), name, board)},
             {{board.id, {appsVanel(name, board)}}});
        const OutsideText::Found found = OutsideText::look(*view.page(), name);
        EXPECT_GE(found.shown, 2) << qPrintable(name);
        EXPECT_TRUE(found.asMarkup.isEmpty()) << qPrintable(name) << ": " << qPrintable(found.asMarkup.join(u','));
    }
}

} // namespace
