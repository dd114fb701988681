#include "OrvalinServices/Text/AutoIndentingEditors.h"

#include "OrvalinServices/Text/WindowClassTable.h"

#include <array>

namespace {

struct AutoIndentingEditor {
    const char16_t* windowClass;
    AutoIndentingEditors::LineBreak lineBreak;
};

using enum AutoIndentingEditors::LineBreak;

// Window classes as the editors set them, compared without letter case. The
// editors built on GtkSourceView indent on Return without Shift; KDE's editor
// part keeps Ctrl+Return for a line break without indentation (its
// Shift+Return repeats the line's leading punctuation); FeatherPad indents on
// every Return.
constexpr std::array autoIndentingEditors{
    AutoIndentingEditor{u"Gedit", shiftReturn},
    AutoIndentingEditor{u"Mousepad", shiftReturn},
    AutoIndentingEditor{u"Pluma", shiftReturn},
    AutoIndentingEditor{u"Xed", shiftReturn},
    AutoIndentingEditor{u"gnome-text-editor", shiftReturn},
    AutoIndentingEditor{u"org.gnome.TextEditor", shiftReturn},
    AutoIndentingEditor{u"kwrite", controlReturn},
    AutoIndentingEditor{u"kate", controlReturn},
    AutoIndentingEditor{u"FeatherPad", asText},
};

} // namespace

std::optional<AutoIndentingEditors::LineBreak>
AutoIndentingEditors::plainLineBreakFor(const std::optional<QString>& windowClass)
{
    if (const auto* editor = rowForWindowClass<AutoIndentingEditor>(autoIndentingEditors, windowClass))
        return editor->lineBreak;
    return std::nullopt;
}
