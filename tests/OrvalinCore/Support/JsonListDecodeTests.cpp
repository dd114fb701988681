/*
 * Checks a list decoder that reuses the records of an earlier decode where their text has not
 * changed. Most tests edit earlierText and pass the result to decodeAfter, which decodes it with
 * the earlier records at hand and compares the outcome with a plain Json::decode of the same
 * bytes. It then repeats the decode through expectTakingDecodesAlike, with a list the decoder may
 * take from. Reuse can't be seen in the values, which are equal either way, so it is counted by
 * the string data that records share.
 */
#include "OrvalinCore/Support/JsonListDecode.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

struct Item {
    QString name;
    qint64 count = 0;

    bool operator==(const Item& other) const { return name == other.name && count == other.count; }

    static const JsonRecord<Item>& jsonRecord()
    {
        using P = JsonRecord<Item>::Presence;
        // A missing count reads as 0, which lets the cases below add records such as {"name":
        // "new"}.
        static const JsonRecord<Item> record =
            JsonRecord<Item>().field("name", &Item::name).field("count", &Item::count, P::defaulted);
        return record;
    }
};

using Items = std::vector<Item>;

// The edits below match this text byte for byte, line breaks and two-space indents included, so a
// change of layout here breaks their patterns.
const QByteArray earlierText = R"([
  {"name": "alpha", "count": 1},
  {"name": "beta", "count": 2},
  {"name": "gamma", "count": 3},
  {"name": "delta", "count": 4},
  {"name": "epsilon", "count": 5}
])";

// How many of the records were taken from the earlier decode rather than read
// again: only those share their text's data with it.
int takenFrom(const Items& earlier, const Items& records)
{
    int taken = 0;
    for (const Item& record : records) {
        // QString copies share one buffer until one is modified, while a name parsed again gets a
        // buffer of its own even when its letters are the same. Each record is compared with all
        // the earlier ones, so a record that moved to another place still counts.
        for (const Item& before : earlier)
            taken += record.name.isSharedWith(before.name) ? 1 : 0;
    }
    return taken;
}

// The decode, checked against a fresh decode of the same bytes and against the
// item texts it reports.
struct Decoded {
    std::optional<Items> records;
    int taken = 0;
};

// A list that nothing else uses is taken rather than copied: the same records,
// the same texts shared, the same places; left whole when the bytes are refused.
void expectTakingDecodesAlike(const Items& earlier, const std::vector<JsonDocument::Span>& earlierItems,
                              const QByteArray& text, const Decoded& copied,
                              const std::vector<JsonDocument::Span>& copiedItems)
{
    // The list is passed non-const here, where decodeAfter passes a const one. Copying the vector
    // copies the strings as shared data, so records taken out of `unshared` can still be
    // recognised by comparing them with `earlier`.
    Items unshared = earlier;
    std::vector<JsonDocument::Span> items;
    const std::optional<Items> taken = JsonListDecode<Item>(earlierText, earlierItems, unshared).decode(text, items);
    EXPECT_EQ(taken, copied.records);
    ASSERT_EQ(items.size(), copiedItems.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].offset, copiedItems[i].offset);
        EXPECT_EQ(items[i].size, copiedItems[i].size);
    }
    if (taken)
        EXPECT_EQ(takenFrom(earlier, *taken), copied.taken);
    else
        EXPECT_EQ(unshared, earlier);
}

// With earlierItemsKnown false the decoder gets no spans for the earlier records and has to find
// them in earlierText itself.
Decoded decodeAfter(const QByteArray& text, bool earlierItemsKnown = true)
{
    const Items earlier = *Json::decode<Items>(earlierText);
    std::vector<JsonDocument::Span> earlierItems;
    if (earlierItemsKnown)
        earlierItems = *JsonDocument::arrayItems(earlierText);
    std::vector<JsonDocument::Span> items;
    Decoded decoded;
    decoded.records = JsonListDecode<Item>(earlierText, earlierItems, earlier).decode(text, items);
    // Covers refusal too: both sides are nullopt when the bytes can't be read.
    EXPECT_EQ(decoded.records, Json::decode<Items>(text));
    if (decoded.records) {
        EXPECT_EQ(items.size(), decoded.records->size());
        // Each reported span, cut out of the new text and decoded alone, must give the record at
        // the same index. The spans therefore refer to the new text, also for records that were
        // reused.
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(Json::decode<Item>(text.mid(items[i].offset, items[i].size)), (*decoded.records)[i]);
        decoded.taken = takenFrom(earlier, *decoded.records);
    } else {
        EXPECT_TRUE(items.empty());
    }
    expectTakingDecodesAlike(earlier, earlierItems, text, decoded, items);
    return decoded;
}

QByteArray replaced(const char* from, const char* to)
{
    // QByteArray::replace() changes every occurrence, so a pattern must be unique in the text to
    // edit one record. A pattern that is not found leaves the text as it was.
    return QByteArray(earlierText).replace(from, to);
}

TEST(JsonListDecodeTest, TakesEveryUnchangedRecordAndReadsTheRest)
{
    struct Case {
        const char* what;
        QByteArray text;
        int taken;
    };
    // Records are matched by their bytes, not their values: a space added inside one record costs
    // that record (4 of 5 taken), and the compact form of the same list gives 0, while space
    // between records costs nothing. Reuse also depends on how much changed. With two of the five
    // changed the other 3 are taken, but with three changed none are, though beta and delta still
    // have their old text. Of two swapped neighbours neither is taken, which leaves 3.
    const Case cases[] = {
        {"unchanged", earlierText, 5},
        {"one record changed", replaced(R"("count": 3)", R"("count": 30)"), 4},
        {"one record changed, not its length", replaced(R"("count": 3)", R"("count": 7)"), 4},
        {"one added first", replaced(R"([)", R"([{"name": "new"}, )"), 5},
        {"one added in the middle", replaced(R"({"name": "gamma")", R"({"name": "new"}, {"name": "gamma")"), 5},
        {"last removed", replaced(",\n  {\"name\": \"epsilon\", \"count\": 5}", ""), 4},
        {"the last two removed",
         replaced(",\n  {\"name\": \"delta\", \"count\": 4},\n  {\"name\": \"epsilon\", \"count\": 5}", ""), 3},
        {"one added last", replaced("\"count\": 5}", "\"count\": 5}, {\"name\": \"new\"}"), 5},
        {"two in the middle removed",
         replaced("{\"name\": \"beta\", \"count\": 2},\n  {\"name\": \"gamma\", \"count\": 3},\n  ", ""), 3},
        {"first removed", replaced("{\"name\": \"alpha\", \"count\": 1},\n  ", ""), 4},
        {"two neighbours swapped",
         replaced(R"("gamma", "count": 3)", R"("tmp", "count": 4)")
             .replace(R"("delta", "count": 4)", R"("gamma", "count": 3)")
             .replace(R"("tmp", "count": 4)", R"("delta", "count": 4)"),
         3},
        {"first and last changed", replaced(R"("count": 1)", R"("count": 10)").replace(R"("count": 5)", R"("count": 50)"), 3},
        {"second and fourth changed", replaced(R"("count": 2)", R"("count": 20)").replace(R"("count": 4)", R"("count": 40)"), 3},
        {"three of five changed",
         replaced(R"("count": 1)", R"("count": 10)").replace(R"("count": 3)", R"("count": 30)").replace(R"("count": 5)", R"("count": 50)"),
         0},
        {"space inside a record", replaced(R"({"name": "beta")", R"({ "name": "beta")"), 4},
        {"space between records only", replaced(",\n  {\"name\": \"gamma\"", " ,\n\n  {\"name\": \"gamma\""), 5},
        {"written compactly", Json::encode(*Json::decode<Items>(earlierText)), 0},
        {"emptied", "[]", 0},
        {"new records only", R"([{"name":"x"},{"name":"y"}])", 0},
    };
    for (const auto& [what, text, taken] : cases) {
        SCOPED_TRACE(what);
        const Decoded decoded = decodeAfter(text);
        ASSERT_TRUE(decoded.records);
        EXPECT_EQ(decoded.taken, taken);
    }
}

TEST(JsonListDecodeTest, FindsTheEarlierRecordsTextsWhenNotGiven)
{
    const Decoded decoded = decodeAfter(replaced(R"("count": 3)", R"("count": 30)"), false);
    ASSERT_TRUE(decoded.records);
    EXPECT_EQ(decoded.taken, 4);
}

// Bytes that a fresh decode refuses are refused, though every unchanged record
// was read fine before.
TEST(JsonListDecodeTest, RefusesWhatAFreshDecodeRefuses)
{
    // In many of these cases the records themselves are intact and only the text around them is
    // wrong, so matching records is not enough: the brackets and commas between them must be
    // checked as well. Cutting two bytes off the end, for instance, removes just the line break
    // and the closing bracket, and all five records are still whole.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"a changed record that does not read", replaced(R"("count": 3)", R"("count": "three")")},
        {"a changed record that is not JSON", replaced(R"("count": 3)", R"("count": 3,)")},
        {"invalid UTF-8 in a changed record", replaced("gamma", "gam\xff")},
        {"a record that is no object", replaced(R"({"name": "gamma", "count": 3})", "3")},
        {"text after the array", earlierText + " []"},
        {"a separator missing", replaced("},\n  {\"name\": \"gamma\"", "}\n  {\"name\": \"gamma\"")},
        {"a separator too many", replaced("},\n  {\"name\": \"gamma\"", "},,\n  {\"name\": \"gamma\"")},
        {"a separator before the closing bracket", replaced("\"count\": 5}", "\"count\": 5},")},
        {"a separator after the opening bracket", replaced("[", "[,")},
        {"a separator left where the last was", replaced("\n  {\"name\": \"epsilon\", \"count\": 5}", "")},
        {"a separator left where the first was", replaced("{\"name\": \"alpha\", \"count\": 1}", "")},
        {"records joined without one", replaced("},\n  {\"name\": \"gamma\", \"count\": 3},", "}")},
        {"an object, not an array", R"({"name": "alpha"})"},
        {"cut short", earlierText.chopped(2)},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(decodeAfter(text).records);
    }
}

// A changed record nested so deep that it reads alone but not inside the
// list is refused as the whole list's decode refuses it.
TEST(JsonListDecodeTest, AChangedRecordMeetsTheDepthLimitOfTheWholeText)
{
    // The record type has no field "deep", so its value is ignored in the result, but its brackets
    // still count towards the parser's depth.
    const auto nested = [](std::size_t depth) {
        return R"({"name": "gamma", "count": 3, "deep": )" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
    };
    const auto listWith = [&](std::size_t depth) {
        return replaced(R"({"name": "gamma", "count": 3})", nested(depth));
    };
    // Starts a little below the limit, since the list and the record take levels of their own, and
    // then steps up to the exact depth at which the whole list is refused.
    std::size_t depth = JsonDocument::maximumDepth - 8;
    ASSERT_TRUE(Json::decode<Items>(listWith(depth)));
    while (Json::decode<Items>(listWith(depth + 1)))
        ++depth;
    // `depth` is the deepest the list takes; one level more still reads alone.
    ASSERT_TRUE(Json::decode<Item>(nested(depth + 1)));

    EXPECT_TRUE(decodeAfter(listWith(depth)).records);
    // The list adds one level around the record: nested(depth + 1) alone is as deep as
    // listWith(depth), which is accepted. A decoder that parsed the changed record alone, without
    // counting that level, would wrongly accept this text.
    EXPECT_FALSE(decodeAfter(listWith(depth + 1)).records);
}

} // namespace
