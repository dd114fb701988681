/*
 * Encodes the text with libqrencode into an image of whole pixel blocks, then scales that image
 * onto a card as large as the widget. Painting ties the steps together: encode, fill the card, ask
 * where the code goes, draw it there. Encoding and placing are static and need no widget. The
 * small glyph is separate from all this: it is a fixed pattern that encodes nothing.
 */
#include "OrvalinUI/Account/QRCodeImage.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <memory>

QRCodeImage::QRCodeImage(QString text, QWidget* parent)
    : QWidget(parent), m_text(std::move(text))
{
    //: VoiceOver label for the QR code image
    setAccessibleName(QCoreApplication::translate("QRCodeImage", "A QR code for adding a device"));
}

std::optional<QImage> QRCodeImage::render(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The pointer releases the code through the library's own function on every way out. Version 0
    // lets the library pick the smallest code that holds the bytes.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code || code->width <= 0)
        return std::nullopt;
    const int modules = code->width;
    // The smallest QR code has 21 modules a side and becomes 168 by 168 pixels. The image is null
    // if its memory cannot be had.
    QImage image(modules * pixelsPerModule, modules * pixelsPerModule, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each module's byte says whether it is dark.
            if (code->data[y * modules + x] & 1)
                painter.fillRect(x * pixelsPerModule, y * pixelsPerModule, pixelsPerModule, pixelsPerModule,
                                 Qt::black);
        }
    }
    return image;
}

QRectF QRCodeImage::codeRect(QSizeF frame, QSize image)
{
    // A 200 by 120 frame leaves 180 by 100 inside the padding; a square code is then 100 by 100
    // with its top left at (50, 10).
    const QRectF inside = QRectF(QPointF(0, 0), frame).adjusted(padding, padding, -padding, -padding);
    // A frame of 20 or less in either direction has no room inside the padding and gives an empty
    // rectangle.
    if (inside.isEmpty() || image.isEmpty())
        return {};
    const QSizeF fitted = QSizeF(image).scaled(inside.size(), Qt::KeepAspectRatio);
    return QRectF(inside.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

QPixmap QRCodeImage::symbol(int size, const QColor& colour, qreal dpr)
{
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Three finder squares and a scatter of modules, on a grid of seven.
    const double unit = size / 7.0;
    const double stroke = unit * 0.8;
    painter.setPen(QPen(colour, stroke));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF corner : {QPointF(0, 0), QPointF(4, 0), QPointF(0, 4)}) {
        const QRectF square(corner * unit, QSizeF(3, 3) * unit);
        // A pen draws half its width to each side of the line, so the square is pulled in by that
        // half. At size 14 a unit is 2 and the stroke 1.6: the outline is inset by 0.8 and its
        // outer edge spans exactly 6.
        painter.drawRect(square.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    }
    // With the pen left on, each module would grow by half a stroke on every side.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF module : {QPointF(4, 4), QPointF(6, 4), QPointF(5, 5), QPointF(4, 6), QPointF(6, 6)})
        painter.drawRect(QRectF(module * unit, QSizeF(unit, unit)));
    return pixmap;
}

void QRCodeImage::paintEvent(QPaintEvent*)
{
    // Encoded before anything is painted, so that a failure does not leave an empty white card.
    const std::optional<QImage> code = render(m_text);
    if (!code)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(card, Qt::white);
    // No smoothing: every module keeps its hard edges at any size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(codeRect(size(), code->size()), *code);
}
