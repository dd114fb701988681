/*
 * Gives each layout its translated title; the texts are looked up on each call, so a title follows
 * the translator installed at that moment.
 */
#include "OrvalinCore/Models/Settings/KeyboardLayout.h"

#include <QCoreApplication>

QString title(KeyboardLayout layout)
{
    switch (layout) {
    case KeyboardLayout::flower:
        return QCoreApplication::translate("KeyboardLayout", "Flower", "Keyboard layout choice");
    case KeyboardLayout::halfFlower:
        return QCoreApplication::translate("KeyboardLayout", "Half", "Keyboard layout choice: half a flower");
    case KeyboardLayout::rows:
        return QCoreApplication::translate("KeyboardLayout", "Rows", "Keyboard layout choice");
    }
    // Reached only by a value outside the enum, which gets an empty title.
    return {};
}
