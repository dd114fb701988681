#include "OrvalinUI/VanelEditor/ActionChoices.h"

#include <QCoreApplication>

std::vector<ActionChoices::Choice> ActionChoices::offered(const ActionType& current)
{
    std::vector<Choice> choices{
        {QT_TRANSLATE_NOOP("VanelEditor", "Put it where I am typing"), ActionType::insertTemplate},
        {QT_TRANSLATE_NOOP("VanelEditor", "Replace what I have selected"), ActionType::replaceSelection},
        {QT_TRANSLATE_NOOP("VanelEditor", "Copy it to the clipboard"), ActionType::copyToClipboard},
        {QT_TRANSLATE_NOOP("VanelEditor", "Open a group of prompts"), ActionType::group},
        {QT_TRANSLATE_NOOP("VanelEditor", "Open a link"), ActionType::openURL},
        {QT_TRANSLATE_NOOP("VanelEditor", "Open an app"), ActionType::launchApp},
        {QT_TRANSLATE_NOOP("VanelEditor", "Ask AI, and put its answer where I am typing"), ActionType::aiTransform},
    };
    if (current.value() == ActionType::runShortcut)
        //: Editor's action choice, shown only for a vanel made on another computer whose action
        //: runs a Shortcut there; nothing runs it on Linux
        choices.insert(choices.end() - 1, {QT_TRANSLATE_NOOP("VanelEditor", "Run a Shortcut (on your other computers only)"),
                                           ActionType::runShortcut});
    return choices;
}
