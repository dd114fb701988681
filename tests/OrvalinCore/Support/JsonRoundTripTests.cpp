#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/JsonDocument.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

struct Named {
    QString name;
    std::map<QString, QString> labels;

    static const JsonRecord<Named>& jsonRecord()
    {
        using P = JsonRecord<Named>::Presence;
        static const JsonRecord<Named> record = JsonRecord<Named>()
            .field("name", &Named::name)
            .field("labels", &Named::labels, P::defaulted);
        return record;
    }
};

// Every reader takes the last of a repeated key: a record's field, a map's entry
// and a whole tree.
TEST(JsonRepeatedKeyTest, TheLastOneWinsInEveryReader)
{
    const QByteArray text =
        R"({"name":"first","labels":{"a":"1","b":"2","a":"3"},"name":"last"})";

    const auto record = Json::decode<Named>(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, QStringLiteral("last"));
    EXPECT_EQ(record->labels, (std::map<QString, QString>{{"a", "3"}, {"b", "2"}}));

    const auto tree = JsonValue::parse(text);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->stringMember(u"name"), QStringLiteral("last"));
    JsonWriter::Style unsorted = JsonWriter::compact();
    unsorted.sortedKeys = false;
    // A repeated key keeps the place of its first appearance.
    EXPECT_EQ(JsonWriter::write(*tree, unsorted),
              QByteArray(R"({"name":"last","labels":{"a":"3","b":"2"}})"));
}

TEST(JsonRepeatedKeyTest, ARepeatedKeyWhoseLastValueIsUnreadableFailsTheField)
{
    EXPECT_FALSE(Json::decode<Named>(R"({"name":"good","name":7})"));
    EXPECT_TRUE(Json::decode<Named>(R"({"name":7,"name":"good"})"));
}

// A double written and read back is the same double, however large; whole
// values too large for plain digits to read back as this double take an exponent.
// Qt's UTF-8 decoding takes a leading U+FEFF for a byte-order mark; in a
// string or a key it is text, and a record must read back as it was written.
TEST(JsonTextTest, StringsAndKeysReadBackWithTheirLeadingZeroWidthNoBreakSpace)
{
    const QChar feff(0xFEFF);
    const QString texts[] = {
        QString(feff) + QStringLiteral("Greeting"),
        QString(2, feff) + QStringLiteral("x"),
        QString(feff),
        QStringLiteral("mid") + feff + QStringLiteral("dle"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toUtf8().toHex().toStdString());
        const Named written{text, {{text, text}}};
        const auto read = Json::decode<Named>(Json::encode(written, JsonWriter::storeFile()));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->name, text);
        EXPECT_EQ(read->labels, written.labels);
        const auto tree = JsonValue::parse(JsonWriter::write(JsonValue(JsonObject{{text, text}}), JsonWriter::compact()));
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->stringMember(text), text);
    }
}

TEST(JsonDoubleTest, LargeValuesSurviveARoundTrip)
{
    struct Case {
        double value;
        const char* written;
    };
    const Case cases[] = {
        {46.0, "46"},
        {-999999999999999.0, "-999999999999999"},
        {1e15, "1e+15"},
        {-1e15, "-1e+15"},
        {9007199254740993.0, "9.007199254740992e+15"},
        {9.223372036854775807e18, "9.223372036854776e+18"},
        {18446744073709551616.0, "1.8446744073709552e+19"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.1, "0.1"},
        {1e-7, nullptr},
        {5e-324, nullptr},
        {-2.5e300, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QByteArray text = JsonWriter::write(JsonArray{c.value});
        if (c.written) {
            EXPECT_EQ(text, "[" + QByteArray(c.written) + "]");
        }
        const auto document = JsonDocument::parse(text);
        ASSERT_TRUE(document) << text.constData();
        const auto elements = document->root().elements();
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0].toDouble(), c.value) << text.constData();
    }
}

TEST(JsonDoubleTest, SettingsWithAHugeSizeReadBack)
{
    Settings settings;
    settings.buttonDiameter = 18446744073709551616.0;
    settings.opacity = 1e20;
    const auto read = Json::decode<Settings>(Json::encode(settings, JsonWriter::storeFile()));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, settings);
}

} // namespace
