#pragma once

class QWidget;

// Makes a top-level widget sit on the desktop: frameless, below every other
// window, on every workspace, and out of the task bar and the pager.
class DesktopWindowHints {
public:
    DesktopWindowHints() = delete;

    // Call before the window is first shown.
    static void apply(QWidget& window);
    // Lifts the shown window above the others, for a user who started the
    // widget again to find it, until the pointer has been over it and left.
    static void bringForward(QWidget& window);
};
