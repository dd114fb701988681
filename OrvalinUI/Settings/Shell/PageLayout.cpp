/*
 * Makes layouts without margins and labels with their style already applied, for the caller to
 * fill and place. A layout installs itself on its owner at once, so the owner must not have a
 * layout yet.
 */
#include "OrvalinUI/Settings/Shell/PageLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace PageLayout {

QVBoxLayout* column(QWidget* owner, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* row(QWidget* owner, int spacing)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* label(const QString& text, const ScaledFont::Style& style, const char* name, QWidget* parent)
{
    auto* made = new QLabel(text, parent);
    // Markup characters in the text show as typed instead of being read as rich text.
    made->setTextFormat(Qt::PlainText);
    made->setWordWrap(true);
    made->setObjectName(QString::fromLatin1(name));
    ScaledFont::apply(*made, style);
    return made;
}

} // namespace PageLayout
