#pragma once

#include <QPushButton>

// The walkthrough's main button: white semibold text on an orange capsule as
// wide as it is given. Pressed it dims a little; disabled it is drawn faint.
class BigCapsuleButton final : public QPushButton {
    Q_OBJECT
public:
    static constexpr double pressedOpacity = 0.8;
    static constexpr double disabledOpacity = 0.45;
    static constexpr int verticalPadding = 12;

    explicit BigCapsuleButton(QWidget* parent = nullptr);

    // The opacity the whole button is drawn at.
    double opacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
