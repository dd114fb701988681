/*
 * Builds a column with a section for each service that has windows, then a line on where the
 * numbers came from once they are old. addService() sorts a service's windows and, by the look's
 * style, adds a flower row, bars or both. The widgets are built once from the usage, look and time
 * given, so new numbers need a new view. Pace, captions and the origin line are all worked out
 * from that one time.
 */
#include "OrvalinGlance/Usage/SharedUsageView.h"

#include "OrvalinGlance/Style/FittedLabel.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Usage/CompactUsageBar.h"
#include "OrvalinGlance/Usage/UsageBarCard.h"
#include "OrvalinGlance/Usage/UsageBloomView.h"
#include "OrvalinGlance/Usage/UsageDateText.h"
#include "OrvalinGlance/Usage/UsageText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>


SharedUsageView::SharedUsageView(const SharedUsage& usage, const UsageLook& look, const QDateTime& now,
                                 bool compact, QWidget* parent)
    : QWidget(parent), m_look(look), m_now(now), m_compact(compact)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(compact ? 6 : 10);
    column->setContentsMargins(0, 0, 0, 0);
    addService(*column, AIService::claude, usage.claude);
    addService(*column, AIService::chatgpt, usage.chatgpt);
    if (const auto line = origin(usage, now)) {
        auto* text = GlanceStyle::label(*line, compact ? 11 : 12.5, QFont::Normal, this,
                                        GlanceStyle::primary(*this, 0.75));
        text->setObjectName(QStringLiteral("origin"));
        text->setWordWrap(true);
        column->addWidget(text);
    }
    // Takes up spare height, so the sections stay together at the top.
    column->addStretch();
}

// Sorts a copy and keeps windows of one span in the order given: week A, session B, week C becomes
// session B, week A, week C.
std::vector<UsageWindow> SharedUsageView::sortedWindows(const std::vector<UsageWindow>& windows)
{
    std::vector<UsageWindow> sorted = windows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const UsageWindow& a, const UsageWindow& b) {
        return a.span == UsageWindow::Span::session && b.span == UsageWindow::Span::week;
    });
    return sorted;
}

void SharedUsageView::addService(QBoxLayout& column, AIService service, const std::vector<UsageWindow>& windows)
{
    // Leaves before the title is added, so a service without windows shows no bare heading.
    if (windows.empty())
        return;
    const std::vector<UsageWindow> sorted = sortedWindows(windows);
    // The flower row carries the service's name itself, so only bars need a separate title.
    if (m_look.style == UsageStyle::bars) {
        column.addWidget(GlanceStyle::label(title(service), m_compact ? 13 : 15, QFont::DemiBold, this));
    } else {
        column.addWidget(flowerRow(service, sorted));
    }
    // Flowers alone end here; a look with both goes on to put the bars under the flower row.
    if (m_look.style == UsageStyle::flowers)
        return;
    for (const UsageWindow& window : sorted) {
        if (m_compact) {
            auto* bar = new CompactUsageBar(window, m_now, this);
            // Both kinds of bar start out counting down, so the look's direction has to be set on
            // each one.
            bar->setCountsDown(m_look.countsDown);
            column.addWidget(bar);
        } else {
            auto* card = new UsageBarCard(window, UsageBarCard::caption(window, m_now), false, m_now, this);
            card->setCountsDown(m_look.countsDown);
            column.addWidget(card);
        }
    }
}

// Each window becomes a stack of flower, title and amount, and the stacks have equal stretch. The
// compact form puts the service's name above them, the other to their left. windowsRow has no
// parent until it joins the row's layout near the end, so the widgets are given row as their
// parent from the start.
QWidget* SharedUsageView::flowerRow(AIService service, const std::vector<UsageWindow>& windows)
{
    const UsageFlower flower = m_look.flower(service);
    const int flowerSize = m_compact ? 26 : 34;
    const double textSize = m_compact ? 11 : 13;
    const double spacing = m_compact ? 8 : 14;

    auto* row = new QWidget(this);
    auto* windowsRow = new QHBoxLayout;
    windowsRow->setSpacing(int(spacing));
    for (const UsageWindow& window : windows) {
        auto* stack = new QVBoxLayout;
        stack->setSpacing(m_compact ? 2 : 4);
        auto* bloom = new UsageBloomView(flower.bloom(), window.percentUsed, UsageBloomView::Dot::none,
                                         m_look.countsDown, row);
        bloom->setFixedSize(flowerSize, flowerSize);
        stack->addWidget(bloom, 0, Qt::AlignHCenter);
        stack->addWidget(new FittedLabel(UsageText::title(window.span), GlanceStyle::font(textSize), GlanceStyle::primary(*this),
                                         Qt::AlignHCenter, row));
        const QColor amountColour = window.isOverPace(m_now) ? UsageBarCard::red() : GlanceStyle::primary(*this);
        auto* amountLabel = new FittedLabel(amount(window, m_look.countsDown), GlanceStyle::font(textSize, QFont::DemiBold),
                                            amountColour, Qt::AlignHCenter, row);
        amountLabel->setObjectName(QStringLiteral("amount"));
        stack->addWidget(amountLabel);
        windowsRow->addLayout(stack, 1);
    }

    const QString name = title(service);
    if (m_compact) {
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(GlanceStyle::label(name, 13, QFont::DemiBold, row));
        column->addLayout(windowsRow);
    } else {
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        line->setSpacing(14);
        QLabel* nameLabel = GlanceStyle::label(name, 17, QFont::DemiBold, row);
        // A fixed width makes the flowers of both services start at the same place, whatever the
        // length of the name.
        nameLabel->setFixedWidth(84);
        line->addWidget(nameLabel, 0, Qt::AlignVCenter);
        line->addLayout(windowsRow, 1);
    }
    return row;
}

std::optional<QString> SharedUsageView::origin(const SharedUsage& usage, const QDateTime& now)
{
    // A reading exactly at the limit still counts as fresh. So does one dated after now, as
    // secsTo() is then negative, and one with an invalid date, for which Qt gives 0.
    if (usage.updatedAt.secsTo(now) <= SharedUsage::oldAfterSeconds)
        return std::nullopt;
    const QString when = UsageDateText::relative(usage.updatedAt, now);
    if (usage.computer == SharedUsage::Computer::mac)
        return QCoreApplication::translate("SharedUsageView", "From your Mac, %1",
                                           "AI usage on the phone, where and when the numbers were read")
            .arg(when);
    return QCoreApplication::translate("SharedUsageView", "From your computer, %1",
                                       "AI usage on the phone, where and when the numbers were read")
        .arg(when);
}

QString SharedUsageView::amount(const UsageWindow& window, bool down)
{
    // The direction is applied before rounding, so it is the value shown that gets rounded.
    const QString number = QString::number(UsageText::rounded(UsageText::shownValue(window, down)));
    if (down)
        //: %1 is a whole number from 0 to 100
        return QCoreApplication::translate("SharedUsageView", "%1% left",
                                           "AI usage under a flower, what is left of a limit")
            .arg(number);
    //: %1 is a whole number from 0 to 100
    return QCoreApplication::translate("SharedUsageView", "%1% used", "AI usage under a flower, what is used of a limit")
        .arg(number);
}

SharedUsage SharedUsageView::sample(const QDateTime& readAt)
{
    using Span = UsageWindow::Span;
    // The resets are 3 hours and 4 days ahead in the first list, 2 hours and 5 days in the second.
    // They count from the real clock and not from readAt, so a sample with an old reading time
    // still has windows yet to reset.
    const QDateTime clock = QDateTime::currentDateTimeUtc();
    auto after = [&](qint64 seconds) { return std::optional(clock.addSecs(seconds)); };
    return SharedUsage(QUuid(QStringLiteral("5A1E0000-0000-4000-8000-000000000001")), SharedUsage::Computer::mac,
                       {UsageWindow(Span::session, 62, after(10800)), UsageWindow(Span::week, 30, after(345600))},
                       {UsageWindow(Span::session, 45, after(7200)), UsageWindow(Span::week, 12, after(432000))},
                       readAt);
}
