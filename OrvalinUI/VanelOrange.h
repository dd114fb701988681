#pragma once

#include <QColor>

// The app's accent colour: the tint of every window and the mark of a choice.
inline QColor vanelOrange()
{
    return QColor::fromRgbF(0.76f, 0.38f, 0.10f, 1.0f);
}
