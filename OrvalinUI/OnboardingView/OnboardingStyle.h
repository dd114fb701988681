#pragma once

#include "OrvalinCore/Models/Looks/Bloom.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <QLabel>

class QVBoxLayout;
class QWidget;

// The text styles, rows and colours every walkthrough page shares. Texts
// given here are translated; every size follows the app's text size.
namespace OnboardingStyle {

// The warm white behind the walkthrough.
QColor airyPaper();
// The walkthrough is always drawn light, whatever the desktop's appearance.
QPalette lightPalette();
// The primary text colour of that light palette at an opacity.
QColor primary(double opacity = 1);
QColor systemGreen();

// The wash at the top of the window: the shown flower's colour lightened
// towards white.
QColor washColour(const Bloom& bloom);

// A page's column: centred items 16 points apart, as wide as the page area.
QVBoxLayout* pageColumn(QWidget& page);

QLabel* title(const QString& text);
QLabel* lede(const QString& text);
QLabel* note(const QString& text);
// A wrapping label of a base size, in the primary colour unless given.
QLabel* text(const QString& text, double size, int weight, Qt::Alignment alignment, const QColor& colour = {});
QWidget* stepIcon(const QString& symbolName, const QColor& colour);
// A check mark and a line of what the app promises.
QWidget* promise(const QString& text);
// A numbered circle and the step's text.
QWidget* numbered(int number, const QString& text);

} // namespace OnboardingStyle
