#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// How much of an AI plan's window is taken, drawn as the user's own flower:
// each vanel is an equal share of the limit. Counting down, the vanels shrink
// away clockwise from the top as their shares are used; counting up, they
// grow. A faint full flower shows the whole; an optional dot at the lower
// right reports trouble at the service.
class UsageBloomView : public QWidget {
    Q_OBJECT
public:
    // The service's status, as the dot shows it.
    enum class Dot { none, minor, major, maintenance };

    UsageBloomView(const Bloom& bloom, double percentUsed, Dot dot, bool countsDown,
                   QWidget* parent = nullptr);

    void setBloom(const Bloom& bloom);
    void setPercentUsed(double percentUsed);
    void setDot(Dot dot);
    void setCountsDown(bool countsDown);
    Bloom bloom() const { return m_bloom; }
    double percentUsed() const { return m_percentUsed; }
    Dot dot() const { return m_dot; }
    bool countsDown() const { return m_countsDown; }

    // The dot's colour; none for `none`.
    static std::optional<QColor> color(Dot dot);

    // Per vanel, the share of its length drawn: what is left counting down,
    // what is used counting up.
    static std::vector<double> vanelLengths(double percentUsed, int vanelCount, bool countsDown);
    static double centreOpacity(double percentUsed, bool countsDown);

    // Draws into the square of the rectangle's smaller side at its top-left corner.
    void paint(QPainter& painter, const QRectF& rect) const;
    // The view drawn alone into a square picture of `points` at `scale`
    // pixels a point; a null image when none can be made.
    QImage image(int points, int scale) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintDot(QPainter& painter, const QRectF& square) const;

    Bloom m_bloom;
    double m_percentUsed;
    Dot m_dot;
    bool m_countsDown;
};
