#pragma once

#include <QString>

#include <optional>

// Text editors, known by their window class, that indent a new line like the
// one before when Return is pressed: a typed text of several lines would gain
// that indentation on every line. Each has its own way to a plain line break.
class AutoIndentingEditors {
public:
    enum class LineBreak {
        // The editor's key for a line break without indentation.
        shiftReturn,
        controlReturn,
        // No key goes without it: the line break goes in as text.
        asText,
    };

    // Nothing for a window class that is no known auto-indenting editor.
    static std::optional<LineBreak> plainLineBreakFor(const std::optional<QString>& windowClass);
};
