#pragma once

#include <QAccessibleWidget>

class QPointF;
class RadialMenuView;
class RingVanelItem;

// The radial menu view to assistive technology: its children are what it
// shows, the centre button, the card, the pills and each vanel of the ring,
// though the vanels are painted on one surface rather than being widgets.
class RadialMenuAccessible : public QAccessibleWidget {
public:
    explicit RadialMenuAccessible(RadialMenuView* view);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    RadialMenuView* view() const;
    QObjectList parts() const;
    // The uppermost vanel drawn at a point of the view, whatever layer takes presses there.
    RingVanelItem* topVanelAt(const QPointF& point) const;
};
