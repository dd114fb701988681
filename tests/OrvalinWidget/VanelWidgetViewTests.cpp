/*
 * Builds widget views from entries made by hand and searches their child widgets to see what was
 * put on show. An entry with a list gives a list view with a button for each row shown; an entry
 * with a flash gives the banner alone. A click leaves the view through the callback passed to its
 * constructor, carrying the vanel's id. The click and rendering tests need the view laid out
 * first, while the others look only at which children exist.
 */
#include "OrvalinGlance/VanelList/VanelCopiedBanner.h"
#include "OrvalinGlance/VanelList/VanelListView.h"
#include "OrvalinWidget/VanelRowButton.h"
#include "OrvalinWidget/VanelWidgetView.h"
#include "tests/OrvalinGlance/ShownView.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The list below picks from these with i % 5, so that number must follow the length of this array.
const char* const starterIcons[] = {"magnifyingglass", "pencil.line", "lightbulb", "text.alignleft", "sparkles"};

// Names count from 1, so a list of three holds Prompt 1 to Prompt 3. The ids are new on each call,
// so two lists share no vanel.
std::vector<Vanel> vanels(int count)
{
    std::vector<Vanel> list;
    for (int i = 0; i < count; ++i) {
        Vanel vanel;
        vanel.id = QUuid::createUuid();
        vanel.name = QStringLiteral("Prompt %1").arg(i + 1);
        vanel.iconSystemName = QString::fromLatin1(starterIcons[i % 5]);
        vanel.templateText = QStringLiteral("Rewrite this for a busy reader:\n{{selection}}");
        list.push_back(vanel);
    }
    return list;
}

// Starts without a flash; tests that want the banner set it on the returned entry.
WidgetEntry listing(std::vector<Vanel> list)
{
    return WidgetEntry{QDateTime::currentDateTimeUtc(), VanelListState::vanels(std::move(list)), std::nullopt};
}

// The order is the one findChildren gives, which the tests take as the order of the rows. The
// buttons belong to the view, so the pointers end with it.
std::vector<const VanelRowButton*> buttonsOf(const VanelWidgetView& view)
{
    const auto found = view.findChildren<const VanelRowButton*>();
    return {found.begin(), found.end()};
}

QStringList shownNames(const VanelWidgetView& view)
{
    QStringList names;
    for (const VanelRowButton* button : buttonsOf(view))
        names << button->row().vanel().name;
    return names;
}

TEST(MacVanelWidgetViewTest, EachSizeShowsItsShareOfTheListInItsColumnsAndLook)
{
    struct Case {
        WidgetFamily::Kind family;
        int shown;
        qint64 columns;
        VanelListRow::Look look;
    };
    const Case cases[] = {
        {WidgetFamily::systemSmall, 6, 1, VanelListRow::Look::plain},
        {WidgetFamily::systemMedium, 6, 2, VanelListRow::Look::tile},
        {WidgetFamily::systemLarge, 10, 1, VanelListRow::Look::detailed},
    };
    // Twelve is more than the ten the large size shows, so each size has to cut the list.
    const std::vector<Vanel> twelve = vanels(12);
    QStringList allNames;
    for (const Vanel& vanel : twelve)
        allNames << vanel.name;
    for (const Case& c : cases) {
        const VanelWidgetView view(c.family, listing(twelve), {});
        // For a small widget, mid(0, 6) is Prompt 1 to Prompt 6: the list is cut at its end and
        // keeps its order.
        EXPECT_EQ(shownNames(view), allNames.mid(0, c.shown)) << c.family;
        const auto* list = view.findChild<const VanelListView*>();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->columns(), c.columns);
        for (const VanelRowButton* button : buttonsOf(view))
            EXPECT_EQ(button->row().look(), c.look) << c.family;
        EXPECT_FALSE(view.findChild<const VanelCopiedBanner*>());
    }
}

TEST(MacVanelWidgetViewTest, ABannerIsShownAloneInEverySize)
{
    for (const WidgetFamily::Kind family : WidgetFamily::supported()) {
        // The entry keeps its three vanels, so the missing rows below show that the flash takes
        // precedence, not that there was nothing to list.
        WidgetEntry entry = listing(vanels(3));
        entry.flash = QStringLiteral("Copied Prompt 2.");
        const VanelWidgetView view(family, entry, {});
        const auto* banner = view.findChild<const VanelCopiedBanner*>();
        ASSERT_TRUE(banner) << family;
        EXPECT_EQ(banner->message(), QStringLiteral("Copied Prompt 2."));
        EXPECT_TRUE(buttonsOf(view).empty()) << family;
        EXPECT_FALSE(view.findChild<const VanelListView*>()) << family;
    }
}

TEST(MacVanelWidgetViewTest, AnEmptyListShowsTheListsMessage)
{
    const VanelWidgetView view(WidgetFamily::systemMedium, listing({}), {});
    // Found by its object name, which therefore has to stay the same in the view.
    const auto* message = view.findChild<const QLabel*>(QStringLiteral("message"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("Open Orvalin once and your prompts appear here."));
}

TEST(MacVanelWidgetViewTest, AClickOnARowAsksToCopyThatVanelByItsUpperCaseId)
{
    std::vector<Vanel> list = vanels(4);
    // A fixed id with letters in it, written in lower case: with digits alone, a missing change to
    // upper case would go unnoticed.
    list[2].id = QUuid(QStringLiteral("0f9e1d2c-abcd-4ef0-8a1b-00000000beef"));
    list[2].name = QStringLiteral("Stored name");
    // Declared before the view, whose callback refers to it, and so destroyed after it.
    QStringList asked;
    VanelWidgetView view(WidgetFamily::systemMedium, listing(list), [&](const QString& id) { asked << id; });
    // Gives the rows their real sizes, without which the centre clicked below would mean nothing.
    layOut(view, WidgetFamily::size(WidgetFamily::systemMedium));

    const auto buttons = buttonsOf(view);
    ASSERT_EQ(buttons.size(), 4u);
    const VanelRowButton* third = buttons[2];
    EXPECT_EQ(third->accessibleName(), QStringLiteral("Copy Stored name"));
    // buttonsOf returns const pointers, but a click needs a widget it may change. The view is not
    // const here, so the cast is allowed.
    QTest::mouseClick(const_cast<VanelRowButton*>(third), Qt::LeftButton, {}, third->rect().center());
    EXPECT_EQ(asked, QStringList{QStringLiteral("0F9E1D2C-ABCD-4EF0-8A1B-00000000BEEF")});
}

TEST(MacVanelWidgetViewTest, RendersEachSizeWithItsListAndWithTheBanner)
{
    for (const WidgetFamily::Kind family : WidgetFamily::supported()) {
        // The size is part of the picture's name, and the banner adds "-copied", so no picture
        // overwrites another.
        const QString name = QStringLiteral("widget-") + WidgetFamily::name(family);
        VanelWidgetView list(family, listing(vanels(12)), {});
        // Rendering comes before the rows are measured, because it gives the view its size.
        const QImage listImage = ViewRender::widget(list, WidgetFamily::size(family));
        EXPECT_FALSE(ViewRender::savePng(listImage, name).isEmpty());
        // A full list shares the height: its last row ends at the bottom padding.
        const auto buttons = buttonsOf(list);
        ASSERT_FALSE(buttons.empty());
        const QWidget* lastRow = buttons.back();
        // The button may sit several parents deep, so its corner is carried over to the widget's
        // own coordinates.
        const QRect last(lastRow->mapTo(&list, QPoint()), lastRow->size());
        // The last row must end in the lowest quarter, yet above the padding. For a picture 400
        // high, its bottom must be over 300 and at most 400 less the padding.
        EXPECT_GT(last.bottom(), listImage.height() * 3 / 4) << family;
        EXPECT_LE(last.bottom(), listImage.height() - VanelWidgetView::padding) << family;

        WidgetEntry flashed = listing(vanels(3));
        flashed.flash = QStringLiteral("Copied Prompt 2.");
        VanelWidgetView banner(family, flashed, {});
        EXPECT_FALSE(ViewRender::savePng(ViewRender::widget(banner, WidgetFamily::size(family)),
                                         name + QStringLiteral("-copied"))
                         .isEmpty());
    }
}

} // namespace
