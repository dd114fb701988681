/*
 * Asks for the width of the whole text on one line while leaving word wrap on for narrower rows.
 */
#include "OrvalinUI/Widgets/OneLineFirstLabel.h"

#include <QFontMetrics>

#include <cmath>

OneLineFirstLabel::OneLineFirstLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QSize OneLineFirstLabel::sizeHint() const
{
    const QMargins around = contentsMargins();
    // Rounded up: a text 80.3 wide given only 80 could wrap its last word.
    const int oneLine = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + around.left()
                        + around.right() + 2 * margin();
    return {oneLine, heightForWidth(oneLine)};
}
