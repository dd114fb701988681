/*
 * Shows a ring model in a widget of fixed size and lets a drag reorder its vanels. The view's
 * callbacks lead to dragBegan, dragMoved and dragEnded, which keep the whole state of the drag in
 * the model: the vanel, the point and the slot beneath it. Only the drop reads the slot, and it
 * reports a new order without changing the placed records itself.
 */
#include "OrvalinUI/Ring/RingPreview.h"

#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"

#include <algorithm>
#include <cmath>

// The view is built on `*m_model`, as the parameter is empty once moved; m_model must therefore
// stay declared before m_view.
RingPreview::RingPreview(std::unique_ptr<RingModel> model, std::function<void(std::vector<QUuid>)> onArrange,
                         QWidget* parent)
    : QWidget(parent)
    , m_model(std::move(model))
    , m_onArrange(std::move(onArrange))
    , m_view(new RadialMenuView(*m_model, this))
{
    RadialMenuView::Callbacks callbacks;
    callbacks.onVanelDragBegan = [this](const Vanel& vanel) { dragBegan(vanel.id); };
    callbacks.onVanelDragMoved = [this](QPointF point) { dragMoved(point); };
    callbacks.onVanelDragEnded = [this] { dragEnded(); };
    m_view->setCallbacks(std::move(callbacks));
    m_view->move(0, 0);
    const QSizeF size = m_model->panelSize();
    // Rounded up, so that a fractional panel is not cut: 460.2 becomes 461.
    setFixedSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

// Left to QWidget's destructor, the child view would go only after m_model had.
RingPreview::~RingPreview()
{
    // The view reads the model until it goes.
    delete m_view;
}

void RingPreview::dragBegan(const QUuid& vanelID)
{
    const auto& placed = m_model->placed();
    const auto record = std::find_if(placed.begin(), placed.end(),
                                     [&vanelID](const RingModel::Placed& p) { return p.id == vanelID; });
    if (record == placed.end())
        return;
    m_model->setDraggingVanelID(record->id);
    m_model->setDragPoint(record->point);
}

void RingPreview::dragMoved(const QPointF& point)
{
    m_model->setDragPoint(point);
    m_model->setHighlightedSlot(m_model->slot(point));
}

void RingPreview::dragEnded()
{
    const std::optional<QUuid> dragged = m_model->draggingVanelID();
    const std::optional<int> target = m_model->highlightedSlot();
    if (dragged && target) {
        std::vector<QUuid> ids;
        for (const RingModel::Placed& record : m_model->placed())
            ids.push_back(record.id);
        const auto from = std::find(ids.begin(), ids.end(), *dragged);
        // The target is the vanel's final index: with A B C D, A dropped on slot 2 leaves B C D
        // after the erase and gives B C A D. The last slot is then the end of the shortened list,
        // still a valid place to insert.
        if (from != ids.end() && *target >= 0 && *target < int(ids.size()) && *target != int(from - ids.begin())) {
            ids.erase(from);
            ids.insert(ids.begin() + *target, *dragged);
            if (m_onArrange)
                m_onArrange(ids);
        }
    }
    m_model->setDraggingVanelID(std::nullopt);
    m_model->setHighlightedSlot(std::nullopt);
}

QSize RingPreview::sizeHint() const
{
    return size();
}
