/*
 * Paints a track, a fill from the left and a thin pace marker. geometry() works out the fill and
 * marker in coordinates that start at the bar's own top left, and paintEvent() shifts them into
 * the widget, which is taller than the bar. The time stays as given to the constructor, so
 * setWindow() measures a new window's pace against that same time.
 */
#include "OrvalinGlance/Usage/PaceBar.h"

#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Usage/UsageText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double markerWidth = 1.5;
constexpr double markerOverhang = 2;

QPainterPath capsule(const QRectF& rect)
{
    const double radius = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

PaceBar::PaceBar(const UsageWindow& window, const QColor& tint, bool showPace, const QDateTime& now,
                 QWidget* parent)
    : QWidget(parent), m_window(window), m_tint(tint), m_showPace(showPace), m_now(now)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// A bar of 6 makes the widget 6 + 2 * 2 = 10 high, and paintEvent() takes the same 4 off again.
void PaceBar::setBarHeight(double height)
{
    setFixedHeight(int(std::lround(height + 2 * markerOverhang)));
}

void PaceBar::setCountsDown(bool countsDown)
{
    m_countsDown = countsDown;
    update();
}

void PaceBar::setWindow(const UsageWindow& window, const QColor& tint)
{
    m_window = window;
    m_tint = tint;
    update();
}

PaceBar::Geometry PaceBar::geometry(const QSizeF& size, const UsageWindow& window, bool countsDown,
                                    bool showPace, const QDateTime& now)
{
    const double w = size.width();
    const double h = size.height();
    Geometry result;
    const double shown = UsageText::shownValue(window, countsDown);
    // NaN would pass through clamp() unchanged, so it is caught first. The max() keeps the upper
    // bound from falling below the lower one, which clamp() does not allow.
    result.fillWidth = std::isnan(shown) ? 0 : std::clamp(w * shown / 100, 0.0, std::max(w, 0.0));
    const std::optional<double> pace = window.pace(now);
    if (showPace && pace) {
        // A pace of 40 counting down stands at 60. On a bar 200 wide that puts the marker's left
        // edge at 120 - 0.75 = 119.25, so the marker is centred on the spot.
        const double at = countsDown ? 100 - *pace : *pace;
        const double x = std::max(w * at / 100 - markerWidth / 2, 0.0);
        result.marker = QRectF(x, -markerOverhang, markerWidth, h + 2 * markerOverhang);
    }
    return result;
}

void PaceBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The marker stands above and below the bar: the bar is drawn inset by
    // that much, within the widget's height.
    const QRectF track(0, markerOverhang, width(), std::max(0.0, height() - 2 * markerOverhang));
    painter.fillPath(capsule(track), GlanceStyle::primary(*this, 0.12));
    const Geometry g = geometry(track.size(), m_window, m_countsDown, m_showPace, m_now);
    if (g.fillWidth > 0)
        painter.fillPath(capsule(QRectF(track.left(), track.top(), g.fillWidth, track.height())), m_tint);
    if (g.marker)
        painter.fillRect(g.marker->translated(track.topLeft()), GlanceStyle::primary(*this, 0.85));
}
