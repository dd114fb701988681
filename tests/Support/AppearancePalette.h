#pragma once

#include <QColor>
#include <QPalette>

// The window colours of the light and the dark appearance over a palette,
// for renders of views in both.
inline QPalette appearancePalette(QPalette palette, bool dark)
{
    palette.setColor(QPalette::Window, dark ? QColor(0x26, 0x26, 0x28) : QColor(0xf5, 0xf5, 0xf5));
    palette.setColor(QPalette::WindowText, dark ? QColor(0xf2, 0xf2, 0xf2) : QColor(0x1d, 0x1d, 0x1f));
    palette.setColor(QPalette::PlaceholderText, dark ? QColor(0x98, 0x98, 0x9d) : QColor(0x86, 0x86, 0x8b));
    palette.setColor(QPalette::Base, dark ? QColor(0x1e, 0x1e, 0x1e) : QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::Text, dark ? QColor(0xf2, 0xf2, 0xf2) : QColor(0x1d, 0x1d, 0x1f));
    palette.setColor(QPalette::Button, dark ? QColor(0x3a, 0x3a, 0x3c) : QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::ButtonText, dark ? QColor(0xf2, 0xf2, 0xf2) : QColor(0x1d, 0x1d, 0x1f));
    return palette;
}
