#pragma once

#include <QApplication>
#include <QWidget>

// Shows a view offscreen at a size, laid out as a shown window would be, so
// that it takes mouse and key events.
inline void layOut(QWidget& view, const QSize& size)
{
    view.resize(size);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}
