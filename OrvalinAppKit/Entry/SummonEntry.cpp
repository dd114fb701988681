/*
 * Puts an object on D-Bus whose slot calls the function given at construction, or does nothing
 * when that is empty.
 */
#include "OrvalinAppKit/Entry/SummonEntry.h"

SummonEntry::SummonEntry(std::function<void()> summon, QObject* parent)
    : QObject(parent)
    , m_summon(std::move(summon))
{
}

bool SummonEntry::publish(QDBusConnection bus)
{
    return bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots);
}

void SummonEntry::Summon()
{
    if (m_summon)
        m_summon();
}
