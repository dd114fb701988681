/*
 * Checks that symbol names lead to theme icon names and that even an unlisted name leads to
 * visible pixels. The first test compares each listed symbol with the fallback names, and the
 * second draws names outside the list.
 */
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// The names the editor offers, the starters use and the views draw.
const char* const knownSymbols[] = {
    "magnifyingglass", "pencil.line", "arrow.down.right.and.arrow.up.left", "lightbulb",
    "text.alignleft", "checkmark.seal", "exclamationmark.triangle", "wand.and.stars", "envelope",
    "list.bullet", "chart.bar", "globe", "person.2", "briefcase", "graduationcap", "heart", "bolt",
    "flag", "quote.bubble", "sparkles", "circle", "doc.on.doc", "doc.on.clipboard",
    "checkmark.circle.fill", "text.quote", "circle.grid.cross",
};

TEST(SymbolIconTest, EveryKnownSymbolHasAnIconOfItsOwnInTheTheme)
{
    // An unknown symbol yields just the fallback names, so a listed symbol whose name is among
    // them has no icon of its own.
    const QStringList generic = SymbolIcon::themeNames(QStringLiteral("no.such.symbol"));
    for (const char* symbol : knownSymbols) {
        const QString name = SymbolIcon::themeName(QString::fromUtf8(symbol));
        EXPECT_FALSE(name.isEmpty()) << symbol;
        EXPECT_FALSE(generic.contains(name)) << symbol << " draws as " << name.toStdString();
    }
}

TEST(SymbolIconTest, AnyOtherNameStillDrawsSomething)
{
    for (const QString& symbol : {QStringLiteral("no.such.symbol"), QString(), QStringLiteral("heart.fill")}) {
        EXPECT_FALSE(SymbolIcon::themeName(symbol).isEmpty()) << symbol.toStdString();
        const QPixmap pixmap = SymbolIcon::tinted(symbol, 16, Qt::red);
        ASSERT_FALSE(pixmap.isNull()) << symbol.toStdString();
        const QImage image = pixmap.toImage();
        bool drawn = false;
        // A pixmap can be non-null and still blank. The search stops at the first pixel that is
        // not fully transparent and has some red, the tint asked for above.
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0 && qRed(image.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << symbol.toStdString();
    }
    // A ".fill" name that is not listed takes the icon of its base name.
    EXPECT_EQ(SymbolIcon::themeName(QStringLiteral("heart.fill")), SymbolIcon::themeName(QStringLiteral("heart")));
}

} // namespace
