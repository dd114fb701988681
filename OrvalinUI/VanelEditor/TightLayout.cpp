/*
 * Makes box layouts with zero margins and the given spacing; each is installed on the widget
 * passed in, which then owns it.
 */
#include "OrvalinUI/VanelEditor/TightLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QVBoxLayout* TightLayout::column(QWidget* on, int spacing)
{
    auto* layout = new QVBoxLayout(on);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* TightLayout::row(QWidget* on, int spacing)
{
    auto* layout = new QHBoxLayout(on);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}
