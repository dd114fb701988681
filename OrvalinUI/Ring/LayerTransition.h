#pragma once

#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// How a layer of the flower (the peek card, a message pill) comes and goes: a
// picture of the layer drawn over its place, faded, scaled or moved, while
// the layer itself stays in place, unseen while it comes in and already gone
// while it goes out. It takes no presses and deletes itself at the end.
class LayerTransition final : public QWidget {
    Q_OBJECT
public:
    enum class Effect {
        fade,
        // Faded and grown from 0.3 of its size about its centre.
        fadeAndScale,
        // Faded and moved in from beyond the top edge of its parent.
        fadeFromTop,
    };

    // The layer's look at a share of the way in: 0 gone, 1 in place.
    struct Frame {
        double opacity = 1;
        double scale = 1;
        QPointF offset;

        bool operator==(const Frame&) const = default;
    };
    static constexpr double smallestScale = 0.3;
    static Frame frame(Effect effect, double shown, const QRectF& geometry);

    // Plays the layer in over `seconds`. Nothing plays without a duration.
    static LayerTransition* in(QWidget& layer, Effect effect, double seconds);
    // Plays the layer out over `seconds` from a picture taken now; the caller
    // removes the layer itself at once.
    static LayerTransition* out(QWidget& layer, Effect effect, double seconds);

    Effect effect() const { return m_effect; }
    double shown() const { return m_shown; }
    bool isComingIn() const { return m_comingIn; }
    // The layer it shows, while that still exists.
    QWidget* layer() const { return m_layer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LayerTransition(QWidget& layer, Effect effect, bool comingIn, double seconds);
    void finish();

    QPointer<QWidget> m_layer;
    QPointer<QGraphicsOpacityEffect> m_hidden;
    QPixmap m_picture;
    QRectF m_geometry;
    Effect m_effect;
    bool m_comingIn;
    double m_shown;
    QVariantAnimation* m_animation;
};
