#pragma once

#include "OrvalinUI/Text/ScaledFont.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The layouts and texts the settings pages are put together from.
namespace PageLayout {

// A column or row on the owner without margins, its items `spacing` apart.
QVBoxLayout* column(QWidget* owner, int spacing);
QHBoxLayout* row(QWidget* owner, int spacing);
// A wrapping plain-text label in the style, named for tests and styling.
QLabel* label(const QString& text, const ScaledFont::Style& style, const char* name, QWidget* parent);

} // namespace PageLayout
