/*
 * Checks how a usage record from another computer becomes flowers, bars and texts. The tests build
 * records with a chosen age, pair them with a look, and either call the static text helpers or
 * build a SharedUsageView and count its child widgets. The current time is always passed in, so
 * ages and pace can be set exactly. The last test draws each style in both forms and saves the
 * pictures.
 */
#include "OrvalinGlance/Style/FittedLabel.h"
#include "OrvalinGlance/Usage/CompactUsageBar.h"
#include "OrvalinGlance/Usage/SharedUsageView.h"
#include "OrvalinGlance/Usage/UsageBarCard.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Span = UsageWindow::Span;
// Fixed and in UTC, so the results do not depend on the clock or time zone of the machine.
const QDateTime viewNow = QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);

// The default age of 60 seconds is too young for an origin line, so tests that want one pass a
// larger age. A negative age puts the record after viewNow.
SharedUsage record(std::vector<UsageWindow> claude, std::vector<UsageWindow> chatgpt,
                   SharedUsage::Computer computer = SharedUsage::Computer::mac, qint64 ageSeconds = 60)
{
    return SharedUsage(QUuid::createUuid(), computer, std::move(claude), std::move(chatgpt),
                       viewNow.addSecs(-ageSeconds));
}

UsageLook lookOf(UsageStyle style, bool countsDown = true)
{
    UsageLook look;
    look.style = style;
    look.countsDown = countsDown;
    return look;
}

QStringList labelTexts(const QWidget& view)
{
    QStringList texts;
    for (const QLabel* label : view.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST(SharedUsageViewTest, OriginLineOnlyAfterHalfAnHour)
{
    // The default locale is shared by the whole process. It is set here so that the wording is
    // fixed, and put back at the end for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    using Computer = SharedUsage::Computer;
    struct Case {
        Computer computer;
        qint64 age;
        std::optional<QString> line;
    };
    // The age must be above 1800 seconds: 1800 gives no line and 1801 gives one. Times are rounded
    // down, so 7300 seconds, a little over 2 hours, reads "2 hours ago". A record from the future
    // has no line, and only a Mac is called by name.
    const Case cases[] = {
        {Computer::mac, 1800, std::nullopt},
        {Computer::mac, -600, std::nullopt},
        {Computer::mac, 1801, "From your Mac, 30 minutes ago"},
        {Computer::windows, 7300, "From your computer, 2 hours ago"},
        {Computer::linux_, 7300, "From your computer, 2 hours ago"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SharedUsageView::origin(record({}, {}, c.computer, c.age), viewNow), c.line) << c.age;
    QLocale::setDefault(QLocale::system());
}

TEST(SharedUsageViewTest, AmountUnderAFlower)
{
    // What is left is worked out before rounding: 100 - 62.4 = 37.6, shown as 38%. Used is 62.4,
    // shown as 62%, and a half goes up, from 62.5 to 63%.
    EXPECT_EQ(SharedUsageView::amount(UsageWindow(Span::session, 62.4), true), QStringLiteral("38% left"));
    EXPECT_EQ(SharedUsageView::amount(UsageWindow(Span::session, 62.4), false), QStringLiteral("62% used"));
    EXPECT_EQ(SharedUsageView::amount(UsageWindow(Span::week, 62.5), false), QStringLiteral("63% used"));
}

TEST(SharedUsageViewTest, SessionWindowsComeFirst)
{
    // The percentages act as tags to follow each window. Sessions 2 and 4 move ahead of weeks 1
    // and 3, and each pair keeps its given order.
    const std::vector<UsageWindow> windows{UsageWindow(Span::week, 1), UsageWindow(Span::session, 2),
                                           UsageWindow(Span::week, 3), UsageWindow(Span::session, 4)};
    std::vector<double> order;
    for (const UsageWindow& w : SharedUsageView::sortedWindows(windows))
        order.push_back(w.percentUsed);
    EXPECT_EQ(order, (std::vector<double>{2, 4, 1, 3}));
}

TEST(SharedUsageViewTest, StyleDecidesFlowersBarsOrBoth)
{
    // The first service lists its week before its session, so the order checked on the cards below
    // can only come from sorting.
    const SharedUsage usage = record({UsageWindow(Span::week, 30), UsageWindow(Span::session, 62)},
                                     {UsageWindow(Span::session, 45)});
    struct Case {
        UsageStyle style;
        bool compact;
        int blooms, cards, compactBars;
    };
    // The record has three windows over both services, so each form that is shown appears three
    // times. Compact swaps the cards for compact bars and leaves the flowers as they are.
    const Case cases[] = {
        {UsageStyle::flowers, false, 3, 0, 0}, {UsageStyle::bars, false, 0, 3, 0},
        {UsageStyle::both, false, 3, 3, 0},    {UsageStyle::both, true, 3, 0, 3},
        {UsageStyle::bars, true, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.style)) + (c.compact ? " compact" : ""));
        const SharedUsageView view(usage, lookOf(c.style), viewNow, c.compact);
        EXPECT_EQ(view.findChildren<UsageBloomView*>().size(), c.blooms);
        const auto cards = view.findChildren<UsageBarCard*>();
        EXPECT_EQ(cards.size(), c.cards);
        EXPECT_EQ(view.findChildren<CompactUsageBar*>().size(), c.compactBars);
        // Bars carry a caption only in the regular form; names appear once per service.
        if (!cards.isEmpty()) {
            EXPECT_EQ(cards[0]->window().span, Span::session);
            EXPECT_EQ(cards[1]->window().span, Span::week);
        }
        const QStringList texts = labelTexts(view);
        // This service has two windows but its name must appear once, also when both flowers and
        // bars are drawn.
        EXPECT_EQ(texts.count(QStringLiteral("Claude")), 1);
        EXPECT_EQ(texts.count(QStringLiteral("ChatGPT")), 1);
    }
}

TEST(SharedUsageViewTest, EmptyServicesShowNothing)
{
    // At 4000 seconds the record is past the half hour, so the origin line shows even though one
    // service is empty.
    const SharedUsageView onlyChatGPT(record({}, {UsageWindow(Span::week, 5)}, SharedUsage::Computer::mac, 4000),
                                      lookOf(UsageStyle::both), viewNow, false);
    const QStringList texts = labelTexts(onlyChatGPT);
    EXPECT_FALSE(texts.contains(QStringLiteral("Claude")));
    EXPECT_TRUE(texts.contains(QStringLiteral("ChatGPT")));
    EXPECT_NE(onlyChatGPT.findChild<QLabel*>("origin"), nullptr);

    // Both services are empty and the age is the default 60 seconds, so neither a name nor an
    // origin line is left to show.
    const SharedUsageView nothing(record({}, {}), lookOf(UsageStyle::both), viewNow, false);
    EXPECT_TRUE(labelTexts(nothing).isEmpty());
}

TEST(SharedUsageViewTest, AmountsAndBarsFollowTheLook)
{
    // With 90% used at half time, this window is ahead of its pace and its amount turns red. The
    // other window, at 62.4%, is given no such time and must not be red.
    UsageWindow overPace(Span::session, 90, viewNow.addSecs(9000)); // half the session gone
    const SharedUsage usage = record({UsageWindow(Span::session, 62.4), overPace}, {});
    // The direction changes the numbers, 90% used against 10% left, but not the colours: the same
    // window is red both ways.
    for (const bool down : {true, false}) {
        const SharedUsageView view(usage, lookOf(UsageStyle::both, down), viewNow, true);
        QStringList amounts;
        std::vector<QColor> colours;
        for (const FittedLabel* label : view.findChildren<FittedLabel*>("amount")) {
            amounts << label->text();
            colours.push_back(label->colour());
        }
        EXPECT_EQ(amounts, down ? QStringList({"38% left", "10% left"}) : QStringList({"62% used", "90% used"}));
        ASSERT_EQ(colours.size(), 2u);
        EXPECT_NE(colours[0], UsageBarCard::red());
        EXPECT_EQ(colours[1], UsageBarCard::red());
        // Compact bars show the same rounded number as the amounts, without the word after it.
        QStringList percents;
        for (const CompactUsageBar* bar : view.findChildren<CompactUsageBar*>())
            percents << bar->percentText();
        EXPECT_EQ(percents, down ? QStringList({"38%", "10%"}) : QStringList({"62%", "90%"}));
        for (const UsageBloomView* bloom : view.findChildren<UsageBloomView*>())
            EXPECT_EQ(bloom->countsDown(), down);
    }
}

TEST(SharedUsageViewTest, RenderEveryStyle)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const SharedUsage usage = SharedUsageView::sample(viewNow.addSecs(-7300));
    // The sample and the view both start from this moment, so the record is 7300 seconds old in
    // the pictures on whatever day they are made.
    const QDateTime shownAt = QDateTime::currentDateTimeUtc();
    for (const UsageStyle style : {UsageStyle::flowers, UsageStyle::bars, UsageStyle::both}) {
        for (const bool compact : {false, true}) {
            SharedUsageView view(SharedUsageView::sample(shownAt.addSecs(-7300)), lookOf(style), shownAt, compact);
            const int width = compact ? 200 : 340;
            // heightForWidth() gives -1 when the height does not depend on the width. The size
            // hint's height is used then, so the picture never gets a negative height.
            const QImage image = ViewRender::widget(view, QSize(width, view.heightForWidth(width) > 0
                                                                           ? view.heightForWidth(width)
                                                                           : view.sizeHint().height()));
            // Guards against an empty picture; how the view looks is left to people.
            EXPECT_GT(ViewRender::coveredPixels(image), 500);
            ViewRender::savePng(image, QStringLiteral("shared-usage-%1%2")
                                           .arg(rawValue(style), compact ? "-compact" : ""));
        }
    }
    EXPECT_EQ(usage.computer, SharedUsage::Computer::mac);
    EXPECT_EQ(usage.claude.size(), 2u);
    // Reached only after the loop, since the views above are drawn under the English locale.
    QLocale::setDefault(QLocale::system());
}

} // namespace
