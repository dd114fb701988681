/*
 * Hooks the ring into Qt's accessibility framework: a factory picks an interface by class name,
 * and the centre button's press action is passed on to its widget by method name.
 */
#include "OrvalinUI/Ring/RingAccessible.h"

#include "OrvalinUI/Ring/RadialMenuAccessible.h"
#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingVanelAccessible.h"
#include "OrvalinUI/Ring/RingVanelItem.h"

#include <QMetaObject>

namespace {
QAccessibleInterface* ringFactory(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (className == u"RingVanelItem")
        return new RingVanelAccessible(static_cast<RingVanelItem*>(object));
    if (className == u"RadialMenuView")
        return new RadialMenuAccessible(static_cast<RadialMenuView*>(object));
    if (className == u"CenterButton" && object->isWidgetType())
        return new RingAccessible(static_cast<QWidget*>(object));
    // Null lets Qt go on to its other factories and then to the base class's name.
    return nullptr;
}
} // namespace

RingAccessible::RingAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{
}

QStringList RingAccessible::actionNames() const
{
    return {pressAction()};
}

void RingAccessible::doAction(const QString& actionName)
{
    // The call goes by name through the meta-object, so press has to stay a slot or an invokable
    // method.
    if (actionName == pressAction())
        QMetaObject::invokeMethod(widget(), "press");
}

void RingAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(ringFactory);
        return true;
    }();
    (void)installed;
}
