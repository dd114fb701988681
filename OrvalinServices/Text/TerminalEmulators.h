#pragma once

#include <QString>

#include <optional>

// Terminal emulators, known by their window class. In a terminal Ctrl+C
// interrupts the running program and Ctrl+V types a control character, so the
// text services paste with the terminal's own key and never copy with Ctrl+C.
class TerminalEmulators {
public:
    enum class PasteKey {
        // Pastes the clipboard.
        controlShiftV,
        // Pastes the PRIMARY selection, the text last selected with the mouse.
        shiftInsert,
    };

    // Nothing for a window class that is no known terminal.
    static std::optional<PasteKey> pasteKeyFor(const std::optional<QString>& windowClass);
    // How often the app fetches the clipboard's text for one paste: 1 for
    // every program but a terminal that looks at the text before pasting it.
    static int fetchesToPaste(const std::optional<QString>& windowClass);
    static bool isTerminal(const std::optional<QString>& windowClass)
    {
        return pasteKeyFor(windowClass).has_value();
    }
};
