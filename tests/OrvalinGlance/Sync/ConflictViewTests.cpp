/*
 * Drives ConflictView with mouse and key events on top of a real ConflictModel, then reads back
 * both the widgets and the model. Chooser holds the pair, records what the model's callbacks
 * receive and finds widgets by object name. Clicks on cards go into the model as answers, and
 * model changes come back as new pages, texts and enabled buttons. Widgets should be looked up
 * again after a change instead of being kept. The end of the file tests how LimitedText cuts lines
 * and writes two pictures.
 */
#include "OrvalinGlance/Style/LimitedText.h"
#include "OrvalinGlance/Sync/ConflictCard.h"
#include "OrvalinGlance/Sync/ConflictView.h"
#include "OrvalinGlance/Sync/TwinList.h"
#include "tests/OrvalinGlance/ShownView.h"
#include "tests/OrvalinGlance/Sync/ConflictSamples.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A model and its view, with counters for the four ways a user can finish. It must stay where it
// was built, since the callbacks hold its address.
struct Chooser {
    // Declared before the view, which takes its address. Members are destroyed in reverse order,
    // so the view goes first and never outlives its model.
    ConflictModel model;
    ConflictView view{&model};
    // One map for each time the choices were kept, by item id: true keeps "mine", false keeps
    // "theirs".
    std::vector<std::map<QUuid, bool>> kept;
    int later = 0;
    int keptTwins = 0;
    int removedTwins = 0;

    Chooser(bool withTwins, std::initializer_list<const char*> kinds)
    {
        model.onKeep = [this](std::map<QUuid, bool> chosen) { kept.push_back(std::move(chosen)); };
        model.onLater = [this] { ++later; };
        model.onKeepTwins = [this] { ++keptTwins; };
        model.onRemoveTwins = [this] { ++removedTwins; };
        if (withTwins)
            model.setTwins(twinPage());
        std::vector<ConflictModel::Item> items;
        for (const char* kind : kinds)
            items.push_back(conflictItem(QString::fromUtf8(kind)));
        model.setItems(items);
        model.setPage(0);
        // The view needs its size and layout before any click, because click() aims at the centre
        // of a widget's real rectangle.
        layOut(view, {620, 520});
    }

    template <class T = QWidget>
    T* find(const QString& name) const
    {
        // A widget given to deleteLater() stays a child until its delete event runs. Running those
        // events first keeps a lookup from returning a widget of the page before, and lets a test
        // check that a button is gone. Pointers found earlier may no longer be valid after this.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.findChild<T*>(name);
    }
    ConflictCard* card(bool mine) const { return find<ConflictCard>(mine ? QStringLiteral("mine") : QStringLiteral("theirs")); }
    QPushButton* button(const char* name) const { return find<QPushButton>(QString::fromUtf8(name)); }
    QString text(const char* name) const
    {
        const auto* label = find<LimitedText>(QString::fromUtf8(name));
        // A missing label gets a text of its own, so tables can expect absence in the same way as
        // any other text.
        return label ? label->text() : QStringLiteral("<none>");
    }
    void click(QWidget* widget) const
    {
        // A null widget ends only this function, not the test that called it. Tests that need the
        // widget later assert it themselves.
        ASSERT_TRUE(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

TEST(ConflictViewTest, CardsPickAndSwitchAndNextWaitsForAnAnswer)
{
    Chooser chooser(false, {"vanel", "board"});
    // The id is the key under which the model keeps the answer, so it is taken before the pages
    // change.
    const QUuid first = chooser.model.items()[0].id;
    ASSERT_TRUE(chooser.card(true) && chooser.card(false));
    EXPECT_FALSE(chooser.card(true)->isPicked());
    EXPECT_FALSE(chooser.card(false)->isPicked());
    ASSERT_TRUE(chooser.button("next"));
    EXPECT_FALSE(chooser.button("next")->isEnabled());
    // On a page that is not the last, "next" stands in the place of "keepChosen". The two are not
    // there together.
    EXPECT_FALSE(chooser.button("keepChosen"));

    chooser.click(chooser.card(false));
    // The "theirs" card stores false. Picking the other card below replaces this entry instead of
    // adding a second one.
    EXPECT_EQ(chooser.model.chosen(), (std::map<QUuid, bool>{{first, false}}));
    EXPECT_TRUE(chooser.card(false)->isPicked());
    EXPECT_FALSE(chooser.card(true)->isPicked());
    EXPECT_TRUE(chooser.button("next")->isEnabled());

    chooser.click(chooser.card(true));
    EXPECT_EQ(chooser.model.chosen(), (std::map<QUuid, bool>{{first, true}}));
    EXPECT_TRUE(chooser.card(true)->isPicked());
    EXPECT_FALSE(chooser.card(false)->isPicked());

    // A second click on the picked card does not take the answer back, so a conflict once answered
    // stays answered.
    chooser.click(chooser.card(true));
    EXPECT_EQ(chooser.model.chosen(), (std::map<QUuid, bool>{{first, true}}));
    EXPECT_TRUE(chooser.card(true)->isPicked());

    // Page 1 is the last of two. The answer to the first conflict does not carry over to its
    // cards, and its button waits for an answer of its own.
    chooser.click(chooser.button("next"));
    EXPECT_EQ(chooser.model.page(), 1);
    EXPECT_FALSE(chooser.card(true)->isPicked());
    EXPECT_FALSE(chooser.button("next"));
    ASSERT_TRUE(chooser.button("keepChosen"));
    EXPECT_FALSE(chooser.button("keepChosen")->isEnabled());

    chooser.click(chooser.card(false));
    ASSERT_TRUE(chooser.button("keepChosen")->isEnabled());
    chooser.click(chooser.button("keepChosen"));
    ASSERT_EQ(chooser.kept.size(), 1u);
    // The callback gets the answers from both pages, not just the one on screen.
    EXPECT_EQ(chooser.kept[0], (std::map<QUuid, bool>{{first, true}, {chooser.model.items()[1].id, false}}));
}

TEST(ConflictViewTest, KeepWhatIChoseWaitsForEveryConflictNotOnlyTheShownOne)
{
    Chooser chooser(false, {"vanel", "settings"});
    // Going straight to the last page leaves the first conflict open, so answering the shown one
    // is not enough.
    chooser.model.setPage(1);
    chooser.click(chooser.card(true));
    ASSERT_TRUE(chooser.button("keepChosen"));
    EXPECT_FALSE(chooser.button("keepChosen")->isEnabled());
    // The missing answer goes to the model directly, with no click. The button can only become
    // enabled if the view follows the model's changes.
    chooser.model.choose(chooser.model.items()[0].id, false);
    EXPECT_TRUE(chooser.button("keepChosen")->isEnabled());

    // Both conflicts are answered by now, yet deciding later hands over nothing.
    chooser.click(chooser.button("decideLater"));
    EXPECT_EQ(chooser.later, 1);
    EXPECT_TRUE(chooser.kept.empty());
}

TEST(ConflictViewTest, TheKeyboardReachesAndPicksTheCards)
{
    Chooser chooser(false, {"vanel"});
    // QApplication::focusWidget() reports a widget only in the active window, so the view is made
    // active before focus is set.
    QApplication::setActiveWindow(&chooser.view);
    chooser.card(true)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), chooser.card(true));
    QTest::keyClick(chooser.card(true), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chooser.card(false));
    QTest::keyClick(chooser.card(false), Qt::Key_Space);
    ASSERT_EQ(chooser.model.chosen().size(), 1u);
    // Space on the focused card does what a click does: the stored value is false, for "theirs".
    EXPECT_FALSE(chooser.model.chosen().begin()->second);
    EXPECT_TRUE(chooser.card(false)->isPicked());
}

TEST(ConflictViewTest, HeaderCountsPagesWhenThereAreTwoOrMore)
{
    struct Case {
        bool twins;
        std::vector<const char*> kinds;
        qint64 page;
        QString counter;
        QString title;
    };
    const QString twinTitle = QStringLiteral("Some vanels are on your flower twice");
    // The counter needs at least two pages, so a lone conflict or a lone twin page has none. Twins
    // and two items make three pages, and page index 2 reads "3 of 3". With no pages the title is
    // the one for twins.
    const Case cases[] = {
        {false, {"vanel"}, 0, QStringLiteral("<none>"), QStringLiteral("A prompt was changed in two places")},
        {true, {}, 0, QStringLiteral("<none>"), twinTitle},
        {true, {"settings", "board"}, 0, QStringLiteral("1 of 3"), twinTitle},
        {true, {"settings", "board"}, 2, QStringLiteral("3 of 3"), QStringLiteral("A vanel set was changed in two places")},
        {false, {}, 0, QStringLiteral("<none>"), twinTitle},
    };
    for (const Case& c : cases) {
        // The constructor takes an initializer list, which cannot be made from the row's vector.
        // The items are therefore set afterwards, and the texts read below also show that the view
        // refreshed.
        Chooser chooser(c.twins, {});
        std::vector<ConflictModel::Item> items;
        for (const char* kind : c.kinds)
            items.push_back(conflictItem(QString::fromUtf8(kind)));
        chooser.model.setItems(items);
        chooser.model.setPage(c.page);
        EXPECT_EQ(chooser.text("counter"), c.counter) << c.kinds.size();
        EXPECT_EQ(chooser.text("title"), c.title) << c.kinds.size();
    }
}

TEST(ConflictViewTest, TheTwinPageListsTheSetsAndActsAtOnce)
{
    Chooser chooser(true, {"vanel", "settings"});
    EXPECT_EQ(chooser.text("instruction"),
              QStringLiteral("Sync brought in a second copy of these. Remove Extra Copies keeps one of each."));
    EXPECT_EQ(chooser.text("nextLine"), QStringLiteral("Next: a prompt, then 1 more."));
    EXPECT_FALSE(chooser.card(true));

    // No name is given, so the list is found by its type alone.
    const auto* list = chooser.find<TwinList>(QString());
    ASSERT_TRUE(list);
    // Dividers stand between rows, so two rows have one.
    EXPECT_EQ(list->findChildren<QFrame*>(QStringLiteral("divider")).size(), 1);
    const auto rows = list->findChildren<QWidget*>(QStringLiteral("twin"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("flower"))->text(), QStringLiteral("Work"));
    // A twin without a flower gets no label at all, not an empty one.
    EXPECT_FALSE(rows[1]->findChild<QLabel*>(QStringLiteral("flower")));
    EXPECT_EQ(rows[1]->findChild<QLabel*>(QStringLiteral("name"))->text(), QStringLiteral("Translate"));
    EXPECT_EQ(rows[1]->findChild<QLabel*>(QStringLiteral("copies"))->text(), QStringLiteral("3 copies"));
    EXPECT_EQ(TwinList::copiesText(1), QStringLiteral("1 copies"));

    // Each button runs its callback without a second step. The callbacks here leave the model as
    // it is, so the page stays up and both buttons can be clicked in turn.
    chooser.click(chooser.button("keepBoth"));
    chooser.click(chooser.button("removeExtraCopies"));
    EXPECT_EQ(chooser.keptTwins, 1);
    EXPECT_EQ(chooser.removedTwins, 1);
    EXPECT_FALSE(chooser.button("decideLater"));

    // The check that answers the twin page takes it away: the first conflict shows.
    chooser.model.setTwins(std::nullopt);
    EXPECT_EQ(chooser.text("title"), QStringLiteral("A prompt was changed in two places"));
    EXPECT_TRUE(chooser.card(true));
}

TEST(ConflictViewTest, AModelWithNoPagesStillDrawsTheTwinPage)
{
    // With neither twins nor items, the title and the two buttons of the twin page are drawn, but
    // there is no list to show and no next line.
    Chooser chooser(false, {});
    EXPECT_EQ(chooser.text("title"), QStringLiteral("Some vanels are on your flower twice"));
    EXPECT_FALSE(chooser.find<TwinList>(QString()));
    EXPECT_FALSE(chooser.card(true));
    EXPECT_TRUE(chooser.button("keepBoth"));
    EXPECT_TRUE(chooser.button("removeExtraCopies"));
    EXPECT_EQ(chooser.text("nextLine"), QStringLiteral("<none>"));
}

TEST(ConflictViewTest, CardsTellScreenReadersWhatTheyAreAndWhetherPicked)
{
    Chooser chooser(false, {"vanel"});
    const ConflictModel::Side& theirs = chooser.model.items()[0].theirs;
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(chooser.card(false));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->role() == QAccessible::Button || card->role() == QAccessible::CheckBox);
    EXPECT_EQ(card->text(QAccessible::Name), ConflictCard::accessibleLabel(theirs));
    // The label runs from device to saved time to title. Only its two ends are compared, which
    // leaves the wording of the time open.
    EXPECT_TRUE(ConflictCard::accessibleLabel(theirs).startsWith(QStringLiteral("On your other device, saved ")));
    EXPECT_TRUE(ConflictCard::accessibleLabel(theirs).endsWith(QStringLiteral(": Fix grammar (edited)")));
    EXPECT_FALSE(card->state().checked);

    chooser.click(chooser.card(false));
    // The interface belongs to one widget, so it is asked for again from the card found after the
    // click.
    card = QAccessible::queryAccessibleInterface(chooser.card(false));
    EXPECT_TRUE(card->state().checked);
}

TEST(LimitedTextTest, LongTextIsCutAfterItsLastLine)
{
    const QFont font = QApplication::font();
    QStringList many;
    for (int i = 1; i <= 9; ++i)
        many << QStringLiteral("Line %1").arg(i);
    const QStringList six = LimitedText::lines(many.join(u'\n'), font, 300, ConflictCard::bodyLines);
    ASSERT_EQ(six.size(), 6);
    EXPECT_EQ(six[0], QStringLiteral("Line 1"));
    EXPECT_TRUE(six[5].startsWith(QStringLiteral("Line 6"))) << six[5].toStdString();
    EXPECT_TRUE(six[5].endsWith(QChar(0x2026))) << six[5].toStdString();

    // Text that fills the limit exactly is not cut, so it gets no ellipsis.
    const QStringList exact = LimitedText::lines(many.mid(0, 6).join(u'\n'), font, 300, 6);
    EXPECT_EQ(exact, many.mid(0, 6));

    const QString label = QStringLiteral("On a device with a very long name indeed, far too long for a card");
    const QStringList one = LimitedText::lines(label, font, 120, 1);
    ASSERT_EQ(one.size(), 1);
    EXPECT_TRUE(one[0].endsWith(QChar(0x2026)));

    // A limit of 0 means no limit, so the label wraps as often as it needs. Spaces are removed
    // before comparing because a break may fall on one; every other character must survive.
    const QStringList wrapped = LimitedText::lines(label, font, 120, 0);
    EXPECT_GT(wrapped.size(), 1);
    EXPECT_EQ(wrapped.join(QString()).remove(u' '), QString(label).remove(u' '));
}

TEST(ConflictViewRender, ConflictAndTwinPages)
{
    Chooser conflict(true, {"vanel", "settings"});
    // The twins take page 0, so the first conflict is on page 1.
    conflict.model.setPage(1);
    auto item = conflict.model.items()[0];
    // Seven lines, one more than a card body shows, so that the picture includes the cut.
    item.mine.body = QStringLiteral("Fix the grammar of this text.\nKeep my voice.\nDo not add anything.\n"
                                    "Line four.\nLine five.\nLine six.\nLine seven is cut.");
    // The items are copied, changed and set again as a whole. The id stays the same, so the answer
    // given next still belongs to this conflict.
    auto items = conflict.model.items();
    items[0] = item;
    conflict.model.setItems(items);
    conflict.click(conflict.card(false));
    QApplication::processEvents();
    EXPECT_FALSE(ViewRender::savePng(conflict.view.grab().toImage(), QStringLiteral("conflict-page")).isEmpty());

    Chooser twins(true, {"vanel", "settings"});
    EXPECT_FALSE(ViewRender::savePng(twins.view.grab().toImage(), QStringLiteral("conflict-twin-page")).isEmpty());
}

} // namespace
