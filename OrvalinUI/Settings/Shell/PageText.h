#pragma once

#include "OrvalinUI/Text/ScaledFont.h"

#include <QColor>
#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

// The small building blocks of the settings pages: wrapping plain-text
// labels in the scaled font, and layouts without margins.
namespace PageText {

// A plain-text label that wraps, in the scaled font; named when a name is given.
QLabel* label(const QString& words, const ScaledFont::Style& style, const char* name = nullptr,
              QWidget* parent = nullptr);
// The label's text drawn in one colour.
void colour(QLabel& label, const QColor& colour);
// A top-aligned column or a row, without margins, over `owner` when given.
QBoxLayout* column(int spacing, QWidget* owner = nullptr);
QBoxLayout* row(int spacing, QWidget* owner = nullptr);

} // namespace PageText
