#pragma once

#include <QColor>
#include <QPushButton>

// A flat button on a capsule: filled with its colour and white text, or an
// outline in its colour with text of the same colour.
class CapsuleButton : public QPushButton {
    Q_OBJECT
public:
    enum class Look { filled, outlined };

    static constexpr double horizontalPadding = 16;
    static constexpr double verticalPadding = 6;
    static constexpr double textPointSize = 13;

    CapsuleButton(const QString& text, Look look, const QColor& colour, QWidget* parent = nullptr);

    Look look() const { return m_look; }
    QColor colour() const { return m_colour; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    Look m_look;
    QColor m_colour;
};
