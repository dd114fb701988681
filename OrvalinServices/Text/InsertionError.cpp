#include "OrvalinServices/Text/InsertionError.h"

#include <QCoreApplication>

QString message(InsertionError error)
{
    switch (error) {
    case InsertionError::noTarget:
        //: Shown to the customer
        return QCoreApplication::translate("InsertionError",
                                           "No app to insert into. Click into an app, then try again.");
    case InsertionError::permissionDenied:
    case InsertionError::failed:
        //: Shown to the customer
        return QCoreApplication::translate("InsertionError", "Copied. Press Ctrl V to paste.");
    case InsertionError::secureInputActive:
        //: Shown to the customer
        return QCoreApplication::translate("InsertionError", "Paused while a password field is active.");
    case InsertionError::targetChanged:
        //: Shown to the customer
        return QCoreApplication::translate(
            "InsertionError",
            "You switched apps, so the prompt is on your clipboard. Press Ctrl V to paste it.");
    case InsertionError::keyboardNotBack:
        //: Shown to the customer, when the keyboard stayed with Orvalin's own window after a
        //: vanel was chosen, so nothing was typed into the user's app.
        return QCoreApplication::translate("InsertionError",
                                           "Orvalin's window kept the keyboard, so the prompt is on your clipboard. "
                                           "Click into your app and press Ctrl V to paste it.");
    case InsertionError::stopped:
        //: Shown to the customer
        return QCoreApplication::translate(
            "InsertionError", "Typing stopped, so the prompt is on your clipboard. Press Ctrl V to paste it.");
    }
    return {};
}
