/*
 * Writes and reads a prompt as a D-Bus structure. Fields are told apart by position alone, so both
 * operators, and promptRows in BusCommand, must keep id before name.
 */
#include "OrvalinCommand/PromptEntity.h"

#include <QDBusMetaType>

QDBusArgument& operator<<(QDBusArgument& argument, const PromptEntity& entity)
{
    argument.beginStructure();
    argument << entity.id << entity.name;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PromptEntity& entity)
{
    argument.beginStructure();
    argument >> entity.id >> entity.name;
    argument.endStructure();
    return argument;
}

void PromptEntity::registerTypes()
{
    qDBusRegisterMetaType<PromptEntity>();
    qDBusRegisterMetaType<PromptEntities>();
}
