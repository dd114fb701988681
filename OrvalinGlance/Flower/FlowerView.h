#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QPainterPath;

// The user's flower as a small illustration: shaded vanels with a soft
// highlight and a fine outline, a shaded centre and, when large enough, seed
// dots. Monochrome draws the flat silhouette in black instead. paint() serves
// the widget and anyone rendering the flower into an icon.
class FlowerView : public QWidget {
    Q_OBJECT
public:
    explicit FlowerView(const Bloom& bloom, bool monochrome = false,
                        std::optional<int> vanelCount = std::nullopt, QWidget* parent = nullptr);

    Bloom bloom() const { return m_bloom; }
    void setBloom(const Bloom& bloom);
    bool isMonochrome() const { return m_monochrome; }
    void setMonochrome(bool monochrome);
    std::optional<int> vanelCount() const { return m_vanelCount; }
    void setVanelCount(std::optional<int> count);

    // Draws the flower centred in the rectangle, sized by its smaller side.
    void paint(QPainter& painter, const QRectF& rect) const;

    // The colour of a ring's vanels at a shade; a rose's inner ring is 0.84 as bright.
    static QColor vanelColor(const Bloom& bloom, bool monochrome, int ring, double shade);

    // Seed dots only from this size up: below it they blur into the centre.
    static bool drawsSeedDots(double side);
    static double outlineWidth(double side);
    // Fills a vanel path the way every shaded flower does: a radial gradient
    // darker at the heart and lighter at the tips, a highlight from the upper
    // left, and a fine outline. `colourAt` gives the vanel colour at a shade.
    static void paintShadedVanels(QPainter& painter, const QPainterPath& vanels, const QRectF& frame,
                                  const std::function<QColor(double)>& colourAt);
    // The centre disc with its off-centre highlight.
    static void paintCentre(QPainter& painter, const Bloom& bloom, const QRectF& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bloom m_bloom;
    bool m_monochrome;
    std::optional<int> m_vanelCount;
};
