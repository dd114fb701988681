#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

// A rounded surface the walkthrough's boxes, cards and answers sit on: a
// fill, an optional outline drawn inside the shape and an optional soft
// shadow below it. A radius of `capsule` rounds the short sides fully.
class OnboardingCard : public QWidget {
    Q_OBJECT
public:
    static constexpr double capsule = -1;

    struct Look {
        QColor fill = Qt::white;
        QColor outline = Qt::transparent;
        double outlineWidth = 0;
        double radius = 10;
        bool shadow = false;
    };

    explicit OnboardingCard(const Look& look, QWidget* parent = nullptr);

    // Room around the shape for its shadow, kept as the card's content
    // margins: a card with a shadow is that much larger than its shape.
    static QMargins shadowRoom();
    QRectF shapeRect() const;

    const Look& look() const { return m_look; }
    void setLook(const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};
