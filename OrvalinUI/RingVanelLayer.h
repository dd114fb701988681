#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class RingVanelItem;

// One surface that paints a stack of the ring's vanels, bottom up, each where
// its area meets what needs repainting. The ring holds hundreds of vanels:
// as one widget each, the window system's clipping of overlapping siblings
// alone would grow with the square of their number. It takes no mouse events.
class RingVanelLayer : public QWidget {
    Q_OBJECT
public:
    explicit RingVanelLayer(QWidget* parent);

    // Bottom up; each item is told that this layer paints it.
    void setItems(const std::vector<RingVanelItem*>& items);
    std::vector<RingVanelItem*> items() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPointer<RingVanelItem>> m_items;
};
