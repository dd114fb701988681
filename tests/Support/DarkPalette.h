#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// The application's palette turned dark, for renders of a view in both
// appearances.
inline QPalette darkPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(40, 40, 44));
    palette.setColor(QPalette::WindowText, QColor(235, 235, 240));
    palette.setColor(QPalette::Text, QColor(235, 235, 240));
    palette.setColor(QPalette::ButtonText, QColor(235, 235, 240));
    palette.setColor(QPalette::Base, QColor(30, 30, 34));
    palette.setColor(QPalette::Button, QColor(60, 60, 66));
    return palette;
}
