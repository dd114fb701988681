#pragma once

#include "OrvalinAppKit/Flower/RingSurface.h"
#include "OrvalinUI/Ring/RingModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class RadialMenuView;

// The flower panel's content: the radial menu view drawn from its ring model.
// The panel controller writes the model through the ring surface; the view
// reports every press through the callbacks the controller's owner gives it.
class VanelHostingView final : public QWidget, public RingSurface {
public:
    explicit VanelHostingView(QWidget* parent = nullptr);
    ~VanelHostingView() override;

    RingModel& model() { return m_model; }
    const RingModel& model() const { return m_model; }
    RadialMenuView& menuView() const { return *m_menu; }

    void setLook(const Settings& settings) override;
    void setButtonDiameter(double diameter) override;
    void setVanelDiameter(double diameter) override;
    double buttonDiameter() const override;
    void setAnimationDuration(double seconds) override;
    double effectiveDuration() const override;

    void showButton(const QSizeF& panelSize, const QPointF& buttonPoint) override;
    void setBlocked(bool blocked) override;
    void showBlockedPill(const QString& message, const QSizeF& panelSize, const QPointF& buttonPoint,
                         double pillY) override;
    void hideBlockedPill() override;
    bool isBlockedPillShown() const override;

    void setBoardName(const std::optional<QString>& name) override;
    void setHasSelection(bool hasSelection) override;
    void placeRing(const FlowerPlacement::RingLayout& layout, std::vector<Vanel> vanels) override;
    // Places the vanels' names a few at a time while the event loop is idle,
    // so that windows stay responsive meanwhile, then opens each ring once
    // unseen (at the first preparation of this view only: see
    // RingRehearsal); showing a ring ends it.
    void prepareRings(const std::vector<FlowerPlacement::RingLayout>& layouts,
                      const std::vector<Vanel>& vanels) override;
    bool isPreparingRing() const { return !m_preparing.empty() || !m_unseen.empty(); }
    // Rings opened unseen so far.
    int rehearsals() const { return m_rehearsals; }
    // After the last unseen opening: the largest frame, in points, that the
    // prepared rings open in, for the window to be readied for it.
    std::function<void(const QSizeF& frame)> onRingRehearsed;
    void setOpen(bool open, double seconds) override;
    void showChangesNow() override;
    void setErrorMessage(const std::optional<QString>& message) override;
    void setExecutingVanel(const std::optional<QUuid>& id) override;
    void setPeekVanel(const std::optional<Vanel>& vanel) override;
    bool hasPeekVanel() const override;
    bool isDraggingVanel() const override;

    void setOpenGroup(const std::optional<Vanel>& group) override;
    void collapseInto(const std::optional<QUuid>& id, double seconds) override;
    std::vector<ShownVanel> shownVanels() const override;
    std::optional<int> slotAt(const QPointF& point) const override;
    bool isOnHub(const QPointF& point) const override;
    void setDraggingVanel(const std::optional<QUuid>& id) override;
    std::optional<QUuid> draggingVanelID() const override;
    void setDragPoint(const QPointF& point) override;
    void setHighlightedSlot(const std::optional<int>& slot) override;
    std::optional<int> highlightedSlot() const override;

    bool isOpen() const override;
    QPointF ringCenter() const override;
    double ringRadius() const override;
    double vanelDiameter() const override;

private:
    struct PreparedRing {
        FlowerPlacement::RingLayout layout;
        std::vector<RingModel::Placed> placed;
    };

    // Takes the vanels: a large ring's records are costly to copy at a summon.
    static std::vector<RingModel::Placed> placedOf(const FlowerPlacement::RingLayout& layout,
                                                   std::vector<Vanel> vanels);
    static void lay(RingModel& model, const FlowerPlacement::RingLayout& layout,
                    std::vector<RingModel::Placed> placed);

    void prepareSomeNames();
    void rehearseRing();

    RingModel m_model;
    // Rings whose names are still to place, the first under way.
    std::vector<PreparedRing> m_preparing;
    std::size_t m_prepared = 0;
    // The rings placed, still to open unseen. The first pays for the first
    // opening's memory and code, which the others then reuse; each leaves
    // the first opening in its layout a picture of a ring larger than the
    // vanels' kept images (RingVanelLayer).
    std::vector<PreparedRing> m_unseen;
    bool m_rehearsalDue = true;
    QSizeF m_largestFrame;
    int m_rehearsals = 0;
    RadialMenuView* m_menu;
};
