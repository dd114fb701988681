#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QAbstractButton>
#include <QWidget>

#include <vector>

class AnimatedFlowerView;
class OnboardingModel;

// The make-it-yours page: a large preview of the flower, a tile per flower
// kind and a swatch per colour. Every pick goes to the model and on to the
// window controller at once. The page works on the shown look, so the plain
// default is offered as the showcase look it is drawn as. It follows the
// model's bloom itself, so that the preview can move from one look to the next.
class MakeItYoursPage final : public QWidget {
    Q_OBJECT
public:
    explicit MakeItYoursPage(OnboardingModel& model, QWidget* parent = nullptr);

    static constexpr double previewSeconds = 0.25;

    AnimatedFlowerView& preview() const { return *m_preview; }
    const std::vector<QAbstractButton*>& kindTiles() const { return m_tiles; }
    const std::vector<QAbstractButton*>& swatches() const { return m_swatches; }

    // The colours offered: every tint but graphite, in their order.
    static std::vector<FlowerTint> offeredTints();
    // The bloom a pick of a kind or a colour makes from the look shown.
    static Bloom picking(const Bloom& shown, FlowerKind kind);
    static Bloom picking(const Bloom& shown, FlowerTint tint);

private:
    QWidget* kindGrid(const Bloom& shown);
    QWidget* colourRow(const Bloom& shown);
    void pick(const Bloom& bloom);
    void follow();

    OnboardingModel& m_model;
    Bloom m_shown;
    AnimatedFlowerView* m_preview = nullptr;
    std::vector<QAbstractButton*> m_tiles;
    std::vector<QAbstractButton*> m_swatches;
};
