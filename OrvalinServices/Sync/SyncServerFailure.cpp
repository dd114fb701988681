/*
 * Turns a sync server failure into a translated sentence for the customer, and wraps that sentence
 * in a SyncFailure for code that handles sync results.
 */
#include "OrvalinServices/Sync/SyncServerFailure.h"

#include "OrvalinCore/Models/Account/Server.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QUrl>

QString message(SyncServerFailure failure)
{
    switch (failure) {
    case SyncServerFailure::offline:
        //: Shown to the customer; %1 is the server's host name, such as orvalin.app
        return QCoreApplication::translate("SyncServerFailure", "We could not reach %1.")
            .arg(UnicodeText::isolated(QUrl(Server::root()).host()));
    case SyncServerFailure::signedOut:
        //: Shown to the customer
        return QCoreApplication::translate("SyncServerFailure",
                                           "You have been signed out. Sign in again to carry on.");
    case SyncServerFailure::server:
        //: Shown to the customer
        return QCoreApplication::translate("SyncServerFailure",
                                           "Something went wrong at our end. Try again in a minute.");
    }
    // The switch has no default, so compilers can warn about an unhandled enumerator; a value
    // matching no case gets a null string.
    return {};
}

SyncFailure syncFailure(SyncServerFailure failure)
{
    // The sentence is translated now, in the language set when the failure is made.
    return SyncFailure::ofRoute(message(failure));
}
