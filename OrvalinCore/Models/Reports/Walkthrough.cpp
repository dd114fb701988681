/*
 * Picks the phone screens a returning user has not seen yet. Any version other than 3 or 4, the
 * current one included, gives no list rather than an empty one.
 */
#include "OrvalinCore/Models/Reports/Walkthrough.h"

std::optional<std::vector<Walkthrough::PhoneScreen>> Walkthrough::phoneNewScreens(qint64 seen)
{
    if (seen == 4)
        return std::vector{PhoneScreen::tryIt};
    if (seen == 3)
        return std::vector{PhoneScreen::tryIt, PhoneScreen::voice, PhoneScreen::lock};
    return std::nullopt;
}
