#pragma once

#include <QAccessibleWidget>
#include <QWidget>

// The ring's centre button is drawn, not a stock button; to assistive
// technology it is a button with its name and hint, and its press action
// does what a click does. Installing it also makes the ring's vanels and the
// view that shows them known (RingVanelAccessible, RadialMenuAccessible).
class RingAccessible : public QAccessibleWidget {
public:
    explicit RingAccessible(QWidget* widget);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes the ring's parts known to the accessibility framework; once per process.
    static void install();
};
