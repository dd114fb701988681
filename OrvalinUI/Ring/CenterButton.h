#pragma once

#include "OrvalinUI/Ring/CenterButtonView.h"

#include <QPainterPath>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class FlowerView;
class QVariantAnimation;

// The centre button with the one gesture that tells a click from a drag of
// the flower: a press that never strays more than `dragThreshold` from where
// it was first seen is a tap, reported at release; one that does is a drag,
// reported as began once, then moved at every change, then ended. Points are
// the pointer's position on the desktop as the window system reports it, so
// that moving the panel under the pointer does not move the measure.
class CenterButton : public QWidget {
    Q_OBJECT
public:
    static constexpr double defaultDragThreshold = 10;

    CenterButton(std::function<void()> onTap, std::function<void(QPointF)> onDragBegan,
                 std::function<void(QPointF)> onDragMoved, std::function<void()> onDragEnded,
                 QWidget* parent = nullptr);
    ~CenterButton() override;

    const CenterButtonView& look() const { return m_look; }
    // Swapping between the flower and a group's icon crossfades the faces
    // over `duration` seconds; 0 swaps at once.
    void setLook(const CenterButtonView& look, double duration = 0);
    // Centres the button on a point of its parent.
    void centreOn(const QPointF& point);
    QPointF centre() const;

    double dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(double threshold) { m_dragThreshold = threshold; }

    // The gesture's two handlers: each change of a press (the press itself
    // included) and its end.
    void pressChanged(const QPointF& screenPoint);
    void pressEnded();
    const std::optional<QPointF>& dragStart() const { return m_dragStart; }
    bool didDrag() const { return m_didDrag; }
    // A press through assistive technology: a tap.
    Q_INVOKABLE void press();

    // Where a press lands on the button, in its own coordinates.
    QPainterPath hitShape() const;
    // What it draws, in its own coordinates: both faces while they swap.
    QPainterPath drawnShape() const;
    bool isSwappingFaces() const;

    QSize sizeHint() const override;

signals:
    // Its look changed or a swap of faces ended.
    void drawnShapeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static double margin();

    std::function<void()> m_onTap;
    std::function<void(QPointF)> m_onDragBegan;
    std::function<void(QPointF)> m_onDragMoved;
    std::function<void()> m_onDragEnded;
    std::optional<QPointF> m_dragStart;
    bool m_didDrag = false;
    double m_dragThreshold = defaultDragThreshold;

    CenterButtonView m_look;
    std::optional<CenterButtonView> m_leaving;
    double m_swap = 1;
    std::unique_ptr<FlowerView> m_flower;
    QVariantAnimation* m_animation;
};
