#pragma once

#include <QLayout>
#include <QWidget>

// Takes a built widget out of its layout at once and deletes it on a later
// turn of the event loop: a click on one of its own controls may be what
// asked for the rebuild.
inline void retireLater(QLayout& layout, QWidget* widget)
{
    if (!widget)
        return;
    layout.removeWidget(widget);
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}
