#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <optional>

class FlowerView;
class QPainter;

// The flower's centre button as drawn: the user's flower, or the open group's
// icon, with a dot while text was selected in the front app and dimmed while
// the flower is blocked. It only draws; the gesture belongs to CenterButton.
struct CenterButtonView {
    Bloom bloom;
    double diameter = 46;
    bool isOpen = false;
    bool hasSelection = false;
    bool isBlocked = false;
    // The symbol name of the open group's icon; absent when no group is open.
    std::optional<QString> groupIcon;
    // Off where the window is cut to what it draws: a shadow over nothing
    // shows black.
    bool castsShadow = true;

    static constexpr double dotDiameter = 7;
    static constexpr double blockedOpacity = 0.35;

    // The flower is dimmed while blocked; a group's icon never is.
    double flowerOpacity() const { return isBlocked ? blockedOpacity : 1.0; }
    double groupIconSize() const { return diameter * 0.4; }
    // The dot marks a selection only while the ring is closed.
    bool showsDot() const { return hasSelection && !isOpen; }
    // From the button's centre to the dot's, towards the upper right.
    QPointF dotOffset() const { return {0.33 * diameter, -0.33 * diameter}; }
    // Where a press counts as one on the button.
    QPainterPath hitShape(const QPointF& centre) const;
    // What the face and the dot cover, without the faint shadow.
    QPainterPath drawnShape(const QPointF& centre) const;
    // A face comes in from this scale: 0.8 for the flower, 0.6 for an icon.
    double faceEntryScale() const { return groupIcon ? 0.6 : 0.8; }

    // The face at `appearance` (0 gone, 1 fully in), centred on `centre`, with
    // its shadow; `flower` draws the flower, `foreground` colours an icon.
    void paintFace(QPainter& painter, const QPointF& centre, double appearance, const FlowerView& flower,
                   const QColor& foreground) const;
    void paintDot(QPainter& painter, const QPointF& centre) const;

    bool operator==(const CenterButtonView&) const = default;
};
