#include "OrvalinCommand/AppBus.h"

#include <QCoreApplication>

QString AppBus::emptySelectionMessage()
{
    // The text service's context, where its other messages are translated.
    return QCoreApplication::translate("OrvalinService", "Select some text first, then choose Open in Orvalin.",
                                       "Shown to the customer");
}
