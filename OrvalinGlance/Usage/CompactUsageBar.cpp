/*
 * Stacks a title and percentage above a PaceBar. The constructor checks the window's pace once
 * against the given time and colours both the figure and the bar by the result. setCountsDown()
 * later changes what the two show, always together, but not their colours.
 */
#include "OrvalinGlance/Usage/CompactUsageBar.h"

#include "OrvalinGlance/Style/FittedLabel.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Usage/PaceBar.h"
#include "OrvalinGlance/Usage/UsageBarCard.h"
#include "OrvalinGlance/Usage/UsageText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CompactUsageBar::CompactUsageBar(const UsageWindow& window, const QDateTime& now, QWidget* parent)
    : QWidget(parent), m_window(window)
{
    const bool overPace = window.isOverPace(now);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(3);
    column->setContentsMargins(0, 0, 0, 0);

    auto* heading = new QHBoxLayout;
    heading->addWidget(new FittedLabel(UsageText::title(window.span), GlanceStyle::font(12), GlanceStyle::primary(*this),
                                       Qt::AlignLeft, this),
                       1);
    heading->addSpacing(4);
    // Created empty: the setCountsDown() call at the end fills it in, and needs both m_percent and
    // m_bar to exist by then.
    m_percent = GlanceStyle::label(QString(), 15, QFont::DemiBold, this,
                                   overPace ? UsageBarCard::red() : GlanceStyle::primary(*this));
    heading->addWidget(m_percent);
    column->addLayout(heading);

    m_bar = new PaceBar(window, overPace ? UsageBarCard::red() : UsageBarCard::green(), true, now, this);
    m_bar->setBarHeight(6);
    column->addWidget(m_bar);
    setCountsDown(true);
}

void CompactUsageBar::setCountsDown(bool countsDown)
{
    m_countsDown = countsDown;
    m_percent->setText(UsageText::percent(m_window, countsDown));
    m_bar->setCountsDown(countsDown);
}

QString CompactUsageBar::percentText() const
{
    return m_percent->text();
}
