/*
 * Names the label settings for the user and splits each into two yes-or-no answers, icon and text.
 */
#include "OrvalinCore/Models/Looks/VanelLabels.h"

#include <QCoreApplication>

QString title(VanelLabels labels)
{
    switch (labels) {
    case VanelLabels::iconAndText:
        return QCoreApplication::translate("VanelLabels", "Icon and Text", "Vanel label setting");
    case VanelLabels::textOnly:
        return QCoreApplication::translate("VanelLabels", "Text Only", "Vanel label setting");
    case VanelLabels::iconOnly:
        return QCoreApplication::translate("VanelLabels", "Icon Only", "Vanel label setting");
    }
    return {};
}

bool showsIcon(VanelLabels labels)
{
    // Tests for the one setting without an icon, as showsText() does for text. No setting hides
    // both, and a new one would show both until these tests name it.
    return labels != VanelLabels::textOnly;
}

bool showsText(VanelLabels labels)
{
    return labels != VanelLabels::iconOnly;
}
