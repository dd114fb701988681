/*
 * Checks that decoding a stored list again, which reuses records kept from the last decode, gives
 * what decoding it from scratch would. Each test feeds one DecodedFiles a series of encoded board
 * lists under one path, so every call after the first meets what the call before left behind.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Storage/DecodedFiles.h"
#include "OrvalinCore/Storage/JSONFileStore.h"

#include <gtest/gtest.h>

namespace {

std::vector<Board> boards(const QStringList& names)
{
    std::vector<Board> made;
    for (const QString& name : names) {
        Board board = DefaultVanels::makeBoard();
        board.name = name;
        // The id comes from the position alone: the second board always ends in 000000000001. Home
        // therefore keeps its id between lists that begin with it, but gets another once Inbox is
        // put in front.
        board.id = QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(made.size(), 12, 10, QChar(u'0')));
        made.push_back(board);
    }
    return made;
}

const QString path = QStringLiteral("/store/boards.json");

// A list decoded again after a change takes the unchanged records from the
// kept one. It may move them out only when nothing else shares the kept list.
TEST(DecodedFilesTest, AListStillSharedElsewhereKeepsItsRecordsThroughTheNextDecode)
{
    const auto before = boards({QStringLiteral("Home"), QStringLiteral("Work"), QStringLiteral("Drafts")});
    const auto after = boards({QStringLiteral("Home"), QStringLiteral("Job"), QStringLiteral("Drafts")});
    DecodedFiles decoded;
    const auto held = decoded.decodeList<Board>(path, JSONFileStore::encode(before));
    ASSERT_TRUE(held);
    const auto next = decoded.decodeList<Board>(path, JSONFileStore::encode(after));
    ASSERT_TRUE(next);
    EXPECT_EQ(*held, before);
    EXPECT_EQ(*next, after);
    // Shared string data shows that the unchanged record was taken from the kept list, since a
    // fresh decode would have made its own copy.
    EXPECT_TRUE(next->front().name.isSharedWith(held->front().name));
}

TEST(DecodedFilesTest, EveryDecodeOfAListIsWhatAFreshDecodeGives)
{
    const std::vector<std::vector<Board>> versions{
        boards({QStringLiteral("Home"), QStringLiteral("Work"), QStringLiteral("Drafts")}),
        boards({QStringLiteral("Home"), QStringLiteral("Job"), QStringLiteral("Drafts")}),
        boards({QStringLiteral("Home"), QStringLiteral("Job")}),
        boards({QStringLiteral("Inbox"), QStringLiteral("Home"), QStringLiteral("Job")}),
    };
    DecodedFiles decoded;
    // Eight passes go round the four versions twice, so the step from the last version back to the
    // first is covered too.
    for (std::size_t i = 0; i < versions.size() * 2; ++i) {
        const auto& version = versions[i % versions.size()];
        const QByteArray bytes = JSONFileStore::encode(version);
        const auto got = decoded.decodeList<Board>(path, bytes);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, version);
        // Now and then the program's own write of what it just read.
        if (i % 3 == 1)
            decoded.remember(path, bytes, std::make_shared<const std::vector<Board>>(version));
    }
    EXPECT_FALSE(decoded.decodeList<Board>(path, "[{}]"));
}

} // namespace
