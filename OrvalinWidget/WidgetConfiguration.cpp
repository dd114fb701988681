/*
 * Reads the size once, at construction; later changes to the settings go unnoticed.
 */
#include "OrvalinWidget/WidgetConfiguration.h"

#include <QSettings>

WidgetConfiguration::WidgetConfiguration(const QSettings& settings)
    : m_family(WidgetFamily::named(settings.value(sizeKey).toString()).value_or(defaultFamily))
{
}
