/*
 * Gives each kind its fixed English word, and a null string for a value outside the enum.
 */
#include "OrvalinCore/Models/Vanels/VanelKind.h"

QString displayName(VanelKind kind)
{
    switch (kind) {
    case VanelKind::prompt: return QStringLiteral("Prompt");
    case VanelKind::workflow: return QStringLiteral("Workflow");
    case VanelKind::group: return QStringLiteral("Group");
    }
    return {};
}
