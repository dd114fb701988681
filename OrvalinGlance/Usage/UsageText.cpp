/*
 * Turns a window's percentage into the figure shown: 37.5 used reads "38%" counting up and, from
 * 62.5 left, "63%" counting down.
 */
#include "OrvalinGlance/Usage/UsageText.h"

#include <QCoreApplication>

#include <cmath>

QString UsageText::title(UsageWindow::Span span)
{
    return span == UsageWindow::Span::session ? QCoreApplication::translate("UsageText", "5 hours")
                                              : QCoreApplication::translate("UsageText", "This week");
}

double UsageText::shownValue(const UsageWindow& window, bool countsDown)
{
    return countsDown ? 100 - window.percentUsed : window.percentUsed;
}

long UsageText::rounded(double percent)
{
    // NaN and infinity show as 0, because lround gives no meaningful result for them.
    return std::isfinite(percent) ? std::lround(percent) : 0;
}

QString UsageText::percent(const UsageWindow& window, bool countsDown)
{
    return QString::number(rounded(shownValue(window, countsDown))) + u'%';
}
