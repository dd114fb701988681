/*
 * Checks the path of a template from text to output: parsing into literal and variable tokens,
 * reporting the first fault, and rendering the tokens against a context. Dates are tested with one
 * fixed instant, fifthOfMarch, and an explicit locale and zone, so that results do not depend on
 * the machine's settings. The later tests cover what builds on parsing: the set of variables used,
 * the check for a needed selection, and the preview that shows phrases in place of values. Across
 * them, a faulty template yields no partial result.
 */
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Templating/TemplateEngine.h"
#include "OrvalinCore/Templating/TemplatePreview.h"

#include <gtest/gtest.h>

namespace {

using Tokens = std::vector<TemplateToken>;

TemplateToken lit(const char* text)
{
    return TemplateToken::literal(QString::fromUtf8(text));
}

TemplateToken var(TemplateVariable variable)
{
    return TemplateToken::variable(variable);
}

// 2025-03-05 15:07 UTC, a Wednesday.
const QDateTime fifthOfMarch = QDateTime(QDate(2025, 3, 5), QTime(15, 7), QTimeZone::utc());

// Locale and zone are both pinned; with these, fifthOfMarch reads March 5, 2025 and 3:07 PM.
TemplateEngine americanEngine()
{
    return TemplateEngine(QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc());
}

TEST(TemplateEngineTest, ParsesIntoTokens)
{
    struct Case {
        const char* text;
        Tokens tokens;
    };
    // Names match without regard to case and to surrounding blanks, including tab, no-break space
    // and em space. The first }} closes a variable, so "{{app}}}" leaves one brace as text. Single
    // braces and a }} with no opening stay literal, and a run of plain text forms one token.
    const Case cases[] = {
        {"", {}},
        {"Hi {{selection}}{{clipboard}}!",
         {lit("Hi "), var(TemplateVariable::selection), var(TemplateVariable::clipboard), lit("!")}},
        {"{{ Selection }}", {var(TemplateVariable::selection)}},
        {"{{\tDATE\t}}", {var(TemplateVariable::date)}},
        {"{{\u00a0time\u2003}}", {var(TemplateVariable::time)}},
        {"{{app}}}", {var(TemplateVariable::app), lit("}")}},
        {"{selection}", {lit("{selection}")}},
        {"a { b", {lit("a { b")}},
        {"x {", {lit("x {")}},
        {"}} done", {lit("}} done")}},
        {"caf\u00e9 {{date}} \xF0\x9F\x91\x8D", {lit("caf\u00e9 "), var(TemplateVariable::date), lit(" \xF0\x9F\x91\x8D")}},
        // A brace carrying a combining mark is one character, not a brace.
        {"{\u0301{app}}", {lit("{\u0301{app}}")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = TemplateEngine::parse(QString::fromUtf8(c.text));
        EXPECT_FALSE(parsed.error);
        EXPECT_EQ(parsed.tokens, c.tokens);
    }
}

TEST(TemplateEngineTest, ReportsTheFirstFaultInTheUsersWords)
{
    const QString available = QStringLiteral(
        ". Available: {{selection}}, {{clipboard}}, {{date}}, {{time}}, {{app}}");
    struct Case {
        const char* text;
        QString message;
    };
    // The quoted name is trimmed, as " Foo " shows, but a newline is not a blank here, so
    // "{{date\n}}" is unknown. In "{{{selection}}}" the name starts after two braces and is
    // "{selection". With a bar, the text is trimmed first and then cut, which leaves the space in
    // "{{selection }}". An empty part before the bar is passed over, giving "upper", and a lone
    // bar is quoted itself. In the last row the unknown name comes before the unclosed one and
    // wins.
    const Case cases[] = {
        {"{{}}", QStringLiteral("Unknown variable {{}}") + available},
        {"{{ Foo }}", QStringLiteral("Unknown variable {{Foo}}") + available},
        {"{{date\n}}", QStringLiteral("Unknown variable {{date\n}}") + available},
        {"{{{selection}}}", QStringLiteral("Unknown variable {{{selection}}") + available},
        {"{{foo|bar}}", QStringLiteral("Modifiers aren't supported yet, use {{foo}} on its own.")},
        {"{{ selection | upper }}",
         QStringLiteral("Modifiers aren't supported yet, use {{selection }} on its own.")},
        {"{{|upper}}", QStringLiteral("Modifiers aren't supported yet, use {{upper}} on its own.")},
        {"{{|}}", QStringLiteral("Modifiers aren't supported yet, use {{|}} on its own.")},
        {"{{selection", QStringLiteral("Unclosed {{ in template.")},
        {"{{selection}", QStringLiteral("Unclosed {{ in template.")},
        {"{{app}} and {{date", QStringLiteral("Unclosed {{ in template.")},
        {"{{bad}} then {{selection", QStringLiteral("Unknown variable {{bad}}") + available},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = TemplateEngine::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed.error);
        // Nothing parsed before the fault is handed out: "{{app}} and {{date" gives no tokens
        // although {{app}} is valid.
        EXPECT_TRUE(parsed.tokens.empty());
        EXPECT_EQ(parsed.error->message(), c.message);
        EXPECT_EQ(TemplateEngine::validate(QString::fromUtf8(c.text)), parsed.error);
    }
    // The error carries the trimmed name in the user's own case, without the braces; message()
    // puts them back.
    EXPECT_EQ(TemplateEngine::parse(QStringLiteral("{{ Foo }}")).error,
              TemplateError::unknownVariable(QStringLiteral("Foo")));
    EXPECT_FALSE(TemplateEngine::validate(QStringLiteral("Fine {{app}}")));
}

TEST(TemplateEngineTest, RendersValuesWithoutExpandingThemAgain)
{
    const TemplateEngine engine = americanEngine();
    // The selection itself contains {{clipboard}}. If rendered text were parsed again, "clip"
    // would appear in its place.
    const TemplateContext full{QStringLiteral("{{clipboard}} sel"), QStringLiteral("clip"),
                               QStringLiteral("Notes"), fifthOfMarch};
    // A missing selection, clipboard or app renders as nothing, so
    // "[{{selection}}|{{clipboard}}|{{app}}]" becomes "[||]". The date is still given and still
    // renders.
    const TemplateContext empty{std::nullopt, std::nullopt, std::nullopt, fifthOfMarch};
    struct Case {
        const char* text;
        // A reference, so the contexts have to be declared before the table and outlive it.
        const TemplateContext& context;
        const char* rendered;
    };
    // The expected US time has a narrow no-break space, U+202F, before PM; an ordinary space would
    // not compare equal.
    const Case cases[] = {
        {"", full, ""},
        {"[{{selection}}|{{clipboard}}|{{app}}]", full, "[{{clipboard}} sel|clip|Notes]"},
        {"[{{selection}}|{{clipboard}}|{{app}}]", empty, "[||]"},
        {"On {{date}} at {{TIME}}", empty, "On March 5, 2025 at 3:07\u202fPM"},
        {"a { b }} {selection}", full, "a { b }} {selection}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rendered = engine.render(QString::fromUtf8(c.text), c.context);
        EXPECT_FALSE(rendered.error);
        EXPECT_EQ(rendered.text, QString::fromUtf8(c.rendered));
    }
    EXPECT_EQ(engine.render(QStringLiteral("{{x}}"), full).error,
              TemplateError::unknownVariable(QStringLiteral("x")));
}

TEST(TemplateEngineTest, WritesDatesInTheEnginesLocaleAndZone)
{
    struct Case {
        QLocale locale;
        QTimeZone zone;
        const char* date;
        const char* time;
    };
    // The last row shows that the zone is applied before either part is formatted: 15:07 UTC is
    // thirteen hours earlier than Auckland's summer time, so the clock reads 04:07 and the date
    // moves on to 6 March.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc(), "March 5, 2025", "3:07\u202fPM"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QTimeZone::utc(), "5 March 2025", "15:07"},
        {QLocale(QLocale::German, QLocale::Germany), QTimeZone::utc(), "5. M\u00e4rz 2025", "15:07"},
        {QLocale(QLocale::Japanese, QLocale::Japan), QTimeZone::utc(), "2025\u5e743\u67085\u65e5", "15:07"},
        {QLocale(QLocale::Hungarian, QLocale::Hungary), QTimeZone::utc(), "2025. m\u00e1rcius 5.", "15:07"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QTimeZone(QByteArray("Pacific/Auckland")),
         "6 March 2025", "04:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const TemplateEngine engine(c.locale, c.zone);
        EXPECT_EQ(engine.formatDate(fifthOfMarch), QString::fromUtf8(c.date));
        EXPECT_EQ(engine.formatTime(fifthOfMarch), QString::fromUtf8(c.time));
    }
}

// Every language the app offers, with the long date and short time as the
// language's own data writes them: no weekday and nothing that went with it, no
// pattern letter left unformatted, and the language's usual calendar and digits.
TEST(TemplateEngineTest, WritesDatesInEveryOfferedLanguage)
{
    struct Case {
        const char* code;
        const char* date;
        const char* time;
    };
    // Some rows differ in more than words. Thai counts Buddhist years, 2025 + 543 = 2568, Arabic
    // uses its own digits, Indonesian puts a dot between hour and minute, and Korean and
    // Traditional Chinese write the part of the day before the time.
    const Case cases[] = {
        {"en", "March 5, 2025", "3:07\u202fPM"},
        {"de", "5. M\u00e4rz 2025", "15:07"},
        {"es", "5 de marzo de 2025", "15:07"},
        {"es-MX", "5 de marzo de 2025", "15:07"},
        {"fr", "5 mars 2025", "15:07"},
        {"it", "5 marzo 2025", "15:07"},
        {"ja", "2025\u5e743\u67085\u65e5", "15:07"},
        {"ko", "2025\ub144 3\uc6d4 5\uc77c", "\uc624\ud6c4 3:07"},
        {"pt-BR", "5 de mar\u00e7o de 2025", "15:07"},
        {"zh-Hans", "2025\u5e743\u67085\u65e5", "15:07"},
        {"zh-Hant", "2025\u5e743\u67085\u65e5", "\u4e0b\u53483:07"},
        {"nl", "5 maart 2025", "15:07"},
        {"hi", "5 \u092e\u093e\u0930\u094d\u091a 2025", "3:07 pm"},
        {"he", "5 \u05d1\u05de\u05e8\u05e5 2025", "15:07"},
        {"th", "5 \u0e21\u0e35\u0e19\u0e32\u0e04\u0e21 2568", "15:07"},
        {"vi", "5 th\u00e1ng 3, 2025", "15:07"},
        {"tr", "5 Mart 2025", "15:07"},
        {"pl", "5 marca 2025", "15:07"},
        {"sv", "5 mars 2025", "15:07"},
        {"id", "5 Maret 2025", "15.07"},
        {"ar", "\u0665 \u0645\u0627\u0631\u0633 \u0662\u0660\u0662\u0665", "\u0663:\u0660\u0667 \u0645"},
    };
    QStringList covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Collected in table order for the check after the loop.
        covered << QString::fromLatin1(c.code);
        const TemplateEngine engine(QLocale(QString::fromLatin1(c.code)), QTimeZone::utc());
        EXPECT_EQ(engine.formatDate(fifthOfMarch), QString::fromUtf8(c.date));
        EXPECT_EQ(engine.formatTime(fifthOfMarch), QString::fromUtf8(c.time));
    }
    // Both lists are compared in order, so a newly offered language needs a row here, at the same
    // position as in AppLanguage::supported().
    EXPECT_EQ(covered, AppLanguage::supported());
}

TEST(TemplateEngineTest, TellsWhichVariablesATemplateUses)
{
    using Set = QSet<TemplateVariable>;
    // {{date}} and {{DATE}} are the same variable and count once.
    EXPECT_EQ(TemplateEngine::variables(QStringLiteral("{{date}} {{app}} {{DATE}}")),
              (Set{TemplateVariable::date, TemplateVariable::app}));
    // One unknown name empties the whole set, even though {{date}} before it is valid.
    EXPECT_EQ(TemplateEngine::variables(QStringLiteral("{{date}} {{nope}}")), Set{});
    EXPECT_TRUE(TemplateEngine::requiresSelection(QStringLiteral("{{ SELECTION }}")));
    // An unclosed {{selection is a fault, not a use of the selection, so the answer is false.
    EXPECT_FALSE(TemplateEngine::requiresSelection(QStringLiteral("{{selection")));
    EXPECT_FALSE(TemplateEngine::requiresSelection(QStringLiteral("{{clipboard}}")));
}

TEST(TemplateVariableTest, NamesAndRawValues)
{
    QStringList names;
    // The loop gathers names in the order of allCases(), which the joined text below then pins. It
    // is the same order in which the error messages list the available variables.
    for (TemplateVariable variable : TemplateVariable::allCases()) {
        names << variable.displayName();
        EXPECT_EQ(variable.needsSelection(), variable == TemplateVariable::selection);
        EXPECT_EQ(TemplateVariable::fromRawValue(variable.rawValue()), variable);
    }
    EXPECT_EQ(names.join(u' '), QStringLiteral("{{selection}} {{clipboard}} {{date}} {{time}} {{app}}"));
    // The raw value lookup is case-sensitive, whereas parsing accepts "{{ Selection }}". Folding
    // the case is therefore up to the parser and must not be left to this function.
    EXPECT_FALSE(TemplateVariable::fromRawValue(u"Selection"));
}

TEST(TemplatePreviewTest, ShowsEachVariableAsItsPhrase)
{
    struct Case {
        const char* text;
        std::optional<QString> plain;
    };
    // An empty template gives an empty text, while a faulty one gives no value; callers can tell
    // the two apart. QString() stands for the empty text because Qt treats null and empty strings
    // as equal in comparisons.
    const Case cases[] = {
        {"Fix: {{selection}}", QStringLiteral("Fix: [the text you selected]")},
        {"At {{time}} in {{app}}", QStringLiteral("At [the time] in [the app you are typing in]")},
        {"{{clipboard}}{{date}}", QStringLiteral("[what you last copied][today's date]")},
        {"plain", QStringLiteral("plain")},
        {"", QString()},
        {"{{bad}}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TemplatePreview::plain(QString::fromUtf8(c.text)), c.plain);
    }
    using Part = TemplatePreview::Part;
    // The parts carry the bare phrase; the square brackets appear only in the plain form.
    EXPECT_EQ(TemplatePreview::parts(QStringLiteral("Fix: {{selection}}")),
              (std::vector<Part>{Part::text(QStringLiteral("Fix: ")),
                                 Part::fill(QStringLiteral("the text you selected"))}));
    EXPECT_FALSE(TemplatePreview::parts(QStringLiteral("{{selection")));
}

} // namespace
