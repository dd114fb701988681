/*
 * Builds the walkthrough's view on a real model, one page at a time, and checks the pages through
 * their child widgets. Clicks go to the actual buttons; the tests then look at both the model and
 * the page, since a pick has to travel to the model and come back as a redrawn page. Other tests
 * change the model directly and expect the page to follow. Callbacks on the model stand in for the
 * surrounding program, and the starting note is compared with the desktop entry itself.
 */
#include "OrvalinGlance/Flower/FlowerView.h"
#include "OrvalinGlance/VanelList/VanelListRow.h"
#include "OrvalinUI/OnboardingView/AnimatedFlowerView.h"
#include "OrvalinUI/OnboardingView/BigCapsuleButton.h"
#include "OrvalinUI/OnboardingView/HeardPage.h"
#include "OrvalinUI/OnboardingView/LockPage.h"
#include "OrvalinUI/OnboardingView/LockSwitch.h"
#include "OrvalinUI/OnboardingView/MakeItYoursPage.h"
#include "OrvalinUI/OnboardingView/OnboardingView.h"
#include "OrvalinUI/OnboardingView/WidgetsPage.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QVariantAnimation>

#include <QFile>
#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

namespace {

using Step = OnboardingModel::Step;

// The cast fails the expectation when the view shows a page of another type. Calling this again
// after a change to the model gives the page the view holds at that moment, so a test need not
// assume that the old page object was kept.
template <typename Page>
Page& pageOf(const OnboardingView& view)
{
    auto* page = qobject_cast<Page*>(view.page());
    EXPECT_TRUE(page);
    return *page;
}

std::vector<Vanel> vanelsNamed(int count)
{
    std::vector<Vanel> vanels;
    // Names count from V1, so a list of five ends with V5; a count of 0 gives an empty list.
    for (int i = 1; i <= count; ++i)
        vanels.push_back(storedVanel(QStringLiteral("V%1").arg(i), QStringLiteral("x")));
    return vanels;
}

QStringList namesIn(const QWidget& card)
{
    QStringList names;
    // The search goes through all levels below the card, so rows nested inside other containers
    // are found as well.
    for (const VanelListRow* row : card.findChildren<VanelListRow*>())
        names << row->vanel().name;
    return names;
}

QStringList texts(const QWidget& root)
{
    QStringList result;
    // Labels are collected whether or not they are visible, at any depth below the root.
    for (const QLabel* label : root.findChildren<QLabel*>())
        result << label->text();
    return result;
}

// Takes over the model's bloom callback and keeps what it receives. The callback points back at
// this object, so it must stay in place and alive while the model can still report a pick.
struct Picks {
    explicit Picks(OnboardingModel& model)
    {
        model.onPickBloom = [this](const Bloom& bloom) { blooms.push_back(bloom); };
    }
    std::vector<Bloom> blooms;
};

// The one value whose button is checked, of the values in button order.
template <typename Value>
std::optional<Value> selected(const std::vector<QAbstractButton*>& buttons, const std::vector<Value>& values)
{
    // Stays empty when no button is checked. values has to be at least as long as buttons and in
    // the same order, because a checked button's index is used to look up its value; at() throws
    // if it runs past the end.
    std::optional<Value> found;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) {
            EXPECT_FALSE(found) << "two buttons selected";
            found = values.at(i);
        }
    return found;
}

std::optional<FlowerKind> selectedKind(const MakeItYoursPage& page)
{
    // Relies on the tiles standing in the order of allCases().
    return selected(page.kindTiles(), FlowerKind::allCases());
}

std::optional<FlowerTint> selectedTint(const MakeItYoursPage& page)
{
    // Matched against the offered tints and not the full set, since graphite has no swatch and
    // would shift the positions.
    return selected(page.swatches(), MakeItYoursPage::offeredTints());
}

QAbstractButton* tileOf(const MakeItYoursPage& page, FlowerKind kind)
{
    const auto kinds = FlowerKind::allCases();
    // The position of the kind in allCases() is the position of its tile. A kind missing from that
    // list would give the index one past its end.
    return page.kindTiles().at(size_t(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin()));
}

TEST(MakeItYoursPageTest, TheDefaultLookIsOfferedAsItsShowcase)
{
    OnboardingModel model(false, Step::makeItYours);
    OnboardingView view(model);
    const auto& page = pageOf<MakeItYoursPage>(view);
    EXPECT_EQ(page.kindTiles().size(), 10u);
    // No bloom has been set, so the model still holds the default look; the page shows it as an
    // orange blossom and marks that tile and swatch as selected.
    EXPECT_EQ(page.preview().bloom(), (Bloom{FlowerKind::blossom, FlowerTint::orange}));
    EXPECT_EQ(selectedKind(page), FlowerKind(FlowerKind::blossom));
    EXPECT_EQ(selectedTint(page), FlowerTint(FlowerTint::orange));
    const std::vector<FlowerTint> tints = MakeItYoursPage::offeredTints();
    EXPECT_EQ(tints.size(), 7u);
    EXPECT_EQ(std::count(tints.begin(), tints.end(), FlowerTint(FlowerTint::graphite)), 0);
    EXPECT_EQ(tints.front(), FlowerTint(FlowerTint::yellow));
    EXPECT_EQ(tints.back(), FlowerTint(FlowerTint::orange));
    // filter() keeps the texts that contain the name, so this asks for exactly one label that
    // mentions it.
    EXPECT_EQ(texts(page).filter(QStringLiteral("Forget-me-not")).size(), 1);
}

TEST(MakeItYoursPageTest, EachPickKeepsTheOtherHalfOfTheShownLook)
{
    struct Case {
        Bloom stored;
        // Each case sets either the kind or the tint, and the one that is set decides which button
        // is clicked.
        std::optional<FlowerKind> kind;
        std::optional<FlowerTint> tint;
        Bloom expected;
    };
    // The first case starts from the default, shown as an orange blossom. Picking the rose gives a
    // rose in orange: the half that was not picked comes from the look on screen, not from the
    // stored default.
    const Case cases[] = {
        {Bloom::default_, FlowerKind::rose, std::nullopt, {FlowerKind::rose, FlowerTint::orange}},
        {Bloom::default_, std::nullopt, FlowerTint::blue, {FlowerKind::blossom, FlowerTint::blue}},
        {{FlowerKind::lily, FlowerTint::pink}, FlowerKind::daisy, std::nullopt, {FlowerKind::daisy, FlowerTint::pink}},
        // The shown one again: the default turns into the look it was shown as.
        {Bloom::default_, FlowerKind::blossom, std::nullopt, {FlowerKind::blossom, FlowerTint::orange}},
        {{FlowerKind::tulip, FlowerTint::red}, std::nullopt, FlowerTint::red, {FlowerKind::tulip, FlowerTint::red}},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, Step::makeItYours);
        model.setBloom(c.stored);
        // Attached after the stored look is set, so only what the click causes is recorded.
        Picks picks(model);
        OnboardingView view(model);
        const auto& page = pageOf<MakeItYoursPage>(view);
        if (c.kind) {
            tileOf(page, *c.kind)->click();
        } else {
            const auto tints = MakeItYoursPage::offeredTints();
            const auto at = std::find(tints.begin(), tints.end(), *c.tint) - tints.begin();
            page.swatches().at(size_t(at))->click();
        }
        EXPECT_EQ(model.bloom(), c.expected);
        // One click gives one report, also when the look clicked is the one already shown.
        EXPECT_EQ(picks.blooms, std::vector<Bloom>{c.expected});
        // Fetched anew, so the checks hold whether the page was updated in place or built again.
        const auto& redrawn = pageOf<MakeItYoursPage>(view);
        EXPECT_EQ(redrawn.preview().bloom(), c.expected);
        EXPECT_EQ(selectedKind(redrawn), c.expected.kind);
        EXPECT_EQ(selectedTint(redrawn), c.expected.tint);
        // Every tile's small flower takes the shown colour.
        for (const QAbstractButton* tile : redrawn.kindTiles())
            EXPECT_EQ(tile->findChild<FlowerView*>()->bloom().tint, c.expected.tint);
    }
}

QImage previewPicture(QWidget& preview)
{
    // Rendered at the size the layout gave the preview. The comparisons with the still pictures
    // need that to be 150 by 150, as images of different sizes are never equal.
    return ViewRender::widget(preview, preview.size());
}

QImage stillPicture(const Bloom& bloom)
{
    // A plain flower view without any animation gives the reference for a look at rest.
    FlowerView flower(bloom);
    return ViewRender::widget(flower, {150, 150});
}

TEST(MakeItYoursPageTest, ThePreviewMovesToEachNewLookUnlessMotionIsReduced)
{
    struct Case {
        const char* name;
        Bloom stored;
        bool reduced;
        // A click on this kind's tile, else the bloom set on the model from elsewhere.
        std::optional<FlowerKind> click;
        Bloom set;
        // Whether a running animation is expected right after the change. When it is not, the new
        // look must already be on screen.
        bool moves;
    };
    const Bloom lily{FlowerKind::lily, FlowerTint::pink};
    const Case cases[] = {
        {"tile", lily, false, FlowerKind::rose, {}, true},
        {"reduced", lily, true, FlowerKind::rose, {}, false},
        {"from elsewhere", lily, false, std::nullopt, {FlowerKind::tulip, FlowerTint::green}, true},
        // The default is already shown as its showcase: nothing to move to.
        {"showcase", Bloom::default_, false, std::nullopt, {FlowerKind::blossom, FlowerTint::orange}, false},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, Step::makeItYours);
        model.setBloom(c.stored);
        // The captured case is the loop's current one, which outlives the model and the view made
        // in this pass.
        model.reducesMotion = [&c] { return c.reduced; };
        OnboardingView view(model);
        // Renders the whole view once, so that the preview is laid out and has drawn the stored
        // look before it is asked to move.
        ViewRender::widget(view, view.sizeHint());
        auto& page = pageOf<MakeItYoursPage>(view);
        const Bloom before = page.preview().bloom();
        if (c.click)
            tileOf(page, *c.click)->click();
        else
            model.setBloom(c.set);
        // Compares by the look as shown. In the last case the stored bloom changes from the
        // default to an orange blossom, but the default is shown as just that, so before and after
        // are equal and nothing moves.
        const Bloom after = model.bloom().showcase();
        // The page must survive the change. A rebuilt page would bring a new preview with no old
        // look to move from, and the reference taken earlier would no longer be valid.
        ASSERT_EQ(&pageOf<MakeItYoursPage>(view), &page) << c.name;
        AnimatedFlowerView& preview = page.preview();
        EXPECT_EQ(preview.bloom(), after) << c.name;
        EXPECT_EQ(preview.isAnimating(), c.moves) << c.name;
        if (c.moves) {
            EXPECT_EQ(preview.animation().duration(), 250) << c.name;
            preview.animation().setCurrentTime(0);
            // At time 0 the preview still has to show the old look exactly, so the move starts
            // without a jump.
            EXPECT_EQ(previewPicture(preview), stillPicture(before)) << c.name;
            preview.animation().setCurrentTime(125);
            const QImage middle = previewPicture(preview);
            EXPECT_NE(middle, stillPicture(before)) << c.name;
            EXPECT_NE(middle, stillPicture(after)) << c.name;
            // Only the first case both moves and has a click, so the picture is written once, with
            // the whole view caught halfway.
            if (c.click)
                ViewRender::savePng(ViewRender::widget(view, view.size()), QStringLiteral("onboarding-make-it-yours-moving"));
            // Runs the clock to its end, so the two checks below apply equally to cases that moved
            // and cases that switched at once.
            preview.animation().setCurrentTime(250);
        }
        EXPECT_FALSE(preview.isAnimating()) << c.name;
        EXPECT_EQ(previewPicture(preview), stillPicture(after)) << c.name;
    }
}

TEST(WidgetsPageTest, TheCardsShowAtMostSixVanelsInRows)
{
    struct Case {
        int vanels;
        // The large card takes up to six vanels from the front of the list. The other two share
        // the same six, three each, so the names appear twice on the page.
        QStringList large;
        QStringList first;
        QStringList second;
    };
    const QStringList six{"V1", "V2", "V3", "V4", "V5", "V6"};
    // Five vanels give V1 to V3 on the first small card and V4 and V5 on the second. With nine, V7
    // to V9 appear nowhere; with two, the second card stays empty.
    const Case cases[] = {
        {0, {}, {}, {}},
        {5, six.mid(0, 5), six.mid(0, 3), six.mid(3, 2)},
        {2, six.mid(0, 2), six.mid(0, 2), {}},
        {9, six, six.mid(0, 3), six.mid(3, 3)},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, Step::widgets);
        model.setVanels(vanelsNamed(c.vanels));
        OnboardingView view(model);
        const auto& page = pageOf<WidgetsPage>(view);
        // An assertion rather than an expectation, since the lines below index all three cards.
        ASSERT_EQ(page.cards().size(), 3u);
        EXPECT_EQ(namesIn(*page.cards()[0]), c.large) << c.vanels;
        EXPECT_EQ(namesIn(*page.cards()[1]), c.first) << c.vanels;
        EXPECT_EQ(namesIn(*page.cards()[2]), c.second) << c.vanels;
        for (const VanelListRow* row : page.findChildren<VanelListRow*>())
            EXPECT_EQ(row->look(), VanelListRow::Look::tile);
    }
}

TEST(WidgetsPageTest, RowsRoundUpAndEmptyCellsKeepTheGrid)
{
    EXPECT_EQ(WidgetsPage::rowCount(0, 2), 0);
    // Five vanels in two columns fill two rows and half of a third, so the count is 3, the same as
    // for six.
    EXPECT_EQ(WidgetsPage::rowCount(5, 2), 3);
    EXPECT_EQ(WidgetsPage::rowCount(6, 2), 3);
    EXPECT_EQ(WidgetsPage::rowCount(3, 1), 3);
    // The card is made without a parent, so the test has to own it.
    std::unique_ptr<QWidget> card(WidgetsPage::widgetCard(vanelsNamed(5), 2, 330, 150));
    card->resize(card->size());
    // The card is never shown, so its layout has to be run by hand before the widths and heights
    // can be read.
    card->layout()->activate();
    const auto rows = card->findChildren<VanelListRow*>();
    ASSERT_EQ(rows.size(), 5);
    // The fifth tile is as wide as the others: its row has an empty cell too.
    EXPECT_EQ(rows[4]->width(), rows[0]->width());
    EXPECT_EQ(rows[4]->height(), 36);
}

TEST(WidgetsPageTest, TheCardsFollowTheModelsVanels)
{
    OnboardingModel model(false, Step::widgets);
    OnboardingView view(model);
    // The view exists before there are any vanels, so the row expected below can only come from
    // the later change to the model.
    EXPECT_TRUE(namesIn(*pageOf<WidgetsPage>(view).cards()[0]).isEmpty());
    model.setVanels(vanelsNamed(1));
    EXPECT_EQ(namesIn(*pageOf<WidgetsPage>(view).cards()[0]), QStringList{"V1"});
}

// The note names what the widget's own desktop entry installs.
TEST(WidgetsPageTest, TheNoteSaysHowTheWidgetsDesktopEntryStartsIt)
{
    // The path comes from a macro that holds a string literal. Reading the real entry makes the
    // test fail if its name or program changes and the note does not.
    QFile entry(QStringLiteral(ORVALIN_WIDGET_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString name;
    QString program;
    // Both prefixes are five bytes long, which is what mid(5) cuts off. A translated line such as
    // "Name[de]=" does not match. If a key appears more than once, the last one counts.
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith("Name="))
            name = QString::fromUtf8(line.mid(5));
        if (line.startsWith("Exec="))
            program = QString::fromUtf8(line.mid(5)).section(u' ', 0, 0);
    }
    const QString note = WidgetsPage::startingNote();
    EXPECT_TRUE(note.contains(name)) << note.toStdString() << " / " << name.toStdString();
    EXPECT_TRUE(note.contains(program)) << note.toStdString() << " / " << program.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("Edit Widgets")));

    // The checks above cover the text alone; this one makes sure that the page really shows it.
    OnboardingModel model(false, Step::widgets);
    OnboardingView view(model);
    EXPECT_TRUE(texts(pageOf<WidgetsPage>(view)).contains(note));
}

TEST(LockPageTest, TheOwnerChecksNameIsUsedInBothPlaces)
{
    struct Case {
        std::optional<QString> name;
        QString shown;
        bool enabled;
    };
    // The first two cases read the same on the page and differ only in the switch: without a name
    // the text falls back to "your password" and the switch is disabled, while a name with those
    // very words leaves it usable.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("your password"), false},
        {QStringLiteral("your password"), QStringLiteral("your password"), true},
        {QStringLiteral("your fingerprint"), QStringLiteral("your fingerprint"), true},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, Step::lock);
        model.setBiometryName(c.name);
        OnboardingView view(model);
        const auto& page = pageOf<LockPage>(view);
        EXPECT_EQ(page.switchLabel().text(), QStringLiteral("Require ") + c.shown);
        EXPECT_TRUE(texts(page).contains(LockPage::lede(c.shown)));
        // Checks the lede on its own, because the line above would also pass if lede() left the
        // name out and the page showed the same text.
        EXPECT_TRUE(LockPage::lede(c.shown).contains(QStringLiteral("asks for ") + c.shown + QStringLiteral(" before")));
        EXPECT_EQ(page.lockSwitch().isEnabled(), c.enabled);
    }
}

TEST(LockPageTest, TheWishCountsOnlyOnceTheOwnerPassed)
{
    OnboardingModel model(false, Step::lock);
    // Holds each pending question instead of answering it, so the test can look at the state
    // between the click and the answer.
    std::vector<std::function<void(bool)>> asked;
    model.onTryLock = [&asked](std::function<void(bool)> done) { asked.push_back(std::move(done)); };
    OnboardingView view(model);

    pageOf<LockPage>(view).lockSwitch().click();
    ASSERT_EQ(asked.size(), 1u);
    // A click alone changes neither the wish nor the switch; both wait for the answer.
    EXPECT_FALSE(model.lockWanted());
    EXPECT_FALSE(pageOf<LockPage>(view).lockSwitch().isChecked());
    // A refusal leaves everything off, and the next click has to ask again instead of remembering
    // the result.
    asked.back()(false);
    EXPECT_FALSE(model.lockWanted());
    EXPECT_FALSE(pageOf<LockPage>(view).lockSwitch().isChecked());

    pageOf<LockPage>(view).lockSwitch().click();
    ASSERT_EQ(asked.size(), 2u);
    asked.back()(true);
    EXPECT_TRUE(model.lockWanted());
    EXPECT_TRUE(pageOf<LockPage>(view).lockSwitch().isChecked());

    pageOf<LockPage>(view).lockSwitch().click();
    // Turning the wish off needs no check: the number of questions stays at two and the wish drops
    // at once.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(model.lockWanted());
}

TEST(HeardPageTest, TheAnswersComeInOrderWithTheStoresOwnWhenSandboxed)
{
    // The order is part of the check, as the lists are compared whole.
    const QStringList plain{QStringLiteral("Google or another search engine"),
                            QStringLiteral("A friend or coworker"),
                            QStringLiteral("YouTube"),
                            QStringLiteral("Reddit, X or another social site"),
                            QStringLiteral("An AI chat like ChatGPT or Claude"),
                            QStringLiteral("Product Hunt or an app directory"),
                            QStringLiteral("Somewhere else")};
    for (const bool sandboxed : {false, true}) {
        OnboardingModel model(false, Step::heard);
        model.setAsksHowHeard(true);
        model.setIsSandboxed(sandboxed);
        OnboardingView view(model);
        QStringList shown;
        for (const QAbstractButton* answer : pageOf<HeardPage>(view).answers())
            shown << answer->text();
        QStringList expected = plain;
        if (sandboxed)
            expected.insert(1, HowHeard::choices(HowHeard::Store::appStore).at(1).title);
        EXPECT_EQ(shown, expected);
    }
}

TEST(HeardPageTest, PickingAnAnswerMovesTheOneHighlight)
{
    OnboardingModel model(false, Step::heard);
    model.setAsksHowHeard(true);
    OnboardingView view(model);
    // Nothing is picked yet, so the walkthrough cannot be continued from this page.
    EXPECT_FALSE(view.mainButton().isEnabled());
    // Returns the indices of all checked answers and not just the first, so a highlight left
    // behind on an earlier pick would show up.
    const auto checkedIndices = [&view] {
        std::vector<size_t> checked;
        const auto& answers = pageOf<HeardPage>(view).answers();
        for (size_t i = 0; i < answers.size(); ++i)
            if (answers[i]->isChecked())
                checked.push_back(i);
        return checked;
    };
    EXPECT_TRUE(checkedIndices().empty());
    pageOf<HeardPage>(view).answers().at(2)->click();
    // The model keeps a short id and not the text on the button: the third answer, YouTube, is
    // stored as "youtube".
    EXPECT_EQ(model.heard(), QStringLiteral("youtube"));
    EXPECT_EQ(checkedIndices(), std::vector<size_t>{2});
    EXPECT_TRUE(view.mainButton().isEnabled());
    // A second pick replaces the first in the model and moves the highlight from index 2 to index
    // 0.
    pageOf<HeardPage>(view).answers().at(0)->click();
    EXPECT_EQ(model.heard(), QStringLiteral("search"));
    EXPECT_EQ(checkedIndices(), std::vector<size_t>{0});
}

} // namespace
