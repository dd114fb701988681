#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

// One ring of a flower's vanels, drawn centred in whatever rectangle it is
// given and sized by the rectangle's smaller side. Everything that draws a
// flower (the flower view, the usage flowers, the ring's vanel surfaces) draws
// its vanels through addVanel, so every surface shows the same outline.
//
// Paths fill by the winding rule, so overlapping vanels merge.
// Angles are radians from the positive x axis, growing clockwise on screen
// (y grows downwards), so -pi/2 points straight up.
class FlowerShape {
public:
    // Where one vanel points and how far it reaches, as a factor of the ring's reach.
    struct Axis {
        double angle = 0;
        double length = 1;
    };

    // `ring` 1 is the inner ring of a two-ring kind; `bold` draws wider, blunter
    // vanels, at most eight. A vanel count outside 3...12 is brought into it.
    FlowerShape(FlowerKind kind, int ring, bool punchCentre, std::optional<int> vanelCount, bool bold);

    FlowerKind kind() const { return m_kind; }
    int ring() const { return m_ring; }
    bool isBold() const { return m_bold; }

    int count() const;
    double step() const;
    double fill() const;
    double sharpness() const;
    // The fraction of its reach at which every vanel starts.
    double startFraction() const;
    // Half the rectangle's smaller side, 0.7 of it for each ring inward.
    double reach(const QRectF& rect) const;

    // The whole ring, with the centre circle when it is asked for and this is
    // the innermost ring drawn.
    QPainterPath path(const QRectF& rect) const;
    // The axes of the ring's vanels in the order path() draws them: vanel 0 half
    // a step clockwise from straight down.
    std::vector<Axis> ringAxes() const;

    // One vanel of the ring at a share of its length; vanel 0 points straight up.
    QPainterPath vanel(int index, double scale, const QRectF& rect) const;
    Axis vanelAxis(int index) const;

    // The axis from the kind's own vanel table, when it has one for this count.
    std::optional<Axis> placement(int index, int count) const;

    // Appends one closed vanel outline. `alone` draws a vanel by itself rather
    // than as part of a flower: no lean, and the round tips become pointed.
    void addVanel(QPainterPath& path, QPointF centre, double radius, double angle, double span,
                  bool alone) const;

private:
    void addEllipseVanel(QPainterPath& path, QPointF centre, double radius, double angle) const;
    void addRoundTipVanel(QPainterPath& path, QPointF centre, double radius, double angle,
                          double halfSpan) const;
    bool drawsCentreCircle() const;

    FlowerKind m_kind;
    int m_ring;
    bool m_punchCentre;
    std::optional<int> m_vanelCount;
    bool m_bold;
};
