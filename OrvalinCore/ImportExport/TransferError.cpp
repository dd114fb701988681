/*
 * Turns a failed backup read or save into one sentence for the user, chosen by kind; version and
 * storeError matter only for the kinds that quote them.
 */
#include "OrvalinCore/ImportExport/TransferError.h"

#include <QCoreApplication>

QString TransferError::message() const
{
    switch (kind) {
    case Kind::tooNew:
        //: %lld is the file's format number
        return QCoreApplication::translate(
                   "TransferError",
                   "That export came from a newer version of Orvalin (format %lld). Update and try again.",
                   "Refusal when an export file is from a future version")
            .replace(QStringLiteral("%lld"), QString::number(version));
    case Kind::unreadable:
        return QStringLiteral("That file is not a Orvalin export.");
    case Kind::empty:
        return QStringLiteral("That export has nothing in it.");
    case Kind::tooLarge:
        return QStringLiteral("That file is too large to be a Orvalin export.");
    case Kind::notSaved:
        // The leading colons reach the free function, which the member of the same name would
        // otherwise hide.
        return QStringLiteral("The export was read but not saved. ") + ::message(storeError);
    }
    return {};
}
