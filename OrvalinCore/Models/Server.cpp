/*
 * The server's root is whatever SiteLink::base() returns, with nothing appended.
 */
#include "OrvalinCore/Models/Server.h"

#include "OrvalinCore/Models/SiteLink.h"

QString Server::root()
{
    return SiteLink::base();
}
