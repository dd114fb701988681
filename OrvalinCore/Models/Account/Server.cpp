/*
 * Passes on the base of SiteLink unchanged, adding or trimming no slash.
 */
#include "OrvalinCore/Models/Account/Server.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"

QString Server::root()
{
    return SiteLink::base();
}
