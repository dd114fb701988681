/*
 * Reduces an icon's painting to a two-level mask by its alpha, keeps the masks by name and size,
 * and turns them into paths on request. shape() builds on image(), which builds on ofPainting().
 */
#include "OrvalinUI/Ring/IconSilhouette.h"

#include "OrvalinGlance/Style/SymbolIcon.h"

#include <QBitmap>
#include <QHash>
#include <QPixmap>
#include <QRegion>
#include <QTransform>

#include <utility>

namespace {

constexpr qsizetype keptLimit = 256;

} // namespace

QImage IconSilhouette::ofPainting(const QImage& painted)
{
    if (painted.isNull())
        return {};
    // This format gives every pixel 32 bits, so that the rows below can be read and written as
    // QRgb.
    QImage image = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? qRgba(0, 0, 0, 255) : 0;
    }
    return image;
}

QImage IconSilhouette::image(const QString& symbolName, int pixels)
{
    static QHash<std::pair<QString, int>, QImage> kept;
    const std::pair<QString, int> key(symbolName, pixels);
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    // The colour is the painted one's or any other: only the alpha counts.
    QImage made = ofPainting(SymbolIcon::tinted(symbolName, pixels, Qt::black, 1).toImage());
    // A full store is emptied whole; images already handed out share their data and stay valid.
    if (kept.size() >= keptLimit)
        kept.clear();
    kept.insert(key, made);
    return made;
}

QPainterPath IconSilhouette::shape(const QString& symbolName, int pixels, const QRectF& target)
{
    const QImage silhouette = image(symbolName, pixels);
    if (silhouette.isNull())
        return {};
    QPainterPath shape;
    shape.addRegion(QRegion(QBitmap::fromImage(silhouette.createAlphaMask())));
    // Points are scaled first, then moved: with a 16 pixel mask and a target 32 wide, x = 3 lands
    // at left + 6.
    return QTransform::fromTranslate(target.left(), target.top())
        .scale(target.width() / silhouette.width(), target.height() / silhouette.height())
        .map(shape);
}
