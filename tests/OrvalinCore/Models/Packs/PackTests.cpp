/*
 * Decodes a full pack with its entries and the shorter summary that carries a count in their
 * place, then encodes both and reads them back. The bad inputs are made by replacing one piece of
 * a valid document, so each differs from it in a single respect.
 */
#include "OrvalinCore/Models/Packs/Pack.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"

#include <gtest/gtest.h>

namespace {

// The key "extra" is unknown to the reader and must be ignored.
const char* const packJson = R"({"id":"writing","name":"Writing","summary":"Sharper prose",
  "iconSystemName":"pencil","version":3,"updatedAt":"2026-02-01T10:00:00Z","extra":1,
  "entries":[{"id":"tighten","name":"Tighten","iconSystemName":"scissors","template":"Tighten {{selection}}"},
             {"id":"tone","name":"Tone","iconSystemName":"music.note","template":"Soften {{selection}}"}]})";

const char* const summaryJson = R"({"id":"writing","name":"Writing","summary":"Sharper prose",
  "iconSystemName":"pencil","version":3,"count":2,"updatedAt":"2026-02-01T10:00:00Z"})";

// If the text to replace were not found, the document would stay valid and the case would test
// nothing, so that is reported as a failure.
QByteArray replaced(const char* json, const char* from, const char* to)
{
    QByteArray out(json);
    EXPECT_TRUE(out.contains(from)) << from;
    return out.replace(from, to);
}

TEST(PackTest, ReadsEntriesInOrderAndWritesBackEqual)
{
    const auto pack = Json::decode<Pack>(packJson);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->version, 3);
    ASSERT_EQ(pack->entries.size(), 2u);
    EXPECT_EQ(pack->entries[1].templateText, u"Soften {{selection}}");
    const QByteArray written = Json::encode(*pack);
    EXPECT_TRUE(written.contains(R"("template":"Tighten {{selection}}")"));
    EXPECT_EQ(Json::decode<Pack>(written), pack);

    // The original entries end up under the unknown key "old", leaving an empty list, which is
    // valid.
    const auto empty = Json::decode<Pack>(replaced(packJson, R"("entries":[)", R"("entries":[],"old":[)"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
}

// Null and a number in quotes count as failures, not as defaults. Dates need a time, and a
// fraction of a second is refused.
TEST(PackTest, EveryKeyIsRequired)
{
    const QByteArray bad[] = {
        replaced(packJson, R"("updatedAt":)", R"("changedAt":)"),
        replaced(packJson, R"("summary":"Sharper prose")", R"("summary":null)"),
        replaced(packJson, R"("version":3)", R"("version":"3")"),
        replaced(packJson, R"("template":"Soften {{selection}}")", R"("text":"Soften")"),
        replaced(packJson, R"("2026-02-01T10:00:00Z")", R"("2026-02-01T10:00:00.5Z")"),
        replaced(packJson, R"("2026-02-01T10:00:00Z")", R"("2026-02-01")"),
    };
    for (const QByteArray& json : bad)
        EXPECT_FALSE(Json::decode<Pack>(json)) << json.constData();
}

TEST(PackSummaryTest, ReadsWritesAndRequiresEveryKey)
{
    const auto summary = Json::decode<PackSummary>(summaryJson);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->count, 2);
    EXPECT_EQ(Json::decode<PackSummary>(Json::encode(*summary)), summary);
    EXPECT_FALSE(Json::decode<PackSummary>(replaced(summaryJson, R"("count":2,)", "")));
    EXPECT_FALSE(Json::decode<PackSummary>(replaced(summaryJson, R"("count":2)", R"("count":2.5)")));
    // A date with an offset names the same instant.
    const auto offset = Json::decode<PackSummary>(
        replaced(summaryJson, R"("2026-02-01T10:00:00Z")", R"("2026-02-01T11:00:00+01:00")"));
    ASSERT_TRUE(offset);
    // 11:00 at +01:00 is 10:00 UTC, and the comparison is by instant.
    EXPECT_EQ(offset->updatedAt, summary->updatedAt);
}

} // namespace
