/*
 * Gives the ring's custom-drawn widgets a button interface: once install has run, ringFactory
 * wraps a matching widget, and doAction sends its press to that widget.
 */
#include "OrvalinUI/RingAccessible.h"

#include <QMetaObject>

namespace {
QAccessibleInterface* ringFactory(const QString& className, QObject* object)
{
    if ((className == u"RingVanelItem" || className == u"CenterButton") && object && object->isWidgetType())
        return new RingAccessible(static_cast<QWidget*>(object));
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
    // The call goes by name, so a wrapped class must expose press to Qt's meta-object system.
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
