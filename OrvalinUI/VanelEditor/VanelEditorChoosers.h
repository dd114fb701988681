#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the editor's form asks of the desktop: the file and app choosers and
// the name of an installed app. The window controller fills them; tests
// answer them directly.
struct VanelEditorChoosers {
    // The path of one document the user picked; nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent)> chooseDocument;
    // The desktop-file id of the app the user picked; nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent)> chooseApplication;
    // The shown name of the app with that desktop-file id; nothing when none has it.
    std::function<std::optional<QString>(const QString& id)> applicationName;
};
