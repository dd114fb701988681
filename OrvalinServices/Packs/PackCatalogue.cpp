#include "OrvalinServices/Packs/PackCatalogue.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>

QString PackCatalogue::message(Failure failure, const QString& host)
{
    switch (failure) {
    case Failure::offline:
        //: Shown to the customer; %1 is the server's host name, such as orvalin.app
        return QCoreApplication::translate("PackService", "We could not reach %1.").arg(UnicodeText::isolated(host));
    case Failure::malformed:
        //: Shown to the customer
        return QCoreApplication::translate("PackService", "That pack arrived damaged. We will look into it.");
    case Failure::notFound:
        //: Shown to the customer
        return QCoreApplication::translate("PackService", "That pack has been retired.");
    }
    return {};
}
