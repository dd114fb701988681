/*
 * Checks, through one table, that turning rich text into plain text keeps the running text with
 * its tabs and line ends, drops headers, notes, hidden groups and binary data, and gives no value
 * instead of an empty string for input it cannot take.
 */
#include "OrvalinServices/Documents/RtfText.h"

#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(RtfTextTest, KeepsTheVisibleCharactersOnly)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"unicode with its fallback skipped", "{\\rtf1\\uc1 a\\u8212?b\\uc2\\u-3913xyc}",
         QStringLiteral("a\u2014b\uF0B7c")},
        {"unicode without fallback", "{\\rtf1\\uc0\\u233\\u233 !}", QStringLiteral("\u00E9\u00E9!")},
        {"fallback of hex bytes", "{\\rtf1\\uc2\\u12354\\'82\\'a0 next}", QStringLiteral("\u3042 next")},
        {"escaped specials", "{\\rtf1 a\\{b\\}c\\\\d}", QStringLiteral("a{b}c\\d")},
        {"hidden and unknown destinations",
         "{\\rtf1{\\*\\listtable{\\list x}}{\\info{\\title T}}{\\*\\unknownthing hidden}shown}",
         QStringLiteral("shown")},
        {"field keeps its result only",
         "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"https://x.example\"}{\\fldrslt the site}}.}",
         QStringLiteral("see the site.")},
        {"headers, footers and notes",
         "{\\rtf1{\\header Page}body{\\footnote note}{\\footer End}}", QStringLiteral("body")},
        {"binary data is skipped whole", "{\\rtf1 a{\\pict\\bin4 }xy{}b}", QStringLiteral("ab")},
        {"table cells and rows", "{\\rtf1\\trowd one\\cell two\\cell\\row three}",
         QStringLiteral("one\ttwo\t\nthree")},
        {"control word ends at its space or digit", "{\\rtf1\\b1bold\\b0  two spaces}",
         QStringLiteral("bold two spaces")},
        {"quotes and dashes", "{\\rtf1\\ldblquote x\\rdblquote\\endash\\emdash\\bullet}",
         QStringLiteral("\u201Cx\u201D\u2013\u2014\u2022")},
        {"Windows 1252 bytes", "{\\rtf1\\ansi\\ansicpg1252 \\'93q\\'94 \\'e0 \\'80}", QStringLiteral("\u201Cq\u201D \u00E0 \u20AC")},
        {"source line breaks are not text", "{\\rtf1 one\r\ntwo\\\nthree}", QStringLiteral("onetwo\nthree")},
        {"not rich text", "plain {\\rtf1 x}", std::nullopt},
        {"too deep", "{\\rtf1 " + QByteArray(RtfText::deepestGroup, '{') + "x}", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfText::plainText(c.rtf), c.text) << c.name;
}

} // namespace
