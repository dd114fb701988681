/*
 * Supplies one shared set of accessibility texts, built on the first call and returned by
 * reference from then on.
 */
#include "OrvalinUI/OnboardingView/PermissionCopy.h"

#include <QCoreApplication>

const PermissionCopy& PermissionCopy::accessibility()
{
    // The strings fill the struct by position: title, grantedTitle, needed, granted. Swapping two
    // would still compile but show the wrong text. A translator has to be installed before the
    // first call, or the untranslated strings stay.
    static const PermissionCopy copy{
        QCoreApplication::translate("PermissionCopy", "Accessibility access needed",
                                    "Onboarding / Settings heading"),
        QCoreApplication::translate("PermissionCopy", "You are all set",
                                    "Onboarding / Settings heading, once granted"),
        QCoreApplication::translate("PermissionCopy",
                                    "Your desktop keeps this behind a switch. Turn it on and Orvalin can read what "
                                    "you have selected and type into whatever app you are in.",
                                    "Onboarding / Settings body"),
        QCoreApplication::translate("PermissionCopy",
                                    "Orvalin can read what you have selected and type into whatever app you are in.",
                                    "Onboarding / Settings body, once granted"),
    };
    return copy;
}
