#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinUI/Ring/MessagePill.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <gtest/gtest.h>

namespace {

using Tone = MessagePill::Tone;

TEST(MessagePillTest, EachToneHasItsSymbolAndColour)
{
    struct Case {
        Tone tone;
        const char* symbol;
        QColor fill;
    };
    const Case cases[]{
        {Tone::blocked, "lock.fill", FlowerColors::vanelOrange()},
        {Tone::error, "exclamationmark.triangle.fill", QColor(255, 59, 48, 235)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessagePill::symbolName(c.tone), QString::fromUtf8(c.symbol));
        EXPECT_EQ(MessagePill::fill(c.tone), c.fill);
    }
}

TEST(MessagePillTest, ALongTextMakesThePillWiderNotTaller)
{
    const QSizeF shortPill = MessagePill::capsuleSize(QStringLiteral("Locked"));
    const QSizeF longPill = MessagePill::capsuleSize(
        QStringLiteral("Orvalin needs permission to read the selection and type into other apps"));
    EXPECT_GT(longPill.width(), shortPill.width() + 200);
    EXPECT_EQ(longPill.height(), shortPill.height());
    // Padding of 12 on each side and 7 above and below.
    const QFontMetricsF metrics(MessagePill::textFont());
    EXPECT_GE(shortPill.height(), metrics.height() + 14);
    EXPECT_GE(shortPill.width(),
              metrics.horizontalAdvance(QStringLiteral("Locked")) + 24 + MessagePill::spacing);
}

TEST(MessagePillTest, OnlyTheCapsuleTakesPresses)
{
    MessagePill pill(QStringLiteral("Secure input is on"), Tone::blocked);
    const QRectF capsule = pill.capsuleRect();
    EXPECT_TRUE(pill.rect().contains(capsule.toRect()));
    EXPECT_TRUE(pill.hitShape().contains(capsule.center()));
    // The corner of the capsule's box lies outside the rounded end, and the
    // shadow's room around it takes nothing.
    EXPECT_FALSE(pill.hitShape().contains(capsule.topLeft() + QPointF(1, 1)));
    EXPECT_FALSE(pill.hitShape().contains(QPointF(1, 1)));
}

TEST(MessagePillRenderTest, BothTonesDrawOnTheirColour)
{
    for (const Tone tone : {Tone::blocked, Tone::error}) {
        MessagePill pill(tone == Tone::blocked ? QStringLiteral("Orvalin is paused while a password field is active")
                                               : QStringLiteral("Could not insert the text"),
                         tone);
        const QImage image = ViewRender::widget(pill, pill.sizeHint());
        const QRectF capsule = pill.capsuleRect();
        // Right of the text's end, inside the capsule: the fill colour.
        const QPoint inside(int(capsule.right() - 6), int(capsule.center().y()));
        const QColor seen = image.pixelColor(inside);
        const QColor fill = MessagePill::fill(tone);
        // The red is not quite opaque: its own shadow darkens it a little.
        EXPECT_NEAR(seen.red(), fill.red(), 6);
        EXPECT_NEAR(seen.green(), fill.green(), 6);
        // White text and symbol cover part of the capsule.
        int white = 0;
        for (int x = int(capsule.left()); x < int(capsule.right()); ++x)
            white += image.pixelColor(x, int(capsule.center().y())).lightness() > 230 ? 1 : 0;
        EXPECT_GT(white, 5);
        // The shadow falls below the capsule.
        EXPECT_GT(qAlpha(image.pixel(int(capsule.center().x()), int(capsule.bottom()) + 3)), 0);
        ViewRender::savePng(image, tone == Tone::blocked ? QStringLiteral("pill-blocked") : QStringLiteral("pill-error"));
    }
}

} // namespace
