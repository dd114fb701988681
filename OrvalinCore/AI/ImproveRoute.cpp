/*
 * Prefers the user's key, then the built-in model, then copying by hand.
 */
#include "OrvalinCore/AI/ImproveRoute.h"

ImproveRoute chooseImproveRoute(bool hasKey, bool builtInAvailable)
{
    if (hasKey)
        return ImproveRoute::ownKey;
    return builtInAvailable ? ImproveRoute::builtIn : ImproveRoute::copyRequest;
}
