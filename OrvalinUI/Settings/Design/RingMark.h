#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QRectF>
#include <QWidget>

class QPainter;

// The user's flower as a small mark, drawn in colour in the middle of a
// square of `diameter` points with empty space around it.
class RingMark final : public QWidget {
    Q_OBJECT
public:
    // Share of the square's side the flower takes.
    static constexpr double flowerShare = 0.7;
    static constexpr double spreadShare = 0.82;
    static constexpr double dimmedOpacity = 0.35;

    RingMark(double diameter, bool spread, bool dimmed, const Bloom& bloom, QWidget* parent = nullptr);

    double diameter() const { return m_diameter; }
    void setDiameter(double diameter);
    bool spread() const { return m_spread; }
    void setSpread(bool spread);
    bool dimmed() const { return m_dimmed; }
    void setDimmed(bool dimmed);
    const Bloom& bloom() const { return m_bloom; }
    void setBloom(const Bloom& bloom);

    QSize sizeHint() const override;

    // The flower's square, centred in the mark's square.
    static QRectF flowerSquare(const QRectF& square, bool spread);
    static void paint(QPainter& painter, const QRectF& square, bool spread, bool dimmed, const Bloom& bloom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_diameter;
    bool m_spread;
    bool m_dimmed;
    Bloom m_bloom;
};
