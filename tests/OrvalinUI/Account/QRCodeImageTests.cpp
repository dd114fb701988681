/*
 * Checks QR pictures by reading them back with the external zbarimg program, so the proof does not
 * rest on the drawing code itself. Both the bare rendered image and the widget's card go through a
 * white frame, a temporary PNG file and the decoder. Pixel and rectangle checks then pin the
 * card's layout, and the last tests cover text that fits no code and frames that are wide or tiny.
 */
#include "OrvalinUI/Account/QRCodeImage.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// What zbarimg reads in an image file; nothing when it finds no code.
std::optional<QString> decoded(const QImage& image)
{
    TemporaryFolder folder;
    const QString path = folder.path() + QStringLiteral("/code.png");
    if (!image.save(path))
        return std::nullopt;
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
    // A program that did not start, one still running after 20 seconds and a failing exit code all
    // end as no text.
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return std::nullopt;
    QString text = QString::fromUtf8(zbar.readAllStandardOutput());
    // zbarimg ends its output with a line break that is not part of the code; just one is cut, so
    // a text's own trailing break would survive.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QImage withQuietZone(const QImage& code, int margin)
{
    QImage framed(code.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    framed.fill(Qt::white);
    // The unnamed painter is destroyed at the end of this statement, so painting has ended before
    // the image is returned.
    QPainter(&framed).drawImage(margin, margin, code);
    return framed;
}

class QRCodeImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so a missing tool gives this
        // message instead of puzzling decode failures.
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            GTEST_FAIL() << "zbarimg is missing: scripts/setup installs zbar-tools";
    }
};

TEST_F(QRCodeImageTest, TheImageDecodesBackToTheTextWithEightPixelModules)
{
    const QStringList texts{
        QStringLiteral("orvalin://pair#eyJrIjoiQUJDRCIsInMiOiIxMjM0In0"),
        QStringLiteral("orvalin://signin#") + QString(300, u'x'),
        QStringLiteral("Grüße, 你好, Привет"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<QImage> code = QRCodeImage::render(text);
        ASSERT_TRUE(code);
        EXPECT_EQ(code->width(), code->height());
        EXPECT_EQ(code->width() % QRCodeImage::pixelsPerModule, 0);
        // A version-n code is 17 + 4n modules wide.
        EXPECT_EQ((code->width() / QRCodeImage::pixelsPerModule - 17) % 4, 0);
        // 32 pixels are four modules of eight, the quiet zone the QR standard asks for.
        EXPECT_EQ(decoded(withQuietZone(*code, 32)), text);
    }
}

TEST_F(QRCodeImageTest, TheShownCardDecodesAndKeepsTheCodeTenPointsInside)
{
    const QString link = QStringLiteral("orvalin://pair#") + QString(120, u'A');
    QRCodeImage view(link);
    const QImage image = ViewRender::widget(view, QSize(180, 180));
    ViewRender::savePng(image, QStringLiteral("qr-code-card"));
    EXPECT_EQ(decoded(withQuietZone(image, 20)), link);
    // White corners of the card and a dark module at the code's top-left.
    EXPECT_EQ(image.pixelColor(90, 3), QColor(Qt::white));
    // One pixel inside the code's corner at (10, 10), where a finder pattern has its dark outer
    // ring.
    EXPECT_EQ(image.pixelColor(11, 11), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(9, 90), QColor(Qt::white));
    const QRectF code = QRCodeImage::codeRect(QSizeF(180, 180), QRCodeImage::render(link)->size());
    EXPECT_EQ(code, QRectF(10, 10, 160, 160));
    // Hard module edges: no grey pixels inside the code.
    int grey = 0;
    for (int y = 10; y < 170; ++y)
        for (int x = 10; x < 170; ++x)
            grey += qGray(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 255;
    EXPECT_EQ(grey, 0);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("A QR code for adding a device"));
}

TEST_F(QRCodeImageTest, ATextTooLongForAnyCodeDrawsNothing)
{
    // The largest QR code holds 2953 bytes, and lower-case letters need a byte each, so 4000
    // cannot fit.
    const QString tooLong(4000, u'z');
    EXPECT_FALSE(QRCodeImage::render(tooLong));
    QRCodeImage view(tooLong);
    EXPECT_EQ(ViewRender::coveredPixels(ViewRender::widget(view, QSize(180, 180))), 0);
}

TEST_F(QRCodeImageTest, AWideFrameCentresTheCodeWithItsAspectKept)
{
    // The height limits the code: 180 - 2 * 10 = 160, and (300 - 160) / 2 = 70 centres it.
    EXPECT_EQ(QRCodeImage::codeRect(QSizeF(300, 180), QSize(200, 200)), QRectF(70, 10, 160, 160));
    // Ten points on both sides of a 15-point frame leave nothing.
    EXPECT_TRUE(QRCodeImage::codeRect(QSizeF(15, 15), QSize(200, 200)).isEmpty());
}

} // namespace
