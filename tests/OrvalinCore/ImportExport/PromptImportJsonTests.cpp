/*
 * Checks how JSON text becomes prompts, from the parser's ordered objects up to the finished
 * items. The table runs text through PromptImport::fromJSON, while the nesting and repeated-key
 * tests also call OrderedJson::parseDocument, whose result tells a refused document from one that
 * merely holds no prompts. Key order matters at both levels, because folders come out in file
 * order and NAME wins over a later name.
 */
#include "OrvalinCore/ImportExport/OrderedJson.h"
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "tests/OrvalinCore/ImportExport/ImportCases.h"

#include <gtest/gtest.h>

using namespace ImportCases;

namespace {

// Counts the innermost value as a level of its own, so nested(3, "1") gives [[1]]: two arrays and
// a number.
QString nested(int levels, const QString& inner)
{
    return QString(levels - 1, u'[') + inner + QString(levels - 1, u']');
}

// Folder keys and container names supply the group: in {"name": "Writing", "prompts": [...]} it is
// "Writing", not "prompts". A string is a prompt only inside a list, so the author beside a folder
// and a lone top-level string give nothing.
TEST(PromptImportJsonTest, ShapesOfPromptLists)
{
    // JSON text and the prompts it gives.
    const NamedCase<QString, Items> cases[] = {
        {"a list of strings", QStringLiteral(R"(["Summarize this text.\nShort.", "  ", "Translate to French"])"),
         {item("Summarize this text", "Summarize this text.\nShort."),
          item("Translate to French", "Translate to French")}},
        {"a list of objects; name beats an earlier title",
         QStringLiteral(R"([{"title": "T", "prompt": " P1 "}, {"title": "t2", "Name": "n2", "prompt": "P2"}])"),
         {item("T", "P1"), item("n2", "P2")}},
        {"folders named by keys, in file order and case",
         QStringLiteral(R"({"Writing": [{"name": "a", "text": "A"}], "coding": [{"name": "b", "text": "B"}]})"),
         {item("a", "A", QStringLiteral("Writing")), item("b", "B", QStringLiteral("coding"))}},
        {"a named container passes its name on",
         QStringLiteral(R"({"name": "Writing", "prompts": [{"title": "x", "content": "X"}]})"),
         {item("x", "X", QStringLiteral("Writing"))}},
        {"an unnamed container passes the current group on",
         QStringLiteral(R"({"items": [{"title": "x", "content": "X"}]})"), {item("x", "X")}},
        {"the group key of a prompt",
         QStringLiteral(R"([{"name": "n", "content": "c", "category": "Cat"}])"),
         {item("n", "c", QStringLiteral("Cat"))}},
        {"a prompt key holding an object is walked as a folder",
         QStringLiteral(R"({"prompt": {"x": [{"name": "n", "body": "b"}]}, "title": "T"})"),
         {item("n", "b", QStringLiteral("x"))}},
        {"a blank template key gives way to the next one",
         QStringLiteral(R"([{"prompt": " ", "text": "T"}, {"prompt": "", "list": ["Inner."]}])"),
         {item("T", "T"), item("Inner", "Inner.")}},
        {"NAME in capitals, and a second name key is ignored",
         QStringLiteral(R"([{"NAME": "first", "name": "second", "Prompt": "p"}])"), {item("first", "p")}},
        {"strings and numbers beside folders are passed over",
         QStringLiteral(R"({"version": 2, "author": "me", "Drafts": ["Do it now."], "tags": [["x"]]})"),
         {item("Do it now", "Do it now.", QStringLiteral("Drafts"))}},
        {"a lone string", QStringLiteral(R"("Summarize")"), {}},
        {"a number", QStringLiteral("12.5e3"), {}},
        {"null", QStringLiteral("null"), {}},
        {"trailing text", QStringLiteral(R"(["a"] x)"), {}},
        {"a trailing comma", QStringLiteral(R"(["a",])"), {}},
        {"a trailing comma in an object", QStringLiteral(R"({"a": ["b"],})"), {}},
        {"a comment", QStringLiteral("[\"a\"] // note"), {}},
        {"single quotes", QStringLiteral("['a']"), {}},
        {"an unquoted key", QStringLiteral("{a: [\"b\"]}"), {}},
        {"a bare word", QStringLiteral("[nope]"), {}},
        {"not quite a number", QStringLiteral("[01, \"a\"]"), {}},
        {"byte-order marks between tokens",
         QStringLiteral("\uFEFF[\uFEFF\"a b\"\uFEFF,\uFEFF\"c\"]\uFEFF"), {item("a b", "a b"), item("c", "c")}},
        {"escapes and surrogates",
         QStringLiteral(R"(["\ud83d\ude00 \u00e9\t\/\q\ud83d!\ude00"])"),
         {item(QStringLiteral("\U0001F600 \u00e9 /q"), QStringLiteral("\U0001F600 \u00e9\t/q!"))}},
        {"characters outside the BMP as they stand and after a backslash",
         QStringLiteral("[\"\U0001F680 go\\\U0001F680\"]"),
         {item(QStringLiteral("\U0001F680 go\U0001F680"), QStringLiteral("\U0001F680 go\U0001F680"))}},
        {"a short unicode escape", QStringLiteral(R"(["\u12"])"), {}},
    };
    expectEachCase(cases, PromptImport::fromJSON);
}

TEST(PromptImportJsonTest, NestingDeeperThan64LevelsIsRefused)
{
    const Items one{item("deep", "deep")};
    // 63 arrays plus the string make exactly 64 levels and are read; one array more and the whole
    // document gives nothing.
    EXPECT_EQ(PromptImport::fromJSON(nested(64, QStringLiteral("\"deep\""))), one);
    EXPECT_EQ(PromptImport::fromJSON(nested(65, QStringLiteral("\"deep\""))), Items{});
    // A number gives no prompt at any depth, so the parser is asked directly, which shows that the
    // limit lies in parsing.
    EXPECT_TRUE(OrderedJson::parseDocument(nested(64, QStringLiteral("1"))));
    EXPECT_FALSE(OrderedJson::parseDocument(nested(65, QStringLiteral("1"))));

    QString objects = QStringLiteral("\"x\"");
    // Runs 64 times, so 64 objects and the string make 65 levels: objects use up the same
    // allowance as arrays.
    for (int level = 1; level < 65; ++level)
        objects = QStringLiteral("{\"k\":") + objects + u'}';
    EXPECT_FALSE(OrderedJson::parseDocument(objects));
    // Depth is given back on the way out: wide documents are not deep.
    QString wide = QStringLiteral("[") + nested(63, QStringLiteral("0"));
    // The outer bracket is level 1 and each element adds 63, so all 101 elements reach exactly 64.
    // A counter that failed to step back would pass the limit at the second element.
    for (int i = 0; i < 100; ++i)
        wide += u',' + nested(63, QStringLiteral("0"));
    EXPECT_TRUE(OrderedJson::parseDocument(wide + u']'));
}

TEST(PromptImportJsonTest, KeysKeepTheirOrderAndARepeatedKeyTakesItsLastValue)
{
    // The second "b" replaces the value in the first one's place, so three written keys leave two
    // members, b before a.
    const auto value = OrderedJson::parseDocument(QStringLiteral(R"({"b": 1, "a": [], "b": "x"})"));
    ASSERT_TRUE(value && value->object());
    const OrderedJson::Object& members = *value->object();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].key, QStringLiteral("b"));
    ASSERT_TRUE(members[0].value.string());
    EXPECT_EQ(*members[0].value.string(), QStringLiteral("x"));
    EXPECT_EQ(members[1].key, QStringLiteral("a"));
    EXPECT_TRUE(members[1].value.array());
}

// Objects past a few keys are looked up through an index; the rule is the same.
TEST(PromptImportJsonTest, ARepeatedKeyOfALargeObjectTakesItsLastValue)
{
    QString text = QStringLiteral("{");
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("\"k%1\": \"first %1\", ").arg(i);
    text += QStringLiteral(R"("k3": "last 3", "k30": "last 30"})");
    const auto value = OrderedJson::parseDocument(text);
    ASSERT_TRUE(value && value->object());
    const OrderedJson::Object& members = *value->object();
    // 42 pairs are written but only 40 keys differ; since a repeat keeps the first position, index
    // 3 still holds k3, and the untouched k39 keeps "first 39".
    ASSERT_EQ(members.size(), 40u);
    EXPECT_EQ(members[3].key, QStringLiteral("k3"));
    EXPECT_EQ(*members[3].value.string(), QStringLiteral("last 3"));
    EXPECT_EQ(*members[30].value.string(), QStringLiteral("last 30"));
    EXPECT_EQ(*members[39].value.string(), QStringLiteral("first 39"));
}

TEST(PromptImportJsonTest, APromptWhoseTextIsGivenTwiceTakesTheLast)
{
    const auto items = PromptImport::fromJSON(
        QStringLiteral(R"([{"name": "Fix", "prompt": "old text", "prompt": "new text"}])"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].templateText, QStringLiteral("new text"));
}

} // namespace
