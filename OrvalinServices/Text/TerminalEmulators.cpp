/*
 * Answers from one fixed table whether a window belongs to a terminal, which key pastes there and
 * how often one paste fetches the text. Both lookups go through rowForWindowClass, which takes the
 * first row whose whole class matches. A missing or unlisted class counts as an ordinary program,
 * with no paste key and one fetch.
 */
#include "OrvalinServices/Text/TerminalEmulators.h"

#include "OrvalinServices/Text/WindowClassTable.h"

#include <array>

namespace {

struct Terminal {
    // A UTF-16 literal lets the table be constexpr, and the lookup views it without making a
    // QString.
    const char16_t* windowClass;
    TerminalEmulators::PasteKey pasteKey;
    // Rows that name no count get 1; Xfce4-terminal alone gives 2.
    int fetchesPerPaste = 1;
};

using enum TerminalEmulators::PasteKey;

// Window classes as the terminals set them, compared without letter case.
// xterm and the rxvt family paste only PRIMARY from the keyboard. Xfce's
// terminal fetches the text once to see whether to ask about it, and again to
// paste it.
constexpr std::array terminals{
    Terminal{u"XTerm", shiftInsert},
    Terminal{u"UXTerm", shiftInsert},
    Terminal{u"URxvt", shiftInsert},
    Terminal{u"Rxvt", shiftInsert},
    Terminal{u"Eterm", shiftInsert},
    Terminal{u"Gnome-terminal", controlShiftV},
    Terminal{u"gnome-terminal-server", controlShiftV},
    Terminal{u"org.gnome.Console", controlShiftV},
    Terminal{u"kgx", controlShiftV},
    Terminal{u"org.gnome.Ptyxis", controlShiftV},
    Terminal{u"konsole", controlShiftV},
    Terminal{u"org.kde.konsole", controlShiftV},
    Terminal{u"yakuake", controlShiftV},
    Terminal{u"Alacritty", controlShiftV},
    Terminal{u"kitty", controlShiftV},
    Terminal{u"Tilix", controlShiftV},
    Terminal{u"com.gexperts.Tilix", controlShiftV},
    Terminal{u"Terminator", controlShiftV},
    Terminal{u"Xfce4-terminal", controlShiftV, 2},
    Terminal{u"org.wezfurlong.wezterm", controlShiftV},
    Terminal{u"foot", controlShiftV},
    Terminal{u"footclient", controlShiftV},
    Terminal{u"Mate-terminal", controlShiftV},
    Terminal{u"Lxterminal", controlShiftV},
    Terminal{u"qterminal", controlShiftV},
    Terminal{u"terminology", controlShiftV},
    Terminal{u"Tilda", controlShiftV},
    Terminal{u"Guake", controlShiftV},
    Terminal{u"Sakura", controlShiftV},
    Terminal{u"St", controlShiftV},
    Terminal{u"st-256color", controlShiftV},
    Terminal{u"com.mitchellh.ghostty", controlShiftV},
    Terminal{u"cool-retro-term", controlShiftV},
    Terminal{u"Termite", controlShiftV},
    Terminal{u"Deepin-terminal", controlShiftV},
};

} // namespace

std::optional<TerminalEmulators::PasteKey> TerminalEmulators::pasteKeyFor(const std::optional<QString>& windowClass)
{
    // Having a row is what makes isTerminal true, so an app without one gets Ctrl+C from
    // SelectionService. "xterm" finds the XTerm row and gives shiftInsert, while "xterm-2" matches
    // nothing.
    if (const Terminal* terminal = rowForWindowClass<Terminal>(terminals, windowClass))
        return terminal->pasteKey;
    return std::nullopt;
}

int TerminalEmulators::fetchesToPaste(const std::optional<QString>& windowClass)
{
    const Terminal* terminal = rowForWindowClass<Terminal>(terminals, windowClass);
    return terminal ? terminal->fetchesPerPaste : 1;
}
