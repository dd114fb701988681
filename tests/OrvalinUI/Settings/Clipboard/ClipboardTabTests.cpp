/*
 * Checks the clipboard history page: its switches, its rows and the short-lived "Copied" mark. A
 * test writes the model through history(), which runs the event loop so that the page is built
 * again, and then finds widgets by object name with named() and one(). Clicks reach callbacks on
 * the model that record them. The mark is held in the view's copiedItem and not in the page, which
 * is how it outlives a rebuild, and it ends when the manual scheduler is advanced. Pointers to
 * widgets must be fetched again after each rebuild.
 */
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinUI/Settings/Clipboard/ClipboardTab.h"
#include "OrvalinUI/Settings/Shell/InsetDivider.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Widgets/MiddleElidedLabel.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/OutsideText.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ShownLanguage.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Tab = PreferencesModel::Tab;
using std::chrono::milliseconds;

// The Clipboard page as the settings window shows it: inside the view, built
// afresh on every change of the model, its marks timed by a hand-moved clock.
struct ClipboardTabTest : ::testing::Test {
    // The factory is registered with setPage and not as a live page, so no widget should be
    // expected to survive a change of the model. Events are run once more at the end so that the
    // first test line already finds a page.
    ClipboardTabTest()
    {
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(600, 800);
        view.setPage(Tab::clipboard, [](PreferencesModel&, PreferencesView& shown) { return new ClipboardTab(shown); });
        model.setTab(Tab::clipboard);
        view.show();
        settle();
    }
    // Needed between a change of the model and the next lookup, because the page is not relied on
    // to follow before events have run.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Matches both the object name and the type. With the default type any widget of that name
    // counts, which suits checks that something is absent; a narrower type that does not fit gives
    // an empty list, not a bad cast.
    template <class W = QWidget>
    QList<W*> named(const char* name) const
    {
        return view.page()->findChildren<W*>(QString::fromLatin1(name));
    }
    // Null stands for no match and also for several, so a non-null result proves that the widget
    // is the only one of its name.
    template <class W = QWidget>
    W* one(const char* name) const
    {
        const QList<W*> found = named<W>(name);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The texts come in the order the buttons are found, which lets a test read the position of
    // the "Copied" mark from one list.
    QStringList copyButtons() const
    {
        QStringList texts;
        for (QPushButton* button : named<QPushButton>("clipboardCopy"))
            texts << button->text();
        return texts;
    }
    // Sets the switch, the limit and the items before events run, so the checks see a page that
    // reflects all three.
    void history(bool on, qint64 limit, QStringList items)
    {
        model.setClipboardHistory(on);
        model.setClipboardLimit(limit);
        model.setClipboardItems(std::move(items));
        settle();
    }

    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, true};
    ManualScheduler scheduler;
    PreferencesView view{model, nullptr, &scheduler};
};

TEST_F(ClipboardTabTest, WithTheHistoryOffOnlyTheSwitchesAndTheNewestNoteShow)
{
    // The model holds an item although the history is off, which shows that the list is hidden by
    // the switch and not for want of items. The limit of 25 is above 10, so the note on the newest
    // ones appears even now.
    history(false, 25, {QStringLiteral("kept from before")});
    ASSERT_NE(one<QComboBox>("clipboardLimit"), nullptr);
    EXPECT_FALSE(one<QComboBox>("clipboardLimit")->isEnabled());
    EXPECT_FALSE(one<QCheckBox>("clipboardKeep")->isChecked());
    for (const char* absent : {"clipboardList", "clipboardEmpty", "clipboardClear"})
        EXPECT_TRUE(named(absent).isEmpty()) << absent;
    ASSERT_NE(one<QLabel>("clipboardNewestNote"), nullptr);
    EXPECT_EQ(one<QLabel>("clipboardNewestNote")->text(),
              QStringLiteral("Your vanels show the newest 10. All 25 are listed here."));

    // The opposite state: switched on but empty. The picker can be used, a hint takes the place of
    // the list, and there is nothing to clear.
    history(true, 5, {});
    EXPECT_TRUE(one<QComboBox>("clipboardLimit")->isEnabled());
    ASSERT_NE(one<QLabel>("clipboardEmpty"), nullptr);
    EXPECT_EQ(one<QLabel>("clipboardEmpty")->text(),
              QStringLiteral("Nothing copied yet. Copy something and it shows up here."));
    EXPECT_TRUE(named("clipboardClear").isEmpty());
}

// The limit that equals what the flower shows is the edge case: at 10 nothing is left out, so
// there is no note. The first value tried above it, 25, brings the note with that number in it.
TEST_F(ClipboardTabTest, TheNewestNoteShowsOnlyWhenMoreAreKeptThanTheFlowerShows)
{
    const struct {
        qint64 limit;
        std::optional<QString> note;
    } cases[] = {
        {5, std::nullopt},
        {10, std::nullopt},
        {25, QStringLiteral("Your vanels show the newest 10. All 25 are listed here.")},
        {100, QStringLiteral("Your vanels show the newest 10. All 100 are listed here.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardTab::newestNote(c.limit), c.note) << c.limit;
}

TEST_F(ClipboardTabTest, EachCopyIsARowOnOneLineWithDividersBetween)
{
    const QString spaced = QStringLiteral("first line\n\n   second    line that goes on and on well past what one row "
                                          "of the list can show");
    history(true, 10, {spaced, QStringLiteral("Привет"), QStringLiteral("三")});
    EXPECT_EQ(named("clipboardRow").size(), 3);
    EXPECT_EQ(named<InsetDivider>("divider").size(), 2);
    const QList<MiddleElidedLabel*> labels = named<MiddleElidedLabel>("clipboardLabel");
    ASSERT_EQ(labels.size(), 3);
    // Runs of spaces and line breaks shrink to one space before the text is cut. What remains here
    // is 59 characters and the ellipsis, 60 in all.
    EXPECT_EQ(labels[0]->text(), QStringLiteral("first line second line that goes on and on well past what o…"));
    // The whole text, spaces and line breaks kept, never read as markup.
    EXPECT_EQ(labels[0]->toolTip(), PlainToolTip::of(spaced));
    EXPECT_EQ(labels[1]->text(), QStringLiteral("Привет"));
    EXPECT_EQ(copyButtons(), (QStringList{QStringLiteral("Copy"), QStringLiteral("Copy"), QStringLiteral("Copy")}));
    const QList<QToolButton*> removes = named<QToolButton>("clipboardRemove");
    // Index 1 is the row of the second copy, so the name must come from that row's own text and
    // not from the first.
    EXPECT_EQ(removes[1]->accessibleName(), QStringLiteral("Remove Привет"));
    EXPECT_EQ(removes[1]->toolTip(), QStringLiteral("Remove from the history"));

    // Going from three rows to one must also take the dividers away.
    history(true, 10, {QStringLiteral("only")});
    EXPECT_EQ(named("clipboardRow").size(), 1);
    EXPECT_TRUE(named<InsetDivider>("divider").isEmpty());
}

TEST_F(ClipboardTabTest, RemoveAndClearAllCallTheirActionsAtOnce)
{
    // The recorders do not remove anything, so both rows are still there when the second button is
    // clicked. Events are not run before the check either, which means the actions must be called
    // within the clicks.
    QStringList calls;
    model.onRemoveClipboardItem = [&](const QString& text) { calls << QStringLiteral("remove ") + text; };
    model.onClearClipboard = [&] { calls << QStringLiteral("clear"); };
    history(true, 10, {QStringLiteral("a"), QStringLiteral("b")});
    named<QToolButton>("clipboardRemove")[1]->click();
    one<QPushButton>("clipboardClear")->click();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("remove b"), QStringLiteral("clear")}));
}

// The clock reads 0 at the first copy and 1000 ms at the second. At 2000 the second mark must
// still stand, and at 2600, 1600 ms after its copy, it must be gone. A mark thus lasts more than
// 1000 and at most 1600 ms, so the first one's end falls before 2000, while the second is showing.
TEST_F(ClipboardTabTest, CopiedMarksTheLastCopiedRowForItsOwnFullTime)
{
    QStringList copied;
    model.onCopyClipboardItem = [&](const QString& text) { copied << text; };
    history(true, 10, {QStringLiteral("a"), QStringLiteral("b")});

    named<QPushButton>("clipboardCopy")[0]->click();
    EXPECT_EQ(copied, QStringList{QStringLiteral("a")});
    EXPECT_EQ(copyButtons(), (QStringList{QStringLiteral("Copied"), QStringLiteral("Copy")}));

    scheduler.advance(milliseconds(1000));
    named<QPushButton>("clipboardCopy")[1]->click();
    EXPECT_EQ(copyButtons(), (QStringList{QStringLiteral("Copy"), QStringLiteral("Copied")}));

    // The watcher lists the copy anew; the rebuilt page keeps the mark.
    model.setClipboardItems({QStringLiteral("b"), QStringLiteral("a")});
    // The two texts have changed places, so the mark must move from the second row to the first:
    // it belongs to the copied text and not to a position.
    settle();
    EXPECT_EQ(copyButtons(), (QStringList{QStringLiteral("Copied"), QStringLiteral("Copy")}));

    scheduler.advance(milliseconds(1000));
    EXPECT_EQ(copyButtons(), (QStringList{QStringLiteral("Copied"), QStringLiteral("Copy")}))
        << "the first copy's end does not cut the second one short";
    scheduler.advance(milliseconds(600));
    EXPECT_EQ(copyButtons(), (QStringList{QStringLiteral("Copy"), QStringLiteral("Copy")}));
    // The state behind the mark has to be cleared as well, or the next rebuild would bring the
    // mark back.
    EXPECT_FALSE(view.copiedItem.has_value());
}

TEST_F(ClipboardTabTest, TheSwitchesAndThePickerWriteTheModelAndReportEachChange)
{
    int changes = 0;
    // Installed before history() writes to the model, so the count of 1 after the click also shows
    // that those setters reported nothing.
    model.onChange = [&] { ++changes; };
    history(false, 5, {});
    one<QCheckBox>("clipboardKeep")->click();
    EXPECT_TRUE(model.clipboardHistory());
    EXPECT_EQ(changes, 1);
    // The switch has changed the model, so the picker is fetched only after the page has caught
    // up.
    settle();

    auto* picker = one<QComboBox>("clipboardLimit");
    QStringList offered;
    for (int i = 0; i < picker->count(); ++i)
        offered << picker->itemText(i);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("25"),
                                    QStringLiteral("50"), QStringLiteral("100")}));
    EXPECT_EQ(picker->currentText(), QStringLiteral("5"));
    // QComboBox sends activated only for a choice made by the user, not for an index set by code,
    // so the signal is sent by hand. Index 3 is the entry 50. The count then rises by exactly one,
    // which shows that the change of index is not reported a second time.
    picker->setCurrentIndex(3);
    emit picker->activated(3);
    EXPECT_EQ(model.clipboardLimit(), 50);
    EXPECT_EQ(changes, 2);

    settle();
    one<QCheckBox>("clipboardAlsoCopy")->click();
    EXPECT_TRUE(model.alsoCopyWhenInserting());
    EXPECT_EQ(changes, 3);
}

// Where the desktop shows other apps' copies only to the app in front, the
// history says so while it is on.
TEST_F(ClipboardTabTest, TheHistorySaysWhenTheDesktopHidesOtherAppsCopies)
{
    struct Case {
        bool on;
        bool seenOnlyInFront;
        bool said;
    };
    // The note needs both conditions: a history that is on and a desktop that hides other apps'
    // copies. Each of the other two rows has one of them missing.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "history " << c.on << ", seen only in front " << c.seenOnlyInFront);
        // This setter runs no events itself; the history() call after it does, and the page then
        // shows both values.
        model.setClipboardSeenOnlyInFront(c.seenOnlyInFront);
        history(c.on, 5, {QStringLiteral("copied while Orvalin was active")});
        EXPECT_EQ(named("clipboardSeenOnlyInFront").size(), c.said ? 1 : 0);
    }
}

// The note in a long language and a right-to-left one stays inside the page.
TEST(ClipboardTabLanguageTest, TheNoteOnOtherAppsCopiesWrapsInsideThePage)
{
    for (const char* code : {"de", "ar"}) {
        SCOPED_TRACE(code);
        // Must exist before the page is built, since the labels take their texts then. It is
        // declared before the view, so it is also destroyed after it, and the next language starts
        // with a new model and view.
        ShownLanguage language(QString::fromLatin1(code));
        ASSERT_TRUE(language.ownTable());
        PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, true};
        PreferencesView view{model};
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(600, 800);
        view.setPage(Tab::clipboard, [](PreferencesModel&, PreferencesView& shown) { return new ClipboardTab(shown); });
        model.setTab(Tab::clipboard);
        model.setClipboardHistory(true);
        model.setClipboardSeenOnlyInFront(true);
        view.show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const auto* note = view.page()->findChild<QLabel*>(QStringLiteral("clipboardSeenOnlyInFront"));
        ASSERT_NE(note, nullptr);
        // An entry without a translation would come back as the English source text, so a
        // different text shows that the language's own one was found.
        EXPECT_NE(note->text(), QStringLiteral("Your desktop shows Orvalin the clipboard only while one of its windows "
                                               "is active: what you copy in other apps does not reach the history."))
            << "not translated";
        const QRect area(note->mapTo(&view, QPoint()), note->size());
        // Both sides are checked because the two languages run in opposite directions.
        EXPECT_GE(area.left(), 0);
        EXPECT_LE(area.right(), view.width());
        EXPECT_FALSE(ViewRender::savePng(ViewRender::widget(view, view.size()),
                                         QStringLiteral("clipboard-tab-front-only-%1").arg(QString::fromLatin1(code)))
                         .isEmpty());
    }
}

// A long multi-line copy and non-Latin ones, light and dark, for a person to look at.
TEST_F(ClipboardTabTest, RendersInLightAndDark)
{
    history(true, 25,
            {QStringLiteral("Dear team,\n\nthe quarterly numbers are in and they look better than any of us hoped "
                            "for when we set the goals"),
             QStringLiteral("日本語のテキストをコピーしました"), QStringLiteral("مرحبا بالعالم"),
             QStringLiteral("https://example.org/a/very/long/path")});
    // Set directly instead of through a click, so no timed end is started and the mark is there in
    // both pictures.
    view.copiedItem = QStringLiteral("مرحبا بالعالم");
    for (const bool dark : {false, true}) {
        view.setPalette(appearancePalette(QApplication::palette(), dark));
        view.rebuildNow();
        settle();
        const QImage image = ViewRender::widget(view, QSize(600, 800));
        EXPECT_FALSE(ViewRender::savePng(image, dark ? QStringLiteral("clipboard-tab-dark")
                                                     : QStringLiteral("clipboard-tab-light")).isEmpty());
        QWidget* list = one("clipboardList");
        ASSERT_NE(list, nullptr);
        const QRect area(list->mapTo(&view, QPoint()), list->size());
        EXPECT_LE(area.right(), view.width()) << "one-line labels keep the list inside the page";
        EXPECT_EQ(copyButtons()[2], QStringLiteral("Copied"));
    }
}

TEST_F(ClipboardTabTest, CopiedTextsThatLookLikeMarkupShowAsTheyAre)
{
    // All texts are listed on one page, which is then searched for each in turn. One sighting is
    // enough, as a copy has a single row.
    history(true, 5, OutsideText::hostile());
    for (const QString& copied : OutsideText::hostile()) {
        const OutsideText::Found found = OutsideText::look(*view.page(), copied);
        EXPECT_GE(found.shown, 1) << qPrintable(copied);
        EXPECT_TRUE(found.asMarkup.isEmpty()) << qPrintable(copied) << ": " << qPrintable(found.asMarkup.join(u','));
    }
}

} // namespace
