#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

class QPainter;

// The app's icon drawn from the user's flower: the flower on a light rounded
// plate with a soft shadow, centred in a square.
class DockIconView final : public QWidget {
    Q_OBJECT
public:
    DockIconView(const Bloom& bloom, double side, QWidget* parent = nullptr);

    // Fractions of the icon's side and of the plate's side.
    static constexpr double plate = 0.8046875;
    static constexpr double flower = 0.86;

    struct Geometry {
        QRectF plate;
        double cornerRadius = 0;
        QRectF flower;
        double shadowRadius = 0;
        double shadowOffsetY = 0;
    };
    static Geometry geometry(double side);

    static void paint(QPainter& painter, const Bloom& bloom, double side);
    // The icon at one pixel per point, on a transparent square.
    static QImage render(const Bloom& bloom, int side);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bloom m_bloom;
    double m_side;
};
