#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/JsonRecord.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <gtest/gtest.h>

namespace {

struct Sample {
    QString name;
    qint64 count = 7;
    std::optional<bool> flag;
    std::optional<QString> note;
    double ratio = 0.5;

    static const JsonRecord<Sample>& jsonRecord()
    {
        using P = JsonRecord<Sample>::Presence;
        static const JsonRecord<Sample> record = JsonRecord<Sample>()
            .field("name", &Sample::name)
            .field("count", &Sample::count, P::defaulted)
            .field("flag", &Sample::flag)
            .field("note", &Sample::note, P::lenient)
            .field("ratio", &Sample::ratio, P::lenient);
        return record;
    }
};

TEST(JsonRecordTest, WritesFieldsInSortedKeyOrderAndLeavesOutAbsentOptionals)
{
    Sample sample{QStringLiteral("a/b \"q\"\n"), 3, std::nullopt, std::nullopt, 0.25};
    EXPECT_EQ(Json::encode(sample),
              QByteArray(R"({"count":3,"name":"a/b \"q\"\n","ratio":0.25})"));
}

TEST(JsonRecordTest, PresenceRules)
{
    struct Case {
        const char* json;
        bool readable;
        qint64 count;
        std::optional<QString> note;
        double ratio;
    };
    const Case cases[] = {
        {R"({"name":"x"})", true, 7, std::nullopt, 0.5},
        {R"({"name":null})", false, 0, std::nullopt, 0},
        {R"({"count":1})", false, 0, std::nullopt, 0},
        {R"({"name":"x","count":null})", true, 7, std::nullopt, 0.5},
        {R"({"name":"x","count":"1"})", false, 0, std::nullopt, 0},
        {R"({"name":"x","count":1.5})", false, 0, std::nullopt, 0},
        {R"({"name":"x","flag":"yes"})", false, 0, std::nullopt, 0},
        {R"({"name":"x","note":5,"ratio":"high"})", true, 7, std::nullopt, 0.5},
        {R"({"name":"x","note":"n","ratio":2,"other":[1]})", true, 7, QStringLiteral("n"), 2},
        {R"([{"name":"x"}])", false, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto sample = Json::decode<Sample>(QByteArray(c.json));
        ASSERT_EQ(sample.has_value(), c.readable);
        if (!sample)
            continue;
        EXPECT_EQ(sample->count, c.count);
        EXPECT_EQ(sample->note, c.note);
        EXPECT_EQ(sample->ratio, c.ratio);
    }
}

TEST(JsonRecordTest, OneBadElementMakesTheWholeArrayUnreadable)
{
    EXPECT_TRUE(Json::decode<std::vector<Sample>>(R"([{"name":"a"},{"name":"b"}])"));
    EXPECT_FALSE(Json::decode<std::vector<Sample>>(R"([{"name":"a"},{"count":2}])"));
    EXPECT_FALSE(Json::decode<std::vector<Sample>>(R"({"name":"a"})"));
}

TEST(JsonDocumentTest, RejectsWhatIsNotOneJsonValue)
{
    for (const char* text : {"", "{", "{} {}", "[1,]", "\"\xff\"", "nul"}) {
        SCOPED_TRACE(text);
        QString error;
        EXPECT_FALSE(JsonDocument::parse(QByteArray(text), &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(JsonValueTest, ParsesAndWritesBackKeepingIntegersExact)
{
    const QByteArray text = R"({"b":[1,2.5,"x",null,true],"a":{"z":9007199254740993}})";
    const auto value = JsonValue::parse(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->member(u"a")->member(u"z")->toInteger(), 9007199254740993LL);
    EXPECT_EQ(JsonWriter::write(*value),
              QByteArray(R"({"a":{"z":9007199254740993},"b":[1,2.5,"x",null,true]})"));
    JsonWriter::Style unsorted = JsonWriter::compact();
    unsorted.sortedKeys = false;
    EXPECT_EQ(JsonWriter::write(*value, unsorted),
              QByteArray(R"({"b":[1,2.5,"x",null,true],"a":{"z":9007199254740993}})"));
}

TEST(JsonValueTest, SetReplacesInPlaceAndRemoveDrops)
{
    JsonValue value{JsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}}};
    value.set(QStringLiteral("a"), QStringLiteral("one"));
    value.set(QStringLiteral("c"), true);
    EXPECT_TRUE(value.remove(u"b"));
    EXPECT_FALSE(value.remove(u"b"));
    JsonWriter::Style unsorted = JsonWriter::compact();
    unsorted.sortedKeys = false;
    EXPECT_EQ(JsonWriter::write(value, unsorted), QByteArray(R"({"a":"one","c":true})"));
}

TEST(JsonWriterTest, IndentedStoreFormAndEscapes)
{
    JsonValue value{JsonObject{
        {QStringLiteral("list"), JsonArray{1, JsonObject{}}},
        {QStringLiteral("text"), QStringLiteral("tab\t\x01/é")},
        {QStringLiteral("empty"), JsonArray{}},
    }};
    EXPECT_EQ(JsonWriter::write(value, JsonWriter::storeFile()),
              QByteArray("{\n  \"empty\": [],\n  \"list\": [\n    1,\n    {}\n  ],\n"
                         "  \"text\": \"tab\\t\\u0001/\xc3\xa9\"\n}"));
    JsonWriter::Style slashes = JsonWriter::compact();
    slashes.escapesSlashes = true;
    EXPECT_EQ(JsonWriter::write(QStringLiteral("a/b"), slashes), QByteArray(R"("a\/b")"));
}

TEST(JsonWriterTest, NonFiniteNumbersBecomeNull)
{
    EXPECT_EQ(JsonWriter::write(JsonArray{std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN()}),
              QByteArray("[null,null]"));
}

// Hand-edited files write whole numbers as 1.0 or 1e2; only a real fraction,
// or a number past the 64-bit range, is not an integer.
TEST(JsonRecordTest, WholeNumbersInAnyNotationReadAsIntegers)
{
    struct Case {
        const char* count;
        std::optional<qint64> read;
    };
    const Case cases[] = {
        {"3", 3},
        {"1.0", 1},
        {"1e2", 100},
        {"2.50E1", 25},
        {"-0.0", 0},
        {"-4.000", -4},
        {"9007199254740993", 9007199254740993LL},
        {"1.5", std::nullopt},
        {"1e-1", std::nullopt},
        {"9.3e18", std::nullopt},
        {"-9.3e18", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto sample = Json::decode<Sample>(QByteArray(R"({"name":"x","count":)") + c.count + "}");
        ASSERT_EQ(sample.has_value(), c.read.has_value());
        if (sample) {
            EXPECT_EQ(sample->count, *c.read);
        }
    }
}

} // namespace
