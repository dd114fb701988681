/*
 * Checks the XmlText helpers that undo entities, find an attribute's value in the text of a tag
 * and join the contents of t elements.
 */
#include "OrvalinCore/ImportExport/XmlText.h"

#include "tests/OrvalinCore/ImportExport/ImportCases.h"

#include <gtest/gtest.h>

using namespace ImportCases;

namespace {

TEST(XmlTextTest, UnescapesOneLevelOfEntities)
{
    // Whatever is not understood stays as written, including an upper-case X, a surrogate and a
    // value past 10FFFF. Eight digits are accepted and nine are not, so only the first 65 becomes
    // A. Text produced by one replacement is not unescaped again.
    const TextCase cases[] = {
        {u"no entities", u"no entities"},
        {u"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;", u"a & b <c> \"d\" 'e'"},
        {u"&#233;&#xE9;&#xe9;", u"\u00e9\u00e9\u00e9"},
        {u"&#x1F600;", u"\U0001F600"},
        {u"&amp;lt;", u"&lt;"},
        {u"&#XE9; &nbsp; & alone", u"&#XE9; &nbsp; & alone"},
        {u"&#xD800; &#x110000; &#; &#x; &#12a;", u"&#xD800; &#x110000; &#; &#x; &#12a;"},
        {u"&#00000065; &#000000065;", u"A &#000000065;"},
        {u"&&amp;", u"&&"},
        {u"trailing &", u"trailing &"},
    };
    expectEachText(cases, XmlText::unescape);
}

TEST(XmlTextTest, AttributesAreLiteralNamesWithDoubleQuotedValues)
{
    const QString tag = QStringLiteral(" w:val=\"Heading&amp;1\" xw:val=\"no\" r='single' t=\"s\"");
    EXPECT_EQ(XmlText::attribute(QStringLiteral("w:val"), tag), QStringLiteral("Heading&1"));
    EXPECT_EQ(XmlText::attribute(QStringLiteral("t"), tag), QStringLiteral("s"));
    EXPECT_FALSE(XmlText::attribute(QStringLiteral("r"), tag));
    EXPECT_FALSE(XmlText::attribute(QStringLiteral("val"), tag));
    // The dot in the name must match only itself, so xzy is not taken for x.y.
    EXPECT_EQ(XmlText::attribute(QStringLiteral("x.y"), QStringLiteral("x.y=\"1\"")), QStringLiteral("1"));
    EXPECT_FALSE(XmlText::attribute(QStringLiteral("x.y"), QStringLiteral("xzy=\"1\"")));
}

TEST(XmlTextTest, TextRunsJoinEveryTextElement)
{
    // The tab element and the empty t add nothing, while spaces and line breaks inside a t are
    // kept.
    EXPECT_EQ(XmlText::textRuns(QStringLiteral("<r><t>One</t></r><r><t xml:space=\"preserve\"> &amp;\ntwo</t>"
                                               "<tab/><t/></r>")),
              QStringLiteral("One &\ntwo"));
}

} // namespace
