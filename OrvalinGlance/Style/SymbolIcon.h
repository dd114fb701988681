#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Records name their icons by symbol names ("doc.on.doc", "sparkles"); they
// are data and stay as they are. This is the one place that turns such a
// name into an icon of the desktop's theme, with a generic icon for a name
// the table lacks or the theme cannot draw, so every name shows something.
class SymbolIcon {
public:
    // The theme icon names tried for a symbol name, best first; the generic
    // names come last.
    static QStringList themeNames(const QString& symbolName);
    // The first of those names the current theme has; empty when none.
    static QString themeName(const QString& symbolName);
    static QIcon icon(const QString& symbolName);
    // The icon at a square size in one colour, as text would be drawn, so
    // that icons follow the foreground of the text around them.
    static QPixmap tinted(const QString& symbolName, int size, const QColor& color, qreal dpr = 1);
    // The icon in the text colours of a palette, enabled and disabled: a
    // theme's dark symbols would vanish on the app's dark look.
    static QIcon inTextColours(const QString& symbolName, const QPalette& palette);
};
