/*
 * Draws a widget or a paint function into a transparent image and measures the result by alpha
 * alone, so colours play no part in the counts. Both kinds of render return a plain QImage, which
 * the pixel helpers read and savePng() writes out.
 */
#include "tests/Support/ViewRender.h"

#include <QDir>
#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace ViewRender {

QImage widget(QWidget& view, QSize size)
{
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    // Polishing and layout normally come with showing the widget; here they are forced, so that
    // the children have their geometry for `size` before the drawing.
    view.ensurePolished();
    if (QLayout* layout = view.layout())
        layout->activate();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the pixels the view does not paint
    // transparent, which the alpha counts rely on.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage painting(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

QString savePng(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral(ORVALIN_RENDER_DIR);
    if (!QDir().mkpath(folder))
        return {};
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    return image.save(path, "PNG") ? path : QString();
}

int coveredPixels(const QImage& image, int alphaAbove)
{
    return coveredPixels(image, image.rect(), alphaAbove);
}

int coveredPixels(const QImage& image, const QRect& area, int alphaAbove)
{
    // Clipping keeps pixel() inside the image. An area wholly outside gives an empty rectangle,
    // whose bottom lies above its top, so the loops do not run and the count is 0.
    const QRect inside = area.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += qAlpha(image.pixel(x, y)) > alphaAbove ? 1 : 0;
    return count;
}

QRect coveredBounds(const QImage& image, int alphaAbove)
{
    // Uniting a null rectangle with a pixel gives just that pixel, so the first hit needs no
    // special case; with nothing covered the result stays null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > alphaAbove)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace ViewRender
