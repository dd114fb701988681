#include "OrvalinServices/Packs/PackCatalogue.h"

#include <QCoreApplication>

QString PackCatalogue::message(Failure failure, const QString& host)
{
    switch (failure) {
    case Failure::offline:
        //: Shown to the customer
        return QCoreApplication::translate("PackService", "We could not reach %1.").arg(host);
    case Failure::malformed:
        //: Shown to the customer
        return QCoreApplication::translate("PackService", "That pack arrived damaged. We will look into it.");
    case Failure::notFound:
        //: Shown to the customer
        return QCoreApplication::translate("PackService", "That pack has been retired.");
    }
    return {};
}
