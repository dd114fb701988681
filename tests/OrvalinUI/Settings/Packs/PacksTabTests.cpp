/*
 * Drives a PacksTab through its PreferencesModel and reads back the widgets that result: the
 * title, the check button, the loading sign, the notice, the error and the pack rows. A test
 * changes the model, lets the event loop run so that the tab catches up, and then looks the
 * widgets up by object name; tests that compare positions call `settle` to finish the layout too.
 * Clicks travel the other way, through the model's closures, which a test replaces with recorders.
 * The last test draws the page in both appearances and measures the contrast of a pack's name.
 */
#include "OrvalinUI/Settings/Packs/PacksTab.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Takes the fields that the tests vary; the icon name and the date are fixed. `version` is the
// catalogue's number, which a row compares with the subscription's installed version to word its
// status.
PackSummary summary(const QString& id, const QString& name, qint64 version, qint64 count,
                    const QString& about = QStringLiteral("Short, sharp prompts."))
{
    return {id, name, about, QStringLiteral("pencil"), version, count, QDateTime::fromSecsSinceEpoch(0, Qt::UTC)};
}

// A subscription by itself says nothing about being current: installed 2 is behind a summary of
// version 3 but level with one of version 2. An error is moved in and, when present, changes the
// row's status text.
PackSubscription following(const QString& packID, qint64 installed, std::optional<QString> error = std::nullopt)
{
    PackSubscription subscription;
    subscription.packID = packID;
    subscription.installedVersion = installed;
    subscription.lastError = std::move(error);
    return subscription;
}

struct PacksTabTest : ::testing::Test {
    PacksTabTest()
    {
        // The tab must count as shown for its layout to run, yet no window should appear on the
        // screen. The attribute therefore has to be set before show().
        tab.setAttribute(Qt::WA_DontShowOnScreen);
        tab.resize(520, 600);
        tab.show();
    }

    // Lets the rows built for the latest change take their places.
    void settle()
    {
        // The first round lets the tab take in the model's latest change, so that the layouts
        // activated next already contain the new rows. The outer layout goes first because it
        // gives the inner ones their space, and the last round delivers the events which that
        // causes. Without this, positions read by `topOf` could belong to the former arrangement.
        QApplication::processEvents();
        tab.layout()->activate();
        for (QLayout* inner : tab.findChildren<QLayout*>())
            inner->activate();
        QApplication::processEvents();
    }

    // Maps to the tab's own coordinates, so that widgets with different parents can be compared; a
    // smaller value is higher up.
    int topOf(QWidget* widget) const { return widget->mapTo(&tab, QPoint(0, 0)).y(); }

    // The visible widgets of that name, in layout order.
    template <class W = QWidget>
    QList<W*> shown(const char* name) const
    {
        QList<W*> found;
        for (W* widget : tab.findChildren<W*>(QString::fromLatin1(name))) {
            // isHidden asks about the widget's own state, not whether it is on the screen at this
            // moment. The window check leaves out children of the tab that are windows of their
            // own.
            if (!widget->isHidden() && widget->window() == &tab)
                found.append(widget);
        }
        return found;
    }

    QPushButton* checkButton() const
    {
        // Gives nullptr for no button and also for two or more, so a test's check against nullptr
        // proves there is exactly one. It is looked up on each call, because a change of the model
        // may have replaced the button.
        const auto buttons = shown<QPushButton>("packsCheckButton");
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }

    static QString textIn(QWidget* row, const char* name)
    {
        // A row without that label gives an empty string, the same as a label with no text. This
        // lets a pack that is not followed expect an empty status either way.
        auto* found = row->findChild<QLabel*>(QString::fromLatin1(name));
        return found ? found->text() : QString();
    }

    // Must stay above `tab`: members are built in this order and destroyed in reverse, so the
    // model is there before the tab takes it and outlives it.
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    PacksTab tab{model};
};

TEST_F(PacksTabTest, WithNoCatalogueItOffersOnlyTheCheck)
{
    QApplication::processEvents();
    EXPECT_EQ(shown<QLabel>("packsTitle").front()->text(), QStringLiteral("PROMPT PACKS"));
    EXPECT_EQ(shown<QLabel>("packsNote").front()->text(),
              QStringLiteral("Sets of prompts we keep sharpening. Subscribe once and yours stay current."));
    ASSERT_NE(checkButton(), nullptr);
    EXPECT_EQ(checkButton()->text(), QStringLiteral("Check for New Prompts"));
    EXPECT_TRUE(checkButton()->isEnabled());
    for (const char* absent : {"packsNotice", "packsError", "packsLoading", "packRow", "packsCheckIndicator"})
        EXPECT_TRUE(shown(absent).isEmpty()) << absent;
}

TEST_F(PacksTabTest, WhileBusyTheCheckWaitsAndLoadingShowsOnlyUntilRowsArrive)
{
    // No packs have been set yet, so this is the state in which the loading sign and the waiting
    // check button appear together.
    model.setPacksAreLoading(true);
    QApplication::processEvents();
    ASSERT_EQ(shown("packsLoading").size(), 1);
    EXPECT_EQ(shown("packsLoading").front()->findChild<QLabel*>()->text(), QStringLiteral("Loading"));
    EXPECT_EQ(shown<QProgressBar>("packsLoadingIndicator").size(), 1);
    ASSERT_NE(checkButton(), nullptr);
    EXPECT_EQ(checkButton()->text(), QStringLiteral("Checking…"));
    EXPECT_FALSE(checkButton()->isEnabled());
    EXPECT_EQ(shown<QProgressBar>("packsCheckIndicator").size(), 1);
    settle();
    EXPECT_LT(topOf(shown("packsLoading").front()), topOf(checkButton()));

    // The packs arrive while loading is still true. The loading sign depends on both facts,
    // loading and no rows, so it goes now; the check button depends on loading alone and keeps its
    // waiting text until the flag is cleared below.
    model.setPacks({{summary(QStringLiteral("w"), QStringLiteral("Writing"), 2, 12), std::nullopt}});
    QApplication::processEvents();
    EXPECT_TRUE(shown("packsLoading").isEmpty());
    EXPECT_EQ(shown("packRow").size(), 1);
    EXPECT_EQ(checkButton()->text(), QStringLiteral("Checking…"));

    model.setPacksAreLoading(false);
    QApplication::processEvents();
    EXPECT_TRUE(checkButton()->isEnabled());
    EXPECT_TRUE(shown("packsCheckIndicator").isEmpty());
}

TEST_F(PacksTabTest, EachRowShowsItsPackAndWhetherItIsFollowed)
{
    // One state of the subscription and what the row must show for it. `tinted` is true for every
    // followed pack, also one that is behind or has an error.
    struct Case {
        std::optional<PackSubscription> subscription;
        QString button;
        QString status;
        bool tinted;
    };
    // The catalogue's version is 3 throughout. No subscription offers Add and shows no status;
    // installed 3 is level with it, so up to date; installed 2 is behind, so an update is ready.
    // With installed 2 and an error, the error's sentence is appended to the fixed one and takes
    // the place of the update text.
    const std::vector<Case> cases{
        {std::nullopt, QStringLiteral("Add"), QString(), false},
        {following(QStringLiteral("w"), 3), QStringLiteral("Remove"), QStringLiteral("Up to date."), true},
        {following(QStringLiteral("w"), 2), QStringLiteral("Remove"), QStringLiteral("An update is ready."), true},
        {following(QStringLiteral("w"), 2, QStringLiteral("That pack has been retired.")), QStringLiteral("Remove"),
         QStringLiteral("We could not get the latest update. That pack has been retired."), true},
    };
    for (const Case& c : cases) {
        // The cases share one set of expectations, so a failure names its button and status to
        // show which case it came from.
        SCOPED_TRACE(c.button.toStdString() + " " + c.status.toStdString());
        model.setPacks({{summary(QStringLiteral("w"), QStringLiteral("Writing"), 3, 12), c.subscription}});
        QApplication::processEvents();
        const auto rows = shown("packRow");
        ASSERT_EQ(rows.size(), 1);
        QWidget* row = rows.front();
        EXPECT_EQ(textIn(row, "packName"), QStringLiteral("Writing"));
        EXPECT_EQ(textIn(row, "packCount"), QStringLiteral("12 prompts"));
        EXPECT_EQ(textIn(row, "packSummary"), QStringLiteral("Short, sharp prompts."));
        EXPECT_EQ(textIn(row, "packStatus"), c.status);
        EXPECT_EQ(row->findChild<QPushButton*>(QStringLiteral("packButton"))->text(), c.button);
        // The colour is read from a dynamic property on the symbol's label rather than from drawn
        // pixels. A missing property gives an invalid QColor, which would equal no real tint.
        const QColor tint = row->findChild<QLabel*>(QStringLiteral("packSymbol"))->property("tint").value<QColor>();
        EXPECT_EQ(tint == FlowerColors::vanelOrange(), c.tinted);
    }
    // Only 1 takes the singular; 0 is worded as a plural.
    EXPECT_EQ(PacksTab::promptCount(1), QStringLiteral("1 prompt"));
    EXPECT_EQ(PacksTab::promptCount(0), QStringLiteral("0 prompts"));
}

TEST_F(PacksTabTest, ButtonsCallTheModelWithTheirRowsPack)
{
    const PackSummary writing = summary(QStringLiteral("w"), QStringLiteral("Writing"), 3, 12);
    const PackSummary review = summary(QStringLiteral("r"), QStringLiteral("Review"), 1, 4);
    std::vector<QString> calls;
    // All three closures write to one list, so the final comparison checks the order of the calls
    // as well as their packs. The ids differ, w and r, so a button wired to the wrong row would
    // show up.
    model.onSubscribePack = [&](const PackSummary& pack) { calls.push_back(QStringLiteral("add ") + pack.id); };
    model.onUnsubscribePack = [&](const PackSummary& pack) { calls.push_back(QStringLiteral("remove ") + pack.id); };
    model.onRefreshPacks = [&] { calls.push_back(QStringLiteral("check")); };
    model.setPacks({{writing, following(QStringLiteral("w"), 3)}, {review, std::nullopt}});
    model.setPacksAreLoading(true);
    QApplication::processEvents();

    // Add and Remove stay usable while a check runs.
    for (QWidget* row : shown("packRow"))
        row->findChild<QPushButton*>(QStringLiteral("packButton"))->click();
    // Loading has to end before the last click: the check button is disabled while it lasts, and
    // click() on a disabled button does nothing.
    model.setPacksAreLoading(false);
    QApplication::processEvents();
    checkButton()->click();

    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("remove w"), QStringLiteral("add r"), QStringLiteral("check")}));
}

TEST_F(PacksTabTest, TheNoticeAndTheErrorAreShownAsGivenAboveTheRows)
{
    model.setPacks({{summary(QStringLiteral("w"), QStringLiteral("Writing"), 3, 12), std::nullopt}});
    model.setPacksNotice(QStringLiteral("New prompts arrived in Writing and Review."));
    model.setPacksError(QStringLiteral("We could not reach orvalin.app."));
    // Positions are compared below, so processing events alone is not enough here; the new labels
    // need their final places.
    settle();

    ASSERT_EQ(shown("packsNotice").size(), 1);
    EXPECT_EQ(shown<QLabel>("packsNoticeText").front()->text(), QStringLiteral("New prompts arrived in Writing and Review."));
    ASSERT_EQ(shown<QLabel>("packsError").size(), 1);
    EXPECT_EQ(shown<QLabel>("packsError").front()->text(), QStringLiteral("We could not reach orvalin.app."));
    const int noticeTop = topOf(shown("packsNotice").front());
    const int errorTop = topOf(shown("packsError").front());
    EXPECT_LT(noticeTop, errorTop);
    EXPECT_LT(errorTop, topOf(shown("packRow").front()));

    // nullopt takes the notice and the error away altogether; both widgets must be gone or hidden,
    // not left in place with empty text.
    model.setPacksNotice(std::nullopt);
    model.setPacksError(std::nullopt);
    QApplication::processEvents();
    EXPECT_TRUE(shown("packsNotice").isEmpty());
    EXPECT_TRUE(shown("packsError").isEmpty());
}

TEST_F(PacksTabTest, ALongSummaryWrapsAndPushesTheNextRowDown)
{
    const QString longSummary = QStringLiteral("Prompts for tightening prose, finding the right word, cutting "
                                               "filler and keeping a steady voice through long documents, "
                                               "reports and letters alike.");
    model.setPacks({{summary(QStringLiteral("w"), QStringLiteral("Writing"), 3, 12, longSummary), std::nullopt},
                    {summary(QStringLiteral("r"), QStringLiteral("Review"), 1, 4), std::nullopt}});
    // Narrower than the fixture's 520, so that the long summary cannot fit on one line.
    tab.resize(360, 600);
    settle();

    const auto rows = shown("packRow");
    ASSERT_EQ(rows.size(), 2);
    auto* wrapped = rows[0]->findChild<QLabel*>(QStringLiteral("packSummary"));
    // Measured from the label's own font, so the check holds whatever font the platform supplies.
    // With a line spacing of 15, the label must be at least 30 high.
    const int oneLine = wrapped->fontMetrics().lineSpacing();
    EXPECT_GE(wrapped->height(), 2 * oneLine);
    EXPECT_EQ(wrapped->text(), longSummary);
    // The second row must start at or below the bottom of the first. If the first row were laid
    // out for a single line, the wrapped text would run into its neighbour; the check after it
    // makes sure the row really contains the label's full height.
    EXPECT_GE(topOf(rows[1]), topOf(rows[0]) + rows[0]->height());
    EXPECT_GE(rows[0]->height(), wrapped->height());
}

// Renders the page as a user would see it, light and dark, for a person to
// look at; the text of each appearance must stand out from its background.
TEST_F(PacksTabTest, RendersInLightAndDark)
{
    for (const bool dark : {false, true}) {
        QWidget host;
        const QPalette palette = appearancePalette(host.palette(), dark);
        host.setPalette(palette);
        // Each appearance gets its own model and page, so nothing from the light round carries
        // over into the dark one. The three packs cover a current subscription, one that is behind
        // (installed 1 of version 2) and one that is not followed, whose count of 1 needs the
        // singular.
        PreferencesModel shownModel{46, 0.96, SelectionFallback::insertBare, false, {}, false};
        shownModel.setPacks(
            {{summary(QStringLiteral("writing"), QStringLiteral("Writing"), 3, 12,
                      QStringLiteral("Tighten prose, find the right word and keep a steady voice in long "
                                     "documents.")),
              following(QStringLiteral("writing"), 3)},
             {summary(QStringLiteral("review"), QStringLiteral("Code review"), 2, 8), following(QStringLiteral("review"), 1)},
             {summary(QStringLiteral("mail"), QStringLiteral("Mail"), 1, 1), std::nullopt}});
        shownModel.setPacksNotice(QStringLiteral("New prompts arrived in Writing."));
        auto* page = new PacksTab(shownModel, &host);
        page->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&host);
        // Without margins the page fills the host, so the whole picture shows the page's own
        // background.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        QApplication::processEvents();

        const QImage image = ViewRender::widget(host, QSize(520, 440));
        EXPECT_FALSE(ViewRender::savePng(image, dark ? QStringLiteral("packs-tab-dark")
                                                     : QStringLiteral("packs-tab-light")).isEmpty());
        auto* name = page->findChild<QLabel*>(QStringLiteral("packName"));
        // The name's rectangle in the host's coordinates, which are those of the picture. QRect's
        // bottom and right lie inside the rectangle, hence the `<=` in both loops.
        const QRect area(name->mapTo(&host, QPoint(0, 0)), name->size());
        int contrasting = 0;
        const int background = qGray(palette.color(QPalette::Window).rgb());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Compares grey levels, so the same test serves dark text on light and light on
                // dark. Against a background of 240, a pixel counts from 119 downwards; against
                // one of 30, from 151 upwards. More than 20 such pixels are required, which faint
                // text or an empty label would not reach.
                if (std::abs(qGray(image.pixel(x, y)) - background) > 120)
                    ++contrasting;
            }
        }
        EXPECT_GT(contrasting, 20) << (dark ? "dark" : "light");
    }
}

} // namespace
