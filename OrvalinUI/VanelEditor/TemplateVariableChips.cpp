/*
 * Holds one fixed list of prompt variables, built on the first call and shared by reference with
 * later callers.
 */
#include "OrvalinUI/VanelEditor/TemplateVariableChips.h"

#include <QCoreApplication>

const std::vector<TemplateVariableChips::Chip>& TemplateVariableChips::all()
{
    // The descriptions are only marked for translation here; showing them in another language
    // takes a lookup in the VanelEditor context.
    static const std::vector<Chip> chips{
        {QStringLiteral("{{selection}}"), QT_TRANSLATE_NOOP("VanelEditor", "What you have selected")},
        {QStringLiteral("{{clipboard}}"), QT_TRANSLATE_NOOP("VanelEditor", "What you last copied")},
        {QStringLiteral("{{app}}"), QT_TRANSLATE_NOOP("VanelEditor", "The app you are in")},
        {QStringLiteral("{{date}}"), QT_TRANSLATE_NOOP("VanelEditor", "Today's date")},
        {QStringLiteral("{{time}}"), QT_TRANSLATE_NOOP("VanelEditor", "The time now")},
    };
    return chips;
}
