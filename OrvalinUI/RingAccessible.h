#pragma once

#include <QAccessibleWidget>
#include <QWidget>

// The ring's vanels and its centre button are drawn, not stock buttons; to
// assistive technology each is a button with its name and hint, and its
// press action does what a click does.
class RingAccessible : public QAccessibleWidget {
public:
    explicit RingAccessible(QWidget* widget);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // Makes the ring's widgets known to the accessibility framework; once per process.
    static void install();
};
