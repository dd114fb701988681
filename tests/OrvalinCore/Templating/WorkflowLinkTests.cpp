/*
 * Checks the links built from a template and from a shortcut's name. Filled-in values are
 * percent-encoded while the template's own text keeps its meaning as a URL, and the tests compare
 * the fully encoded result so that each escape is visible. Where no link may come out, the result
 * is an empty optional. A manual clock and a fixed US engine make {{date}} predictable.
 */
#include "OrvalinCore/Templating/WorkflowLink.h"
#include "tests/Support/ManualClock.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Keeps a null pointer apart from "": the first means that there is no text, the second that there
// is an empty one.
std::optional<QString> text(const char* utf8)
{
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(utf8);
}

std::optional<QString> encodedLink(const std::optional<QUrl>& url)
{
    if (!url)
        return std::nullopt;
    // The default formatting of QUrl decodes some escapes for display, which would hide whether a
    // value had been encoded.
    return url->toString(QUrl::FullyEncoded);
}

TEST(WorkflowLinkTest, EncodesTheSelectionAndClipboardIntoTheLink)
{
    struct Case {
        const char* templateText;
        const char* selection;
        const char* clipboard;
        const char* link;
    };
    // Letters, digits and -._~ pass through unchanged, other characters become their UTF-8 bytes,
    // so é turns into %C3%A9 and "50% off" into 50%25%20off. A selection of "{{clipboard}}" is
    // encoded, not filled in, although a clipboard is supplied. Missing values leave an empty
    // place, the date keeps its comma, and blanks and line breaks around the whole template are
    // dropped.
    const Case cases[] = {
        {"https://example.com/search?q={{selection}}", "a b&c", nullptr,
         "https://example.com/search?q=a%20b%26c"},
        {"https://x.org/?q={{selection}}", "\u00e9", nullptr, "https://x.org/?q=%C3%A9"},
        {"https://x.org/?q={{selection}}", "-._~AZaz09", nullptr, "https://x.org/?q=-._~AZaz09"},
        {"https://x.org/?q={{selection}}", "\u65e5\u672c \xF0\x9F\x91\x8D", nullptr,
         "https://x.org/?q=%E6%97%A5%E6%9C%AC%20%F0%9F%91%8D"},
        {"https://x.org/?q={{selection}}", "1+1=2?#/%", nullptr,
         "https://x.org/?q=1%2B1%3D2%3F%23%2F%25"},
        {"https://x.org/?q={{selection}}", "line\nbreak", nullptr, "https://x.org/?q=line%0Abreak"},
        {"https://x.org/?c={{clipboard}}&s={{selection}}", "sel", "50% off",
         "https://x.org/?c=50%25%20off&s=sel"},
        {"https://x.org/?q={{selection}}&c={{clipboard}}", nullptr, nullptr, "https://x.org/?q=&c="},
        {"https://x.org/{{app}}", nullptr, nullptr, "https://x.org/"},
        {"https://x.org/{{selection}}", "{{clipboard}}", "never", "https://x.org/%7B%7Bclipboard%7D%7D"},
        {"https://cal.example/?d={{date}}", nullptr, nullptr, "https://cal.example/?d=March%205,%202025"},
        {"  \n https://x.org/a \t\n", nullptr, nullptr, "https://x.org/a"},
        {"mailto:me@example.com?subject={{selection}}", "Hi there", nullptr,
         "mailto:me@example.com?subject=Hi%20there"},
    };
    ManualClock clock(QDateTime(QDate(2025, 3, 5), QTime(15, 7), QTimeZone::utc()));
    const TemplateEngine engine(QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateText);
        EXPECT_EQ(encodedLink(WorkflowLink::url(QString::fromUtf8(c.templateText), text(c.selection),
                                                text(c.clipboard), clock, engine)),
                  text(c.link));
    }
}

TEST(WorkflowLinkTest, RefusesFaultyTemplatesMissingAndDangerousSchemes)
{
    struct Case {
        const char* templateText;
        const char* selection;
    };
    // The first two rows fail in the template itself. The next four name refused schemes, two of
    // them in capitals, so the check cannot depend on case. "notes" and the empty text have no
    // scheme at all.
    const Case cases[] = {
        {"{{selection", nullptr},
        {"https://x.org/{{nope}}", nullptr},
        {"JavaScript:alert(1)", nullptr},
        {"FILE:///etc/hosts", nullptr},
        {"data:text/plain,hi", nullptr},
        {"vbscript:x", nullptr},
        {"notes", nullptr},
        {"", nullptr},
        // A selection cannot bring its own scheme: its colon is encoded.
        {"{{selection}}", "javascript:alert(1)"},
        {"{{selection}}", "https://x.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateText);
        EXPECT_FALSE(WorkflowLink::url(QString::fromUtf8(c.templateText), text(c.selection),
                                       std::nullopt));
    }
}

TEST(WorkflowLinkTest, BuildsTheShortcutsLink)
{
    struct Case {
        const char* name;
        const char* input;
        const char* link;
    };
    // The name is trimmed at its ends and must not be blank. An absent or empty input leaves out
    // both input and text, but a single space counts as input and is sent as %20. Encoding & and =
    // in "A&B=C" keeps them from starting further query items.
    const Case cases[] = {
        {"Morning Notes", "hello", "shortcuts://run-shortcut?name=Morning%20Notes&input=text&text=hello"},
        {" Morning Notes\n", nullptr, "shortcuts://run-shortcut?name=Morning%20Notes"},
        {"Notes", "", "shortcuts://run-shortcut?name=Notes"},
        {"Notes", " ", "shortcuts://run-shortcut?name=Notes&input=text&text=%20"},
        {"A&B=C", "1+1 \u00e9\u00e8 \u65e5", 
         "shortcuts://run-shortcut?name=A%26B%3DC&input=text&text=1%2B1%20%C3%A9%C3%A8%20%E6%97%A5"},
        {"   ", "x", nullptr},
        {"\t\n", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto link = WorkflowLink::shortcut(QString::fromUtf8(c.name), text(c.input));
        EXPECT_EQ(encodedLink(link), text(c.link));
        // Only a non-empty input puts a text item into the link. Reading it back through QUrlQuery
        // shows that it survives decoding unchanged, the plus sign included.
        if (link && c.input && *c.input) {
            EXPECT_EQ(QUrlQuery(*link).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
                      QString::fromUtf8(c.input));
        }
    }
}

} // namespace
