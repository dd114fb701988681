/*
 * Teaches QtDBus to carry shortcut entries, singly and in lists; registration has to come before
 * the first one is sent or read.
 */
#include "Platform/Portal/PortalShortcut.h"

#include <QDBusMetaType>

void PortalShortcut::registerWithDBus()
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    // Reads in the order written, id then properties, as D-Bus structures carry no field names.
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}
