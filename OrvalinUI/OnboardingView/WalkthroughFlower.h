#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinUI/Ring/RingModel.h"

#include <QImage>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RingPreview;

// An open ring of vanels as a picture in a square, shrunk to fit and never
// enlarged, its names drawn larger to stay readable. With a tap handler, a
// click within 80 % of a vanel's length of its centre names that vanel.
class WalkthroughFlower final : public QWidget {
    Q_OBJECT
public:
    struct Look {
        Bloom bloom;
        VanelLabels labels = VanelLabels::iconAndText;
        RingStyle style;
    };

    WalkthroughFlower(const std::vector<Vanel>& vanels, const Look& look, double height,
                      std::function<void(const QUuid&)> onTap = {}, QWidget* parent = nullptr);
    ~WalkthroughFlower() override;

    const RingModel& ring() const;
    const RingPreview& preview() const { return *m_preview; }
    // The factor the ring is drawn at: at most 1.
    double scale() const;
    // A point of the ring's panel in this view's coordinates.
    QPointF toView(const QPointF& panelPoint) const;
    // The vanel whose tap target holds the point, if any.
    std::optional<QUuid> vanelAt(const QPointF& point) const;

    static double scaleFor(const QSizeF& panel, double height);
    // How tall, in pixels above the baseline, names should come out in the
    // shrunk picture, and the text scales tried to get there.
    static constexpr double readableNameHeight = 8;
    static constexpr double textScaleStep = 0.25;
    static constexpr double largestTextScale = 4;
    // How tall above the baseline the smallest name is drawn, at the ring's
    // own size; 0 when a name is cut short.
    static double drawnNameHeight(const RingPreview& preview);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static std::unique_ptr<RingPreview> readablePreview(const std::vector<Vanel>& vanels, const Look& look,
                                                        double height);
    QImage picture() const;

    // Not a child: it is drawn into the picture, never shown.
    std::unique_ptr<RingPreview> m_preview;
    double m_height;
    std::function<void(const QUuid&)> m_onTap;
    mutable QImage m_picture;
};
