/*
 * Turns an appearance setting into a palette and installs it on the whole application. The choice
 * itself has no side effects: it returns the desktop palette passed in, the current style's
 * standard palette, or the fixed dark one. Applying it needs a QApplication, and the first call
 * must come before anything else replaces the application's palette.
 */
#include "OrvalinAppKit/Startup/AppearancePalette.h"

#include <QApplication>
#include <QStyle>

namespace {

QPalette dark()
{
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(236, 236, 236);
    const QColor disabledText(128, 128, 128);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, QColor(70, 70, 74));
    palette.setColor(QPalette::Midlight, QColor(58, 58, 62));
    palette.setColor(QPalette::Mid, QColor(40, 40, 42));
    palette.setColor(QPalette::Dark, QColor(20, 20, 22));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(235, 128, 40));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, QColor(255, 160, 80));
    // These three follow the calls above because setColor without a group writes every group, so
    // in the other order the plain text colour would overwrite the greyed one.
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    return palette;
}

} // namespace

QPalette AppearancePalette::of(AppAppearance appearance, const QPalette& desktop)
{
    switch (appearance) {
    case AppAppearance::system:
        return desktop;
    case AppAppearance::light:
        return QApplication::style()->standardPalette();
    case AppAppearance::dark:
        return dark();
    }
    // Reached only by a value outside the three cases, which then counts as `system`.
    return desktop;
}

void AppearancePalette::apply(AppAppearance appearance)
{
    // Initialised once, before the next line first replaces the palette; read afresh on each call,
    // it would return the app's own dark colours after a switch from dark to `system`.
    static const QPalette desktop = QApplication::palette();
    QApplication::setPalette(of(appearance, desktop));
}
