/*
 * Shows one plan window as a card: title and percentage, a PaceBar and an optional caption on a
 * rounded panel. The constructor picks the bar's colour once with barTint(), while setCountsDown()
 * refreshes the percentage, its colour and the bar's direction together. The caption is passed in
 * ready made; caption() builds one from a window and a time.
 */
#include "OrvalinGlance/Usage/UsageBarCard.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Usage/PaceBar.h"
#include "OrvalinGlance/Usage/UsageDateText.h"
#include "OrvalinGlance/Usage/UsageText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

UsageBarCard::UsageBarCard(const UsageWindow& window, const QString& line, bool dimmed, const QDateTime& now,
                           QWidget* parent)
    : QWidget(parent), m_window(window), m_dimmed(dimmed), m_now(now)
{
    auto* column = new QVBoxLayout(this);
    column->setSpacing(7);
    column->setContentsMargins(10, 10, 10, 10);

    auto* heading = new QHBoxLayout;
    // The title and the percentage differ in text size, so both are aligned on one baseline.
    heading->addWidget(GlanceStyle::label(UsageText::title(window.span), GlanceStyle::menuTextSize(),
                                          QFont::Medium, this),
                       0, Qt::AlignBaseline);
    heading->addSpacing(8);
    heading->addStretch();
    m_percent = GlanceStyle::label(QString(), 20, QFont::DemiBold, this);
    heading->addWidget(m_percent, 0, Qt::AlignBaseline);
    column->addLayout(heading);

    m_bar = new PaceBar(window, barTint(window, dimmed, now), true, now, this);
    m_bar->setBarHeight(8);
    column->addWidget(m_bar);

    if (!line.isEmpty()) {
        auto* caption = GlanceStyle::label(line, GlanceStyle::menuTextSize(), QFont::Normal, this);
        GlanceStyle::setTextColour(*caption, GlanceStyle::primary(*this, 0.7));
        caption->setWordWrap(true);
        column->addWidget(caption);
    }
    // Runs last because it writes to both m_percent, empty until now, and m_bar.
    setCountsDown(true);
}

QColor UsageBarCard::green()
{
    return QColor::fromRgbF(0.2f, 0.66f, 0.33f);
}

QColor UsageBarCard::red()
{
    return QColor::fromRgbF(0.86f, 0.18f, 0.14f);
}

QColor UsageBarCard::barTint(const UsageWindow& window, bool dimmed, const QDateTime& now)
{
    // Dimming is checked before pace, so a dimmed card has a grey bar even when the window is over
    // pace. percentIsRed() keeps the same order for the text.
    if (dimmed)
        return GlanceStyle::grey();
    return window.isOverPace(now) ? red() : green();
}

bool UsageBarCard::percentIsRed() const
{
    return !m_dimmed && m_window.isOverPace(m_now);
}

QString UsageBarCard::percentText() const
{
    return m_percent->text();
}

void UsageBarCard::setCountsDown(bool countsDown)
{
    m_countsDown = countsDown;
    m_percent->setText(UsageText::percent(m_window, countsDown));
    GlanceStyle::setTextColour(*m_percent, percentIsRed() ? red() : GlanceStyle::primary(*this));
    m_bar->setCountsDown(countsDown);
}

QString UsageBarCard::caption(const UsageWindow& window, const QDateTime& now)
{
    // Without a reset time there is no caption, not even for a window over pace. The constructor
    // adds no label for an empty line, so the card ends at the bar.
    if (!window.resetsAt)
        return QString();
    const QString time = UsageDateText::resetTime(*window.resetsAt, window.span);
    if (window.isOverPace(now))
        //: %1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one
        return QCoreApplication::translate("UsageBarCard", "Resets %1, ahead of pace",
                                           "AI usage bar, used faster than even use")
            .arg(time);
    //: %1 is when the limit resets: a time of day (15:45) for the five-hour limit, or a weekday and a time (Monday 15:45) for the weekly one
    return QCoreApplication::translate("UsageBarCard", "Resets %1", "AI usage bar, when the limit resets").arg(time);
}

// The panel is painted before the child widgets, so the text and bar lie on it. The layout's
// margins of 10 keep them clear of the corners, which have a radius of 9.
void UsageBarCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 9, 9);
    painter.fillPath(background, GlanceStyle::primary(*this, 0.05));
}
