/*
 * Encodes an image so that its bytes fit a report's limit, and wraps them as Base64 with their
 * MIME type. `encode` tries PNG once, then walks the ladder from `jpegAttempts` and takes the
 * first result that fits. Each JPEG is drawn afresh from the source image, so the losses of one
 * attempt do not carry into the next.
 */
#include "OrvalinServices/Reports/CrashScreenshot.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int attemptCount = 8;

CrashReport::Screenshot screenshot(const QString& mime, const QByteArray& data)
{
    return {mime, QString::fromLatin1(data.toBase64())};
}

QByteArray written(const QImage& image, const char* format, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed save gives empty data, which `encode` passes over like one that is too large.
    if (!image.save(&buffer, format, quality))
        return {};
    return data;
}

} // namespace

std::vector<CrashScreenshot::Attempt> CrashScreenshot::jpegAttempts()
{
    std::vector<Attempt> attempts;
    Attempt current;
    while (int(attempts.size()) < attemptCount) {
        attempts.push_back(current);
        // Rounded so that the qualities are the plain steps 0.65, 0.5, 0.35.
        if (current.quality > 0.4)
            current.quality = std::round((current.quality - 0.15) * 100) / 100;
        else
            current.scale *= 0.75;
    }
    return attempts;
}

QSize CrashScreenshot::targetSize(const QSize& source, double scale)
{
    // The cast cuts off fractions: 1001 by 1 at 0.75 gives 750 by 0, which is raised to 750 by 1.
    return {std::max(1, int(scale * source.width())), std::max(1, int(scale * source.height()))};
}

QByteArray CrashScreenshot::pngData(const QImage& image)
{
    return written(image, "PNG", -1);
}

QByteArray CrashScreenshot::jpegData(const QImage& image, const QSize& size, double quality)
{
    QImage canvas(size, QImage::Format_RGB32);
    // JPEG keeps no transparency: what was clear is drawn over white.
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is saved.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(), size), image);
    }
    return written(canvas, "JPEG", int(std::lround(quality * 100)));
}

std::optional<CrashReport::Screenshot> CrashScreenshot::encode(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    const QByteArray png = pngData(image);
    if (!png.isEmpty() && png.size() <= maxDecodedBytes)
        return screenshot(QStringLiteral("image/png"), png);
    for (const Attempt& attempt : jpegAttempts()) {
        const QByteArray jpeg = jpegData(image, targetSize(image.size(), attempt.scale), attempt.quality);
        if (!jpeg.isEmpty() && jpeg.size() <= maxDecodedBytes)
            return screenshot(QStringLiteral("image/jpeg"), jpeg);
    }
    return std::nullopt;
}
