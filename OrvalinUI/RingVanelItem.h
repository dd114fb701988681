#pragma once

#include "OrvalinUI/VanelView.h"

#include <QPainterPath>
#include <QPointF>
#include <QUuid>
#include <QWidget>

#include <functional>

class QSequentialAnimationGroup;
class QVariantAnimation;

// One vanel of the open ring as the radial menu view shows it: drawn as a
// VanelView, coming in faded and scaled from 0.2, leaving the same way, and
// moving with the flower's spring when its place changes. It takes no mouse
// events itself: the radial menu view hit-tests through its outline. To
// assistive technology it is a button named after the vanel.
class RingVanelItem : public QWidget {
    Q_OBJECT
public:
    static constexpr double entryScale = 0.2;

    RingVanelItem(const QUuid& id, QWidget* parent);
    ~RingVanelItem() override;

    const QUuid& id() const { return m_id; }
    const VanelView::Look& look() const { return m_look; }
    QPointF centre() const { return m_centre; }
    int ring() const { return m_ring; }
    void setRing(int ring) { m_ring = ring; }

    // Shows the look at a place at once.
    void place(const VanelView::Look& look, const QPointF& centre);
    // Moves to a look and place with the spring (response in seconds) after
    // a delay; with no duration, at once.
    void moveTo(const VanelView::Look& look, const QPointF& centre, double response, double delay);
    // Comes in from nothing.
    void appear(double response, double delay);
    // Fades out and shrinks, then deletes itself; with no duration, at once.
    void leave(double response, double delay);
    bool isLeaving() const { return m_leaving; }
    // 0 gone, 1 fully in.
    double appearance() const { return m_appearance; }
    bool isAnimating() const;
    // The wait and the spring's response (seconds) of the last motion started.
    double startDelay() const { return m_delay; }
    double response() const { return m_response; }

    // The vanel's outline where it stands now, in the parent's coordinates.
    QPainterPath outline() const;

    // What a press through assistive technology does.
    void setOnPress(std::function<void()> onPress) { m_onPress = std::move(onPress); }
    Q_INVOKABLE void press();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void start(double response, double delay);
    void showProgress(double progress);
    void fitGeometry();

    QUuid m_id;
    int m_ring = 0;
    VanelView::Look m_look;
    QPointF m_centre;
    double m_appearance = 1;

    // The animation runs from these to the targets.
    QPointF m_fromCentre;
    double m_fromLength = 0;
    double m_fromAppearance = 1;
    QPointF m_toCentre;
    double m_toLength = 0;
    double m_toAppearance = 1;
    bool m_leaving = false;
    double m_delay = 0;
    double m_response = 0;

    QSequentialAnimationGroup* m_animation;
    QVariantAnimation* m_motion;
    std::function<void()> m_onPress;
};
