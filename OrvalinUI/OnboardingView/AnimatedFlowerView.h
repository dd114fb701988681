#pragma once

#include "OrvalinGlance/Flower/FlowerView.h"

#include <QImage>

class QVariantAnimation;

// A flower that can move to a new look instead of switching: the look drawn
// when the move starts fades into the new one along the ease-in-out curve.
// A move that starts while another runs sets out from the blend shown then.
class AnimatedFlowerView final : public FlowerView {
    Q_OBJECT
public:
    explicit AnimatedFlowerView(const Bloom& bloom, QWidget* parent = nullptr);

    // Moves to `bloom` over `seconds`; with no duration it switches at once.
    void animateTo(const Bloom& bloom, double seconds);
    bool isAnimating() const;
    // The running move, for whoever drives or watches its time.
    QVariantAnimation& animation() const { return *m_animation; }
    // How much of the new look is drawn: 0 only the old one, 1 only the new.
    double progress() const { return m_progress; }

    // The two pictures mixed pixel by pixel, `progress` of the way from one to
    // the other; where both are opaque the mix stays opaque.
    static QImage crossfade(const QImage& from, const QImage& to, double progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage lookPicture() const;
    QImage shownPicture() const;
    void settle();

    QVariantAnimation* m_animation;
    QImage m_from;
    double m_progress = 1;
};
