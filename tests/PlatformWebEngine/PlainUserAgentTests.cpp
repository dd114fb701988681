/*
 * Checks that the toolkit's own product token is taken out of a user agent, and that a text
 * without that token comes back unchanged.
 */
#include "Platform/WebEngine/PlainUserAgent.h"

#include <gtest/gtest.h>

TEST(PlainUserAgent, DropsOnlyTheToolkitToken)
{
    struct Case {
        QString engine;
        QString plain;
    };
    // One neighbouring space goes with the token: "Gecko) QtWebEngine/6.4.2 Chrome" becomes
    // "Gecko) Chrome", and a token at the end leaves no trailing space.
    const Case cases[] = {
        {QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "QtWebEngine/6.4.2 Chrome/102.0.5005.177 Safari/537.36"),
         QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "Chrome/102.0.5005.177 Safari/537.36")},
        {QStringLiteral("Mozilla/5.0 Chrome/102.0 Safari/537.36 QtWebEngine/6.4.2"),
         QStringLiteral("Mozilla/5.0 Chrome/102.0 Safari/537.36")},
        {QStringLiteral("Mozilla/5.0 Chrome/102.0 Safari/537.36"), QStringLiteral("Mozilla/5.0 Chrome/102.0 Safari/537.36")},
        // Not the token: a product whose name merely ends the same way.
        {QStringLiteral("Mozilla/5.0 MyQtWebEngine/1.0 Chrome/102.0"), QStringLiteral("Mozilla/5.0 MyQtWebEngine/1.0 Chrome/102.0")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlainUserAgent::from(c.engine), c.plain) << c.engine.toStdString();
}
