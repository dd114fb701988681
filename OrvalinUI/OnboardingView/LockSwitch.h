#pragma once

#include <QAbstractButton>

// A switch-style toggle: a capsule track, orange while on, with a round knob
// at the end it is turned to.
class LockSwitch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit LockSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
