#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// Type and colour shared by the usage displays.
class GlanceStyle {
public:
    GlanceStyle() = delete;

    // The system's menu text size in pixels, read once.
    static double menuTextSize();
    // The system font at a pixel size and weight.
    static QFont font(double size, QFont::Weight weight = QFont::Normal);
    // The same at the exact size, fraction kept, where text is fitted to
    // shapes and measured against them.
    static QFont exactFont(double size, QFont::Weight weight = QFont::Normal);
    // The logical dots per inch an exact font's pixel size is turned into
    // points with: with the system font, all an exact font depends on
    // beside its size and weight.
    static double exactFontResolution();
    // The widget's text colour at an opacity.
    static QColor primary(const QWidget& widget, double opacity = 1);
    // The grey of a dimmed bar.
    static QColor grey();

    // A label in the system font, in the colour given (the primary text colour
    // when it is invalid).
    static QLabel* label(const QString& text, double size, QFont::Weight weight, QWidget* parent,
                         const QColor& colour = QColor());
    // Colours a label's text.
    static void setTextColour(QLabel& label, const QColor& colour);
};
