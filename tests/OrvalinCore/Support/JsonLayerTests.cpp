#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/JsonRecord.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "tests/Support/AddressSanitized.h"
#include "tests/Support/PeakMemory.h"

#include <gtest/gtest.h>

#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// A thread's parser is kept for its next text only while parsers are kept: a
// program that lets them go holds nothing of a large text once it is read.
TEST(JsonDocumentTest, AParserIsKeptOnlyWhileParsersAreKept)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back on purpose";
#if defined(__GLIBC__)
    // Large blocks straight from the system and back, so that what is held
    // shows as resident memory.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QByteArray text = "[";
    for (int i = 0; i < 100'000; ++i)
        text += R"({"name":"vanel","slot":1},)";
    text += R"({"name":"vanel","slot":1}])";
    const struct {
        bool keeps;
        bool holdsMegabytes;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        qint64 held = 0;
        // Each on a thread of its own, whose kept parser goes with it.
        std::thread reader([&] {
            JsonDocument::keepParsers(c.keeps);
            const qint64 before = PeakMemory::resident();
            ASSERT_TRUE(JsonDocument::parse(text));
            held = PeakMemory::resident() - before;
        });
        reader.join();
        EXPECT_EQ(held > 4 * 1024 * 1024, c.holdsMegabytes) << "keeps " << c.keeps << ", held " << held;
    }
    JsonDocument::keepParsers(true);
}

// A text whose memory runs on past its end is searched in place: what lies
// there (a longer text it was cut from, a byte order mark taken off its
// front) is never read as part of it.
TEST(JsonDocumentTest, AnArraysItemsAreFoundInTextAlone)
{
    const QByteArray list = R"([{"a":1}, {"b":[2]}])";
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
        qsizetype items;
    } cases[] = {
        {"a longer array cut short", "", R"(,{"c":3}, {"d":4}])", 2},
        {"a broken array cut to a whole one", "", "{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{", 2},
        {"a byte order mark taken off", "\xEF\xBB\xBF", QByteArray(200, ' '), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text = c.before + list + c.after;
        text.remove(0, c.before.size());
        text.truncate(list.size());
        const auto items = JsonDocument::arrayItems(text);
        ASSERT_TRUE(items);
        ASSERT_EQ(qsizetype(items->size()), c.items);
        EXPECT_EQ(text.mid((*items)[1].offset, (*items)[1].size), R"({"b":[2]})");
    }
    // Cut short inside an item, the text is no whole array, whatever follows.
    QByteArray cut = list;
    cut.truncate(list.size() - 3);
    EXPECT_FALSE(JsonDocument::arrayItems(cut));
}

// A large list read with room to spare is not copied to be searched: a
// store file at 50,000 vanels is 30 MB.
TEST(JsonDocumentTest, AnArrayReadWithRoomToSpareIsSearchedWithoutACopy)
{
    if (addressSanitized)
        GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back on purpose";
#if defined(__GLIBC__)
    // Large blocks straight from the system, so that a copy shows as resident memory.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const QByteArray wording(20'000, 'w');
    QByteArray text;
    text.reserve(1000 * (wording.size() + 16) + 4096);
    text += '[';
    for (int i = 0; i < 1000; ++i)
        text += R"({"t":")" + wording + R"("},)";
    text += R"({"t":"end"}])";
    qint64 held = 0;
    // On a thread of its own, whose kept parser and buffer go with it.
    std::thread reader([&] {
        const qint64 before = PeakMemory::resident();
        ASSERT_TRUE(JsonDocument::arrayItems(text));
        held = PeakMemory::resident() - before;
    });
    reader.join();
    EXPECT_LT(held, 4 * 1024 * 1024) << "a text of " << text.size() << " bytes";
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

// Every escape JSON needs, each UTF-8 length, and surrogates without their
// other half, which are written as Qt's own encoder writes them.
TEST(JsonWriterTest, StringsAreEscapedAndEncodedAsUtf8)
{
    const char16_t loneHigh[] = {u'a', 0xD83D, u'b', 0};
    const char16_t loneLow[] = {0xDE80, u'!', 0};
    const char16_t highAtEnd[] = {u'x', 0xD83D, 0};
    const std::pair<QString, QByteArray> cases[] = {
        {QString(), QByteArray(R"("")")},
        {QStringLiteral("plain ASCII ~"), QByteArray(R"("plain ASCII ~")")},
        {QStringLiteral("say \"hi\" \\ back"), QByteArray(R"("say \"hi\" \\ back")")},
        {QStringLiteral("\n\r\t\b\f"), QByteArray(R"("\n\r\t\b\f")")},
        {QString::fromUtf16(u"\u0000\u0001\u001f\u007f", 4), QByteArray("\"\\u0000\\u0001\\u001f\x7f\"")},
        {QStringLiteral("é ß \u07FF"), QByteArray("\"\xc3\xa9 \xc3\x9f \xdf\xbf\"")},
        {QStringLiteral("€ 日本 \uFFFD"), QByteArray("\"\xe2\x82\xac \xe6\x97\xa5\xe6\x9c\xac \xef\xbf\xbd\"")},
        {QStringLiteral("🚀 שלום"), QByteArray("\"\xf0\x9f\x9a\x80 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\"")},
        {QString::fromUtf16(loneHigh), '"' + QString::fromUtf16(loneHigh).toUtf8() + '"'},
        {QString::fromUtf16(loneLow), '"' + QString::fromUtf16(loneLow).toUtf8() + '"'},
        {QString::fromUtf16(highAtEnd), '"' + QString::fromUtf16(highAtEnd).toUtf8() + '"'},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(expected.toStdString());
        EXPECT_EQ(JsonWriter::write(text), expected);
        JsonWriter keyed;
        keyed.beginObject();
        keyed.key(text);
        keyed.value(text);
        keyed.endObject();
        EXPECT_EQ(keyed.take(), '{' + expected + ':' + expected + '}');
    }
    // Long strings are written a block of code units at a time: each case at
    // every place of a block, and across a block's end, gives the same bytes.
    for (const auto& [text, expected] : cases) {
        const QByteArray inner = expected.mid(1, expected.size() - 2);
        for (qsizetype before = 0; before <= 34; ++before) {
            const QString padded = QString(before, u'a') + text + QString(17, u'z');
            ASSERT_EQ(JsonWriter::write(padded),
                      '"' + QByteArray(before, 'a') + inner + QByteArray(17, 'z') + '"')
                << expected.toStdString() << " after " << before;
        }
    }
    JsonWriter::Style slashes = JsonWriter::compact();
    slashes.escapesSlashes = true;
    for (qsizetype before = 0; before <= 34; ++before) {
        const QString path = QString(before, u'p') + u'/' + QString(20, u'q');
        EXPECT_EQ(JsonWriter::write(path, slashes),
                  '"' + QByteArray(before, 'p') + "\\/" + QByteArray(20, 'q') + '"');
        EXPECT_EQ(JsonWriter::write(path), '"' + path.toUtf8() + '"');
    }
    // A lone surrogate is never written as itself, which no reader takes.
    const auto read = JsonValue::parse(JsonWriter::write(QString::fromUtf16(loneHigh)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toString()->size(), 3);
}

// A string written in pieces is the string written whole, wherever it is
// cut: inside a block or across its end, between the halves of a surrogate
// pair, beside a lone surrogate or an escape, and with empty pieces between.
TEST(JsonWriterTest, AStringWrittenInPiecesIsWrittenAsWhole)
{
    const char16_t pairs[] = {u'a', 0xD83D, 0xDE80, 0xD83D, 0xDE80, u'b', 0};
    const char16_t loneHighs[] = {0xD83D, 0xD83D, u'"', 0xD83D, 0};
    const char16_t loneLows[] = {0xDE80, u'\\', 0xDE80, 0};
    const QString texts[] = {
        QString::fromUtf16(pairs),
        QString::fromUtf16(loneHighs),
        QString::fromUtf16(loneLows),
        QStringLiteral("say \"hi\"\n\u0001 é 日本"),
        QStringLiteral("x").repeated(15) + QString::fromUtf16(pairs) + QStringLiteral("y").repeated(17),
        QStringLiteral("long line past two blocks of code units, then a tab\tand a rocket ") + QString::fromUtf16(pairs),
    };
    for (const QString& text : texts) {
        const QByteArray whole = JsonWriter::write(text);
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            JsonWriter pieces;
            pieces.beginArray();
            pieces.beginString();
            pieces.appendToString(QStringView(text).left(cut));
            pieces.appendToString(QStringView());
            pieces.appendToString(QStringView(text).mid(cut));
            pieces.endString();
            pieces.value(QStringView(u"next"));
            pieces.endArray();
            ASSERT_EQ(pieces.take(), '[' + whole + ",\"next\"]") << text.toStdString() << " cut at " << cut;
        }
    }
}

// A key encoded once is written as the same key given as text, in every style.
TEST(JsonWriterTest, AKeyEncodedOnceIsWrittenAsTheSameKeyAsText)
{
    JsonWriter::Style slashes = JsonWriter::compact();
    slashes.escapesSlashes = true;
    const JsonWriter::Style styles[] = {JsonWriter::compact(), JsonWriter::storeFile(), slashes};
    const QString names[] = {QStringLiteral("name"), QStringLiteral("a/b \"q\" é"), QString()};
    for (const JsonWriter::Style& style : styles) {
        for (const QString& name : names) {
            const JsonWriter::Key encoded(name);
            JsonWriter asText(style);
            JsonWriter asKey(style);
            for (JsonWriter* writer : {&asText, &asKey}) {
                writer->beginObject();
                writer->key(QStringLiteral("first"));
                writer->value(true);
            }
            asText.key(name);
            asKey.key(encoded);
            for (JsonWriter* writer : {&asText, &asKey}) {
                writer->value(qint64(1));
                writer->endObject();
            }
            EXPECT_EQ(asKey.take(), asText.take()) << name.toStdString() << " indented " << style.indented;
        }
    }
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
