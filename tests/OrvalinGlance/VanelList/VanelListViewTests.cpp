/*
 * Checks the list of vanels, its rows and the banner shown after a copy. A state, a limit and a
 * column count decide whether the list shows a message or rows. The rows come from a function
 * passed in, which in the layout tests builds plain labels named after their vanel. Those tests
 * size a view with layOut before they compare geometry. Row tests cover the text shown, the
 * shrinking of long names and the direction of writing, and the last test saves pictures.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinGlance/Style/FittedLabel.h"
#include "OrvalinGlance/VanelList/VanelAccessoryRow.h"
#include "OrvalinGlance/VanelList/VanelCopiedBanner.h"
#include "OrvalinGlance/VanelList/VanelListRow.h"
#include "OrvalinGlance/VanelList/VanelListView.h"
#include "tests/OrvalinGlance/ShownView.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

const QString setUpMessage = QStringLiteral("Open Orvalin once to set this up.");
const QString emptyMessage = QStringLiteral("Open Orvalin once and your prompts appear here.");

Vanel vanelNamed(const QString& name, const QString& templateText = QStringLiteral("Do this\n{{selection}}"),
                 const QString& icon = QStringLiteral("sparkles"))
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.name = name;
    vanel.iconSystemName = icon;
    vanel.templateText = templateText;
    return vanel;
}

std::vector<Vanel> vanels(int count)
{
    std::vector<Vanel> list;
    for (int i = 0; i < count; ++i)
        list.push_back(vanelNamed(QStringLiteral("Vanel %1").arg(i)));
    return list;
}

// Rows that are easy to find again: each is named after its vanel.
QWidget* namedRow(const Vanel& vanel)
{
    // No parent is given; the view takes the row in, which is what lets findChild reach it from
    // there later.
    auto* row = new QLabel(vanel.name);
    row->setObjectName(vanel.name);
    return row;
}

std::vector<QRect> rowGeometries(const VanelListView& view)
{
    std::vector<QRect> result;
    for (const Vanel& vanel : view.shown()) {
        const auto* row = view.findChild<QWidget*>(vanel.name);
        // A missing row adds an empty rectangle, so the result keeps one entry per shown vanel and
        // the geometry checks fail at the right place.
        result.push_back(row ? row->geometry() : QRect());
    }
    return result;
}

TEST(VanelListViewTest, ShowsAMessageWhenThereIsNothingToList)
{
    struct Case {
        VanelListState state;
        qint64 limit;
        qint64 columns;
        std::optional<QString> message;
        std::size_t shown;
    };
    // Missing storage wins over the limit, so its message stays even at limit 0. With storage, an
    // empty list and a limit of 0 or less both give the other message. Otherwise the limit cuts
    // the list.
    const Case cases[] = {
        {VanelListState::storageMissing(), 6, 1, setUpMessage, 0},
        {VanelListState::storageMissing(), 0, 2, setUpMessage, 0},
        {VanelListState::vanels({}), 6, 1, emptyMessage, 0},
        {VanelListState::vanels(vanels(3)), 0, 1, emptyMessage, 0},
        {VanelListState::vanels(vanels(3)), -2, 2, emptyMessage, 0},
        {VanelListState::vanels(vanels(3)), 6, 2, std::nullopt, 3},
        {VanelListState::vanels(vanels(8)), 6, 1, std::nullopt, 6},
    };
    for (const Case& c : cases) {
        const VanelListView view(c.state, c.limit, c.columns, namedRow);
        EXPECT_EQ(view.message(), c.message) << c.limit;
        EXPECT_EQ(view.shown().size(), c.shown) << c.limit;
        const auto* label = view.findChild<QLabel*>(QStringLiteral("message"));
        EXPECT_EQ(label != nullptr, c.message.has_value()) << c.limit;
        if (label && c.message) {
            EXPECT_EQ(label->text(), *c.message);
        }
    }
}

TEST(VanelListViewTest, ShownKeepsTheOrderAndCutsAtTheLimit)
{
    const auto list = vanels(8);
    const VanelListView view(VanelListState::vanels(list), 6, 1, namedRow);
    const auto shown = view.shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), list.begin()));
}

TEST(VanelListViewTest, AFullColumnSharesTheHeightAndAShortOneGathersAtTheTop)
{
    VanelListView full(VanelListState::vanels(vanels(8)), 6, 1, namedRow);
    layOut(full, {300, 400});
    const auto rows = rowGeometries(full);
    ASSERT_EQ(rows.size(), 6u);
    for (const QRect& row : rows) {
        EXPECT_EQ(row.x(), 0);
        EXPECT_EQ(row.width(), 300);
        // Five gaps lie between six rows; what is left of the 400 is split evenly, with one pixel
        // allowed for rounding.
        EXPECT_NEAR(row.height(), (400 - 5 * VanelListView::spacing) / 6, 1);
    }
    // QRect::bottom is the last pixel inside, 399 when the rows fill the whole height, so 398
    // again allows one pixel.
    EXPECT_GE(rows.back().bottom(), 398);

    // Four rows under a limit of 6 leave the column short. They keep their preferred height
    // instead of stretching, and the space left over gathers below them.
    VanelListView shortList(VanelListState::vanels(vanels(4)), 6, 1, namedRow);
    layOut(shortList, {300, 400});
    const auto shortRows = rowGeometries(shortList);
    ASSERT_EQ(shortRows.size(), 4u);
    EXPECT_EQ(shortRows.front().top(), 0);
    for (std::size_t i = 0; i < shortRows.size(); ++i) {
        EXPECT_EQ(shortRows[i].height(), shortList.findChild<QWidget*>(shortList.shown()[i].name)->sizeHint().height());
        if (i > 0) {
            // QRect::bottom lies inside the row, hence the 1 before the gap.
            EXPECT_EQ(shortRows[i].top(), shortRows[i - 1].bottom() + 1 + VanelListView::spacing);
        }
    }
    EXPECT_LT(shortRows.back().bottom(), 200);
}

TEST(VanelListViewTest, ColumnsBelowOneGiveTheSingleColumn)
{
    for (const qint64 columns : {0, -3, 1}) {
        VanelListView view(VanelListState::vanels(vanels(3)), 6, columns, namedRow);
        EXPECT_EQ(view.columns(), 1);
        layOut(view, {240, 300});
        for (const QRect& row : rowGeometries(view)) {
            EXPECT_EQ(row.x(), 0) << columns;
            EXPECT_EQ(row.width(), 240) << columns;
        }
    }
}

TEST(VanelListViewTest, AGridsShortLastRowHasOneFillerSoItsCellsTakeTheirShare)
{
    struct Case {
        int count;
        qint64 columns;
        std::vector<std::size_t> rowSizes;
        int lastCellWidth;
    };
    const int width = 306;
    // A short last row gets one filler however many cells are missing. With 4 vanels in 3 columns
    // the last cell shares the width with that filler alone and is (306 - 6) / 2 = 150 wide, while
    // the cells of the full row above are (306 - 12) / 3 = 98. Six vanels in 3 columns need no
    // filler.
    const Case cases[] = {
        {5, 2, {2, 2, 1}, (width - 6) / 2},
        {4, 3, {3, 1}, (width - 6) / 2},
        {6, 3, {3, 3}, (width - 12) / 3},
    };
    for (const Case& c : cases) {
        VanelListView view(VanelListState::vanels(vanels(c.count)), 6, c.columns, namedRow);
        std::vector<std::size_t> sizes;
        for (const auto& row : VanelListView::gridRows(view.shown(), c.columns))
            sizes.push_back(row.size());
        EXPECT_EQ(sizes, c.rowSizes) << c.count;

        layOut(view, {width, 300});
        const auto cells = rowGeometries(view);
        EXPECT_NEAR(cells.back().width(), c.lastCellWidth, 1) << c.count;
        const bool shortRow = c.rowSizes.back() < static_cast<std::size_t>(c.columns);
        if (shortRow) {
            // The filler comes after the cells, so a lone cell stays at the start of its row.
            EXPECT_EQ(cells.back().x(), 0) << c.count;
        }
        EXPECT_EQ(view.findChildren<QWidget*>(QStringLiteral("filler")).size(), shortRow ? 1 : 0) << c.count;
        EXPECT_NEAR(cells.front().width(), (width - 6 * (c.columns - 1)) / c.columns, 1) << c.count;
        // Every row takes the same share of the height.
        EXPECT_NEAR(cells.front().height(), cells.back().height(), 1) << c.count;
    }
}

TEST(VanelListRowTest, FirstLineIsTheFirstNonEmptyLineAsWritten)
{
    // Only a line without characters is skipped: three spaces are returned untrimmed, and
    // placeholders stay in the text. If there is no such line the result is empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("\n\nHello\nWorld"), QStringLiteral("Hello")},
        {QString(), QString()},
        {QStringLiteral("\n\n\n"), QString()},
        {QStringLiteral("   \nSecond"), QStringLiteral("   ")},
        {QStringLiteral("Use {{selection}} here\n"), QStringLiteral("Use {{selection}} here")},
    };
    for (const auto& [templateText, first] : cases) {
        EXPECT_EQ(VanelListRow::firstLine(templateText), first) << templateText.toStdString();
        const VanelListRow row(vanelNamed(QStringLiteral("A"), templateText), VanelListRow::Look::detailed);
        EXPECT_EQ(row.firstLine(), first);
    }
}

TEST(VanelListRowTest, StartersShowTranslatedTextUntilTheUserEditsThem)
{
    // Puts brackets around translated text, so that it can be told from the stored text. It is
    // installed before the rows are made and stays for the whole test.
    const InstalledBracketTranslator translator;
    const Vanel starter = DefaultVanels::make(DefaultVanels::boardID).front();
    const VanelListRow untouched(starter, VanelListRow::Look::detailed);
    EXPECT_EQ(untouched.name(), BracketTranslator::bracketed(starter.name));
    EXPECT_TRUE(untouched.firstLine().startsWith(u'[')) << untouched.firstLine().toStdString();

    Vanel renamed = starter;
    // Changing the name alone also ends the translation of the template, so the first line must
    // then match the stored text.
    renamed.name = QStringLiteral("My own name");
    const VanelListRow edited(renamed, VanelListRow::Look::detailed);
    EXPECT_EQ(edited.name(), QStringLiteral("My own name"));
    EXPECT_EQ(edited.firstLine(), VanelListRow::firstLine(starter.templateText));

    const VanelAccessoryRow accessory(starter, true);
    EXPECT_EQ(accessory.name(), BracketTranslator::bracketed(starter.name));
    EXPECT_EQ(accessory.iconSystemName(), starter.iconSystemName);
}

TEST(VanelListRowTest, ANameShrinksToSeventyPercentBeforeItIsCut)
{
    VanelListRow row(vanelNamed(QStringLiteral("A name that is far too long for a narrow row")),
                     VanelListRow::Look::tile);
    const FittedLabel* name = row.nameLabel();
    ASSERT_TRUE(name);
    // With a width of 10000 nothing has to shrink, so this is the full size that the narrower rows
    // are measured against.
    const int full = QFontInfo(name->fittedFont(10000)).pixelSize();
    layOut(row, row.sizeHint() + QSize(2, 0));
    EXPECT_EQ(QFontInfo(name->fittedFont(name->width())).pixelSize(), full);
    EXPECT_EQ(name->x(), VanelListRow::tilePadding + VanelListRow::iconColumn + VanelListRow::lineSpacing);

    // At 85 % of the preferred width the name must give way, but not below the floor of 70 %.
    layOut(row, {row.sizeHint().width() * 85 / 100, row.sizeHint().height()});
    const int shrunk = QFontInfo(name->fittedFont(name->width())).pixelSize();
    EXPECT_LT(shrunk, full);
    EXPECT_GE(shrunk, full * 7 / 10);

    layOut(row, {80, row.sizeHint().height()});
    // In a row 80 wide the name does not fit even at the floor, so it stays at that size and is
    // cut. The division is in whole numbers: a full size of 13 gives 9.
    EXPECT_EQ(QFontInfo(name->fittedFont(name->width())).pixelSize(), full * 7 / 10);
}

// In Arabic and Hebrew a row starts at the right: the icon there, the name
// beside it, its Latin letters too, which would otherwise sit across the row.
TEST(VanelListRowTest, TheNameStartsBesideTheIconInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool rightToLeft = direction == Qt::RightToLeft;
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        VanelListRow row(vanelNamed(QStringLiteral("Summarise")), VanelListRow::Look::plain);
        row.setLayoutDirection(direction);
        const QSize size(260, row.sizeHint().height());
        // Rendering the row gives the label its place and size, which the lines below read, so
        // this has to come first.
        const QRect ink = ViewRender::coveredBounds(ViewRender::widget(row, size));
        const FittedLabel* name = row.nameLabel();
        ASSERT_TRUE(name);
        // The label is drawn alone to get the ink of the name without the icon, then moved by its
        // position into the row's coordinates.
        const QRect nameInk = ViewRender::coveredBounds(ViewRender::widget(*const_cast<FittedLabel*>(name), name->size()))
                                  .translated(name->pos());
        const int gap = VanelListRow::tilePadding + VanelListRow::iconColumn + VanelListRow::lineSpacing + 3;
        if (rightToLeft) {
            // The row's ink covers icon and name together, so ink beyond the name on this side has
            // to be the icon.
            EXPECT_GT(ink.right(), nameInk.right()) << "the icon is right of the name";
            EXPECT_GE(nameInk.right(), size.width() - gap) << "the name ends beside the icon";
        } else {
            EXPECT_LT(ink.left(), nameInk.left()) << "the icon is left of the name";
            EXPECT_LE(nameInk.left(), gap) << "the name starts beside the icon";
        }
    }
}

TEST(VanelCopiedBannerTest, ShowsItsMessageUnchanged)
{
    const InstalledBracketTranslator translator;
    // The banner takes finished text: with the translator installed, a second translation would
    // show as brackets. An empty message stays empty.
    for (const QString& message : {QStringLiteral("Copied Fix grammar."), QString()}) {
        const VanelCopiedBanner banner(message);
        EXPECT_EQ(banner.message(), message);
    }
}

TEST(VanelListViewRender, ThreeLooksAndTheBanner)
{
    std::vector<Vanel> list = DefaultVanels::make(DefaultVanels::boardID);
    // Adds the hard cases to the starters: a name too long for its row, a template that opens with
    // empty lines, and an unknown icon name.
    list.push_back(vanelNamed(QStringLiteral("A rather long vanel name that has to shrink and then be cut"),
                              QStringLiteral("\n\nFirst line of a long template that will not fit in the row at all"),
                              QStringLiteral("no.such.symbol")));
    struct Look {
        VanelListRow::Look look;
        qint64 limit;
        qint64 columns;
        QSize size;
        const char* name;
    };
    const Look looks[] = {
        {VanelListRow::Look::plain, 6, 1, {170, 170}, "vanel-list-plain"},
        {VanelListRow::Look::tile, 6, 2, {330, 160}, "vanel-list-tile"},
        {VanelListRow::Look::detailed, 10, 1, {330, 350}, "vanel-list-detailed"},
    };
    for (const Look& look : looks) {
        QWidget frame;
        // frame is the parent and deletes the view at the end of each pass. The array behind look
        // outlives both, so capturing it by reference holds.
        auto* view = new VanelListView(VanelListState::vanels(list), look.limit, look.columns,
                                       [&look](const Vanel& vanel) { return new VanelListRow(vanel, look.look); },
                                       &frame);
        frame.setAutoFillBackground(true);
        // frame has no layout, so the view is placed by hand with a margin of 14 on each side,
        // which takes 28 off both dimensions.
        view->setGeometry(QRect(QPoint(14, 14), look.size - QSize(28, 28)));
        layOut(frame, look.size);
        EXPECT_FALSE(ViewRender::savePng(frame.grab().toImage(), QString::fromUtf8(look.name)).isEmpty());
    }
    VanelCopiedBanner banner(QStringLiteral("Copied Fix grammar."));
    banner.setAutoFillBackground(true);
    layOut(banner, {170, 170});
    EXPECT_FALSE(ViewRender::savePng(banner.grab().toImage(), QStringLiteral("vanel-copied-banner")).isEmpty());
}

} // namespace
