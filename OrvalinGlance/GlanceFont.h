#pragma once

#include <QFont>

// Fonts of the glance views, sized in points of a 96-dpi screen so that text
// keeps its place in layouts measured in pixels; a desktop set to a larger
// font resolution scales them as it scales every other text.
class GlanceFont {
public:
    static QFont system(double points, QFont::Weight weight = QFont::Normal);
    // The caption font: the smallest text of the views.
    static QFont caption();
};
