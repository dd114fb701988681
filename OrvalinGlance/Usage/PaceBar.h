#pragma once

#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <QColor>
#include <QDateTime>
#include <QRectF>
#include <QWidget>

#include <optional>

// A thin bar of one plan window's usage, with a marker where even use would
// stand by now. Counting down it shows what is left, and the marker what
// should be left.
class PaceBar : public QWidget {
    Q_OBJECT
public:
    struct Geometry {
        double fillWidth = 0;
        // The pace marker, standing 2 points above and below the bar.
        std::optional<QRectF> marker;
    };

    PaceBar(const UsageWindow& window, const QColor& tint, bool showPace, const QDateTime& now,
            QWidget* parent = nullptr);

    // The bar's own height; the widget is 4 points taller for the marker.
    void setBarHeight(double height);
    void setCountsDown(bool countsDown);
    bool countsDown() const { return m_countsDown; }
    void setWindow(const UsageWindow& window, const QColor& tint);

    // The fill never runs past the track nor below nothing, whatever a service reports.
    static Geometry geometry(const QSizeF& size, const UsageWindow& window, bool countsDown, bool showPace,
                             const QDateTime& now);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_countsDown = true;
    UsageWindow m_window;
    QColor m_tint;
    bool m_showPace;
    QDateTime m_now;
};
