#pragma once

#include <QAccessibleObject>

class RingVanelItem;

// A vanel of the open ring to assistive technology: a button named after the
// vanel, a child of the radial menu view, whose press action does what a
// click does.
class RingVanelAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit RingVanelAccessible(RingVanelItem* item);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QWindow* window() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    RingVanelItem* item() const;
    QWidget* surface() const;
};
