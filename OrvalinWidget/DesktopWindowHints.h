#pragma once

class QWidget;

// Makes a top-level widget sit on the desktop: frameless, below every other
// window, on every workspace, and out of the task bar and the pager.
class DesktopWindowHints {
public:
    DesktopWindowHints() = delete;

    // Call before the window is first shown.
    static void apply(QWidget& window);
};
