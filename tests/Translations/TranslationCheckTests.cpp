/*
 * Tests the translation check on catalogs built in memory, and the catalog reader on a file and on
 * short pieces of XML. The table test describes sources and translations with small structs, turns
 * them into two catalogs through sourcesOf() and fileOf(), and compares the start of every problem
 * reported. The tests after it pin down the full wording of one problem, the number of plural
 * forms per language, and what the reader accepts or refuses.
 */
#include "tools/TranslationCheck/TranslationCheck.h"

#include <gtest/gtest.h>

namespace {

// One source text. The default context lets a case name only what matters to it, and designated
// initialisers leave the other fields at their defaults.
struct Text {
    QString context = QStringLiteral("Menu");
    QString source;
    QString comment;
    bool numerus = false;
};

// A translation of a source text: `forms` holds one entry for a plain text and one per plural form
// for a counted one. An empty `type` stands for a finished translation, so most cases leave it
// out.
struct Translated {
    Text text;
    QStringList forms;
    QString type;
};

// Builds the source side of a comparison. Each message is unfinished and has no forms, which
// raises no problem, because the check judges the type and forms of the translation only.
TsCatalog sourcesOf(const std::vector<Text>& texts)
{
    TsCatalog catalog;
    catalog.sourceLanguage = QStringLiteral("en");
    for (const Text& text : texts)
        catalog.messages.push_back({text.context, text.source, text.comment, text.numerus, QStringLiteral("unfinished"), {}});
    return catalog;
}

// Builds the translation side. The context, source and comment are copied from the same Text the
// sources use, so an entry matches its source unless a case gives it a different Text.
TsCatalog fileOf(const QString& language, const std::vector<Translated>& entries)
{
    TsCatalog catalog;
    catalog.language = language;
    catalog.sourceLanguage = QStringLiteral("en");
    for (const Translated& entry : entries)
        catalog.messages.push_back(
            {entry.text.context, entry.text.source, entry.text.comment, entry.text.numerus, entry.type, entry.forms});
    return catalog;
}

// This text and the next share context and source and differ only in the comment, which must be
// enough to keep them apart.
const Text save{.source = QStringLiteral("Save")};
const Text saveAsTitle{.source = QStringLiteral("Save"), .comment = QStringLiteral("Window title")};
const Text ofCount{.source = QStringLiteral("%1 of %2")};
const Text vanels{.source = QStringLiteral("%n vanels in %1"), .numerus = true};
// Only %1 counts here; the doubled percent sign is literal, so a translation may put a space
// before it.
const Text percent{.source = QStringLiteral("100%% of %1")};
// The name in braces is a variable that has to survive translation letter for letter.
const Text starter{.context = QStringLiteral("Localized"), .source = QStringLiteral("Explain this.\n\n{{selection}}")};
const Text glance{.context = QStringLiteral("GlanceText"), .source = QStringLiteral("Nothing is in %@ yet.")};

// One row of the table: the sources, a translation of them into `language`, and the problems
// expected from comparing the two.
struct Case {
    const char* name;
    std::vector<Text> sources;
    QString language;
    std::vector<Translated> file;
    QStringList problems; // each expected problem starts with one of these, in order
};

// Cuts each problem at its first colon, so that the table can leave out the text's label:
// "missing: Menu: \"Save\"" becomes "missing". A problem without a colon, such as the one for an
// unknown language, stays whole.
QStringList firstWords(const QStringList& problems)
{
    QStringList words;
    for (const QString& problem : problems)
        words.append(problem.section(u':', 0, 0));
    return words;
}

}

// Every row runs even when an earlier one fails, and a failure prints the row's name with the
// uncut problems.
TEST(TranslationCheck, findsWhatATranslationLacks)
{
    // Polish serves the rows about plural forms because it needs three, so two forms are too few
    // while three with an empty one have the right count.
    const QString pl = QStringLiteral("pl");
    // Placeholders are compared as sorted lists: "%2 件中 %1" passes for "%1 of %2", while "%1 von
    // %2 (%2)" fails because the second %2 stays in the list. In a plural form a missing %n is
    // accepted, yet the message still lists it: "ein Vanel" fails for want of %1 and is reported
    // against "%1 %n".
    const std::vector<Case> cases = {
        {"complete", {save, ofCount}, QStringLiteral("de"), {{save, {"Sichern"}}, {ofCount, {"%1 von %2"}}}, {}},
        {"placeholders in another order", {ofCount}, QStringLiteral("ja"), {{ofCount, {"%2 件中 %1"}}}, {}},
        {"missing text", {save, ofCount}, QStringLiteral("de"), {{ofCount, {"%1 von %2"}}}, {"missing"}},
        {"same source, other comment", {save, saveAsTitle}, QStringLiteral("de"), {{save, {"Sichern"}}}, {"missing"}},
        {"unfinished", {save}, QStringLiteral("fr"), {{save, {"Enregistrer"}, "unfinished"}}, {"unfinished"}},
        {"empty", {save}, QStringLiteral("fr"), {{save, {""}}}, {"empty translation"}},
        {"vanished though used", {save}, QStringLiteral("fr"), {{save, {"Enregistrer"}, "vanished"}},
         {"marked vanished though the sources use it"}},
        {"placeholder lost", {ofCount}, QStringLiteral("de"), {{ofCount, {"%1 von"}}}, {"placeholders %1 instead of %1 %2 in \"%1 von\""}},
        {"placeholder made local", {ofCount}, QStringLiteral("de"), {{ofCount, {"%L1 von %2"}}},
         {"placeholders %2 %L1 instead of %1 %2 in \"%L1 von %2\""}},
        {"placeholder doubled", {ofCount}, QStringLiteral("de"), {{ofCount, {"%1 von %2 (%2)"}}},
         {"placeholders %1 %2 %2 instead of %1 %2 in \"%1 von %2 (%2)\""}},
        {"percent sign is no placeholder", {percent}, QStringLiteral("fr"), {{percent, {"100 %% de %1"}}}, {}},
        {"platform placeholder kept", {glance}, QStringLiteral("de"), {{glance, {"In %@ ist noch nichts."}}}, {}},
        {"platform placeholder lost", {glance}, QStringLiteral("de"), {{glance, {"Noch leer."}}},
         {"placeholders  instead of %@ in \"Noch leer.\""}},
        {"template variable kept", {starter}, QStringLiteral("de"), {{starter, {"Erkläre das.\n\n{{selection}}"}}}, {}},
        {"template variable translated", {starter}, QStringLiteral("de"), {{starter, {"Erkläre das.\n\n{{Auswahl}}"}}},
         {"placeholders  instead of {{selection}} in \"Erkläre das.\n\n{{Auswahl}}\""}},
        {"plural forms complete", {vanels}, pl,
         {{vanels, {"%n vanel w %1", "%n vanele w %1", "%n vaneli w %1"}}}, {}},
        {"plural form may leave the count out", {vanels}, QStringLiteral("de"),
         {{vanels, {"ein Vanel in %1", "%n Vanels in %1"}}}, {}},
        {"plural form lost another placeholder", {vanels}, QStringLiteral("de"),
         {{vanels, {"ein Vanel", "%n Vanels in %1"}}}, {"placeholders  instead of %1 %n in \"ein Vanel\""}},
        {"plural forms too few", {vanels}, pl, {{vanels, {"%n vanel w %1", "%n vanele w %1"}}},
         {"2 plural forms instead of 3"}},
        {"plural form empty", {vanels}, pl, {{vanels, {"%n vanel w %1", "", "%n vaneli w %1"}}},
         {"empty translation"}},
        {"plural text written as a plain one", {vanels}, QStringLiteral("de"), {{{.source = vanels.source}, {"%n Vanels"}}},
         {"plural forms do not match the sources"}},
        {"Arabic has six forms", {vanels}, QStringLiteral("ar"),
         {{vanels, {"%n a %1", "%n b %1", "%n c %1", "%n d %1", "%n e %1", "%n f %1"}}}, {}},
        {"English needs only plural texts", {save, vanels}, QStringLiteral("en"),
         {{vanels, {"%n vanel in %1", "%n vanels in %1"}}}, {}},
        {"English plural texts unfilled", {save, vanels}, QStringLiteral("en"), {{vanels, {"", ""}, "unfinished"}},
         {"unfinished"}},
        {"English plural text missing", {save, vanels}, QStringLiteral("en_GB"), {}, {"missing"}},
        {"text the sources dropped", {save}, QStringLiteral("de"), {{save, {"Sichern"}}, {ofCount, {"%1 von %2"}}},
         {"not in the sources (run scripts/translations-update)"}},
        {"unknown language", {save}, QStringLiteral("xx"), {{save, {"Save"}}}, {"unknown language \"xx\""}},
    };
    for (const Case& c : cases) {
        // The order matters in this comparison: an unknown language comes first, then problems in
        // the order of the sources, then texts the sources no longer have.
        const QStringList problems = TranslationCheck::problems(sourcesOf(c.sources), fileOf(c.language, c.file));
        EXPECT_EQ(firstWords(problems), c.problems) << c.name << ": " << problems.join(u'\n').toStdString();
    }
}

TEST(TranslationCheck, namesTheTextInItsProblem)
{
    // The translation has no messages at all, so the one source text gives exactly one problem.
    // Its comment appears in brackets, which tells it from the plain "Save".
    const QStringList problems =
        TranslationCheck::problems(sourcesOf({saveAsTitle}), fileOf(QStringLiteral("de"), {}));
    EXPECT_EQ(problems, QStringList{QStringLiteral("missing: Menu: \"Save\" (Window title)")});
}

TEST(TranslationCheck, knowsThePluralFormsOfEveryOfferedLanguage)
{
    // Codes with a region or script take the count of their base language: es_MX that of es,
    // zh_Hans and zh_Hant both that of zh.
    const std::vector<std::pair<const char*, int>> languages = {
        {"en", 2}, {"de", 2}, {"es", 2}, {"es_MX", 2}, {"fr", 2}, {"it", 2}, {"ja", 1}, {"ko", 1}, {"pt_BR", 2},
        {"zh_Hans", 1}, {"zh_Hant", 1}, {"nl", 2}, {"hi", 2}, {"he", 2}, {"th", 1}, {"vi", 1}, {"tr", 1}, {"pl", 3},
        {"sv", 2}, {"id", 1}, {"ar", 6},
    };
    for (const auto& [language, forms] : languages)
        EXPECT_EQ(TranslationCheck::pluralForms(QString::fromLatin1(language)), forms) << language;
}

TEST(TsCatalog, readsAFileAsLupdateWritesIt)
{
    QString error;
    const auto catalog = TsCatalog::read(QStringLiteral(ORVALIN_TEST_DATA_DIR "/written-by-lupdate.ts"), &error);
    // Stops the test here on failure, as the lines below dereference the optional; the size is
    // asserted for the same reason before the messages are indexed.
    ASSERT_TRUE(catalog) << error.toStdString();
    EXPECT_EQ(catalog->language, QStringLiteral("pl"));
    EXPECT_EQ(catalog->sourceLanguage, QStringLiteral("en"));
    ASSERT_EQ(catalog->messages.size(), 2u);
    const TsMessage& plain = catalog->messages[0];
    EXPECT_EQ(plain.context, QStringLiteral("ClipboardTab"));
    // XML cannot hold a bare ampersand or opening angle bracket in text, so this shows that the
    // reader gives back the decoded characters.
    EXPECT_EQ(plain.source, QStringLiteral("Clear & keep <%1>"));
    EXPECT_EQ(plain.comment, QStringLiteral("Button"));
    EXPECT_FALSE(plain.numerus);
    EXPECT_EQ(plain.forms, QStringList{QStringLiteral("Wyczyść i zachowaj <%1>")});
    const TsMessage& counted = catalog->messages[1];
    EXPECT_TRUE(counted.numerus);
    EXPECT_EQ(counted.comment, QString());
    EXPECT_EQ(counted.type, QStringLiteral("unfinished"));
    // The empty third form must stay in the list: dropped, it would look like a form too few
    // instead of one not yet filled in.
    EXPECT_EQ(counted.forms, (QStringList{QStringLiteral("%n linia"), QStringLiteral("%n linie"), QString()}));
}

// Three ways to fail: well-formed XML with another root element, a TS document cut off inside a
// message, and a path with no file behind it.
TEST(TsCatalog, refusesWhatIsNotATsFile)
{
    QString error;
    EXPECT_FALSE(TsCatalog::parse("<html><body/></html>", &error));
    EXPECT_FALSE(TsCatalog::parse("<TS language=\"de\"><context><name>A</name><message>", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(TsCatalog::read(QStringLiteral(ORVALIN_TEST_DATA_DIR "/no-such-file.ts"), &error));
}
