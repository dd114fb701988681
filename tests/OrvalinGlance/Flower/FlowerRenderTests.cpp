/*
 * Paints flowers into images and judges them by their pixels. Some tests only save pictures to
 * look at, while the others measure coverage, mirror symmetry, the colour of the monochrome form
 * and the agreement between a silhouette and the shapes it stands for. Alpha serves as the measure
 * of what is covered, with thresholds that leave room for smoothed edges. The loops take their
 * kinds and tints from allCases(), so a new one is tested without further changes.
 */
#include "OrvalinGlance/Flower/FlowerCentreShape.h"
#include "OrvalinGlance/Flower/FlowerShape.h"
#include "OrvalinGlance/Flower/FlowerSilhouette.h"
#include "OrvalinGlance/Flower/FlowerView.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int cell = 72;

// The tests below count on the default size of 96: their coverage limits are fractions of 96 * 96,
// and the centre is read at pixel 48, 48.
QImage flower(const Bloom& bloom, bool monochrome, int size = 96)
{
    return ViewRender::painting(QSize(size, size), [&](QPainter& painter) {
        FlowerView(bloom, monochrome).paint(painter, QRectF(0, 0, size, size));
    });
}

// The share of alpha that differs between the image and its mirror image,
// outside a disc in the middle (the seed dots turn in a spiral).
double mirrorMismatch(const QImage& image, double skipRadius)
{
    double differing = 0;
    double total = 0;
    const QPointF mid(image.width() / 2.0, image.height() / 2.0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Distances are taken from pixel centres, hence the added half; without it the disc
            // would sit off the middle and skip unequal parts on the left and right.
            if (std::hypot(x + 0.5 - mid.x(), y + 0.5 - mid.y()) < skipRadius)
                continue;
            const int here = qAlpha(image.pixel(x, y));
            // Column x is paired with width - 1 - x, so in a width of 96 column 0 meets 95. Each
            // pair is visited from both sides: an opaque pixel facing an empty one adds 255 twice
            // to the difference but once to the total. The result thus runs from 0 for perfect
            // symmetry to 2 for an image lying wholly on one side.
            differing += std::abs(here - qAlpha(image.pixel(image.width() - 1 - x, y)));
            total += here;
        }
    }
    // An image with nothing to compare counts as a mismatch, so a blank picture cannot pass as
    // symmetric.
    return total > 0 ? differing / total : 1;
}

QImage gallery(const QColor& background)
{
    const auto kinds = FlowerKind::allCases();
    const auto tints = FlowerTint::allCases();
    // One column for each kind and one row for each tint, plus a last row for the monochrome form.
    const QSize size(int(kinds.size()) * cell, int(tints.size() + 1) * cell);
    return ViewRender::painting(size, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(), size), background);
        for (size_t k = 0; k < kinds.size(); ++k) {
            for (size_t t = 0; t <= tints.size(); ++t) {
                // The loop runs one step past the last tint, and that step is the monochrome row.
                // tints[t] must not be read there, so graphite fills the place.
                const bool monochrome = t == tints.size();
                const Bloom bloom{kinds[k], monochrome ? FlowerTint(FlowerTint::graphite) : tints[t]};
                // A margin of 4 on every side leaves 64 of the 72 pixels and keeps neighbouring
                // flowers apart.
                const QRectF frame(k * cell + 4, t * cell + 4, cell - 8, cell - 8);
                FlowerView(bloom, monochrome).paint(painter, frame);
            }
        }
    });
}

TEST(FlowerRenderTest, GalleryOfEveryKindAndTint)
{
    // Only the saving is asserted; the colours in the picture are not compared with anything.
    EXPECT_FALSE(ViewRender::savePng(gallery(QColor(242, 242, 242)), QStringLiteral("flowers-light")).isEmpty());
    EXPECT_FALSE(ViewRender::savePng(gallery(QColor(30, 30, 32)), QStringLiteral("flowers-dark")).isEmpty());
}

// One row of every kind, each in another tint: the picture in the README.
TEST(FlowerRenderTest, RowOfKinds)
{
    const auto kinds = FlowerKind::allCases();
    const auto tints = FlowerTint::allCases();
    const int side = 64;
    const QImage row = ViewRender::painting(QSize(int(kinds.size()) * side, side), [&](QPainter& painter) {
        // Tints are taken one place ahead of the kinds, and the remainder wraps round to the first
        // when the kinds outnumber them.
        for (size_t k = 0; k < kinds.size(); ++k)
            FlowerView(Bloom{kinds[k], tints[(k + 1) % tints.size()]}, false)
                .paint(painter, QRectF(k * side + 3, 3, side - 6, side - 6));
    });
    EXPECT_FALSE(ViewRender::savePng(row, QStringLiteral("flowers-row")).isEmpty());
}

TEST(FlowerRenderTest, EveryFlowerDrawsAndIsMirrorSymmetricUnlessItLeans)
{
    for (const FlowerKind kind : FlowerKind::allCases()) {
        for (const FlowerTint tint : FlowerTint::allCases()) {
            SCOPED_TRACE(kind.rawValue().toStdString() + " " + tint.rawValue().toStdString());
            const QImage image = flower(Bloom{kind, tint}, false);
            // A flower covers a good part of its square, and stays inside it.
            EXPECT_GT(ViewRender::coveredPixels(image, 128), 96 * 96 / 5);
            // One pixel more than the centre's radius also skips the smoothed edge of the centre.
            // The plumeria has to exceed a lower limit instead, so losing its lean would fail the
            // test as well.
            const double mismatch = mirrorMismatch(image, FlowerCentreShape(kind).radius(QRectF(0, 0, 96, 96)) + 1);
            if (kind == FlowerKind::plumeria)
                EXPECT_GT(mismatch, 0.1);
            else
                EXPECT_LT(mismatch, 0.02);
        }
    }
}

TEST(FlowerRenderTest, MonochromeIsOneBlackSilhouette)
{
    for (const FlowerKind kind : FlowerKind::allCases()) {
        // The pink tint is passed on purpose to a monochrome flower: any of it reaching the image
        // would be counted below.
        const QImage image = flower(Bloom{kind, FlowerTint::pink}, true);
        int coloured = 0;
        // Every pixel that is not fully transparent has to be pure black, faint edge pixels
        // included. Fully transparent ones are passed over, since their colour is never seen.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                coloured += qAlpha(image.pixel(x, y)) > 0 && (image.pixel(x, y) & 0xffffff) != 0 ? 1 : 0;
        EXPECT_EQ(coloured, 0) << kind.rawValue().toStdString();
        EXPECT_GT(ViewRender::coveredPixels(image, 128), 96 * 96 / 10) << kind.rawValue().toStdString();
        // The centre is left open.
        EXPECT_EQ(qAlpha(image.pixel(48, 48)), 0) << kind.rawValue().toStdString();
    }
}

TEST(FlowerRenderTest, SilhouetteCoversWhatItsVanelsCover)
{
    const int size = 120;
    const QRectF rect(0, 0, size, size);
    const double halfSide = size / 2.0;
    for (const FlowerKind kind : FlowerKind::allCases()) {
        SCOPED_TRACE(kind.rawValue().toStdString());
        const bool rose = kind == FlowerKind::rose;
        const QImage silhouette = ViewRender::painting(rect.size().toSize(), [&](QPainter& painter) {
            painter.fillPath(FlowerSilhouette(kind, std::nullopt).path(rect), Qt::black);
        });
        // Draws a single ring of the kind's shape in the same square, so its pixels can be
        // compared with the silhouette one by one.
        auto ringImage = [&](int ring) {
            return ViewRender::painting(rect.size().toSize(), [&](QPainter& painter) {
                painter.fillPath(FlowerShape(kind, ring, false, std::nullopt, false).path(rect), Qt::black);
            });
        };
        const QImage outer = ringImage(0);
        // Other kinds keep a null image here, which is why each later read of inner is guarded by
        // rose.
        const QImage inner = rose ? ringImage(1) : QImage();
        // Both radii are in pixels from the middle. The gap lies at 0.7 * 1.06 * 60 = 44.52, while
        // the hole scales with the kind's centre and is wider for a rose, 1.75 * 0.7 = 1.225
        // against 0.95. These numbers have to follow the silhouette's geometry if that changes.
        const double hole = (rose ? 1.75 * 0.7 : 0.95) * kind.centre() * halfSide;
        const double gap = 0.7 * 1.06 * halfSide;
        int missing = 0;
        int extra = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const double r = std::hypot(x + 0.5 - halfSide, y + 0.5 - halfSide);
                // Near the hole's edge and the rose's gap the two differ by design.
                if (r < hole + 1.5 || (rose && std::abs(r - gap) < 1.5))
                    continue;
                const int inSilhouette = qAlpha(silhouette.pixel(x, y));
                // A rose keeps its outer ring only beyond the gap.
                const int inOuter = rose && r < gap ? 0 : qAlpha(outer.pixel(x, y));
                // The union of the rings: a pixel counts with the stronger of the two. The inner
                // ring is taken at any radius, also beyond the gap.
                const int inVanels = std::max(inOuter, rose ? qAlpha(inner.pixel(x, y)) : 0);
                // A pixel counts only if it is nearly opaque on one side and empty on the other,
                // so partly covered edges do not matter. Both counts are needed: a fully filled
                // square would have nothing missing, and an empty one nothing extra.
                missing += inVanels > 200 && inSilhouette == 0 ? 1 : 0;
                extra += inSilhouette > 200 && inVanels == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(extra, 0);
    }
}

} // namespace
