#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// The pixels a symbol icon paints at a square size, those at least half
// opaque: what a window cut to its drawing, with nothing behind it to blend
// with, keeps of an icon. A ring of a thousand vanels asks for the same few
// at every frame of its motion, so they are kept per name and size. Main
// thread only, as the icons they come from.
class IconSilhouette {
public:
    // Opaque black where the icon paints, clear elsewhere, of the icon's own
    // pixmap's size; null where the icon has none.
    static QImage image(const QString& symbolName, int pixels);
    // The same pixels as a shape, stretched over `target` as the icon's
    // pixmap is drawn into it.
    static QPainterPath shape(const QString& symbolName, int pixels, const QRectF& target);
    // The same of any painting: opaque black where it is at least half
    // opaque, clear elsewhere.
    static QImage ofPainting(const QImage& painted);
};
