#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinUI/Settings/Vanels/VanelRows.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class PreferencesModel;
class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;
class RingPreview;

// The Design page's live picture of the user's ring: the switched-on vanels
// of the default board around the button, in the chosen look, shrunk to fit
// a 400-point square and never enlarged, on a soft rounded backdrop that
// spans the page. A vanel dragged to another place reports the new order
// through the model's arrange action. It follows the model: a change of what
// the ring shows builds a new picture.
class DesignPreview final : public QWidget {
    Q_OBJECT
public:
    static constexpr double frameSide = 400;
    static constexpr double cornerRadius = 14;
    static constexpr double topOpacity = 0.03;
    static constexpr double bottomOpacity = 0.08;

    explicit DesignPreview(PreferencesModel& model, QWidget* parent = nullptr);
    ~DesignPreview() override;

    // The vanels of the ring's rows that the picture shows, in row order.
    static std::vector<Vanel> shownVanels(const std::vector<VanelRows::Listed>& rows, bool clipboardHistory);
    // The factor a ring of that panel size is drawn at.
    static double scaleFor(const QSizeF& panel);

    // The ring shown now.
    RingPreview& ring() const { return *m_ring; }
    double scale() const;
    QGraphicsView& view() const { return *m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Shown {
        std::vector<Vanel> vanels;
        Bloom bloom;
        VanelLabels labels = VanelLabels::iconAndText;
        RingStyle style;

        bool operator==(const Shown&) const = default;
    };

    Shown current() const;
    void follow();
    void rebuild();

    PreferencesModel& m_model;
    // The board an empty list's clipboard vanel is put on, the same each time.
    QUuid m_freshBoard = QUuid::createUuid();
    QGraphicsView* m_view;
    QGraphicsScene* m_scene;
    QGraphicsProxyWidget* m_proxy = nullptr;
    RingPreview* m_ring = nullptr;
    std::optional<Shown> m_shown;
    bool m_rebuildQueued = false;
};
