/*
 * Makes labels and layouts for the pages with margins, wrapping and font already set. A layout
 * made without an owner has to be added to another layout or set on a widget by the caller.
 */
#include "OrvalinUI/Settings/Shell/PageText.h"

#include "OrvalinUI/Widgets/TopColumnLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace PageText {

QLabel* label(const QString& words, const ScaledFont::Style& style, const char* name, QWidget* parent)
{
    auto* made = new QLabel(words, parent);
    made->setTextFormat(Qt::PlainText);
    made->setWordWrap(true);
    if (name)
        made->setObjectName(QString::fromLatin1(name));
    ScaledFont::apply(*made, style);
    return made;
}

void colour(QLabel& label, const QColor& colour)
{
    // Works on a copy of the label's palette, so the other roles stay as they are; the colour
    // applies to the active, inactive and disabled states alike.
    QPalette coloured = label.palette();
    coloured.setColor(QPalette::WindowText, colour);
    label.setPalette(coloured);
}

QBoxLayout* column(int spacing, QWidget* owner)
{
    auto* layout = new TopColumnLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QBoxLayout* row(int spacing, QWidget* owner)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace PageText
