#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class RadialMenuView;
class RingModel;

// A still picture of the user's open ring, drawn by the radial menu view, in
// which a vanel can be dragged onto another vanel's place. A drop that
// changes the order reports every vanel id in the new order; the owner
// stores it and builds a new preview. Nothing else on it reacts.
class RingPreview : public QWidget {
    Q_OBJECT
public:
    RingPreview(std::unique_ptr<RingModel> model, std::function<void(std::vector<QUuid>)> onArrange,
                QWidget* parent = nullptr);
    ~RingPreview() override;

    RingModel& model() const { return *m_model; }
    RadialMenuView* menuView() const { return m_view; }

    // The drag, as the radial menu view reports it.
    void dragBegan(const QUuid& vanelID);
    void dragMoved(const QPointF& point);
    void dragEnded();

    QSize sizeHint() const override;

private:
    std::unique_ptr<RingModel> m_model;
    std::function<void(std::vector<QUuid>)> m_onArrange;
    RadialMenuView* m_view;
};
