/*
 * Checks that ZipArchive lists and unpacks entries of archives held in memory, and that damaged or
 * lying ones give a plain failure. ZipBuilder makes the archives, with false sizes or methods
 * where a test asks for them, and some tests then patch single header fields. file returns an
 * entry as a whole, whereas fileInPieces passes it to a callback and reports an outcome;
 * unpackInPieces collects both so that the two ways can be compared.
 */
#include "OrvalinCore/ImportExport/ZipArchive.h"

#include "tests/Support/ZipBuilder.h"

#include <gtest/gtest.h>

namespace {

const QString documentName = QStringLiteral("word/document.xml");
const QByteArray documentText = QByteArray("<w:document>hello hello hello hello</w:document>");

QByteArray oneMember(ZipMember member)
{
    return ZipBuilder::build({std::move(member)});
}

TEST(ZipArchiveTest, ListsAndReadsStoredAndDeflatedEntries)
{
    const QByteArray archive = ZipBuilder::build({
        {QStringLiteral("stored.txt"), "plain bytes", false},
        {documentName, documentText},
        {QStringLiteral("empty.txt"), QByteArray()},
    }, "a comment");
    EXPECT_EQ(ZipArchive::names(archive),
              (QStringList{"stored.txt", "word/document.xml", "empty.txt"}));
    EXPECT_EQ(ZipArchive::file(QStringLiteral("stored.txt"), archive), QByteArray("plain bytes"));
    EXPECT_EQ(ZipArchive::file(documentName, archive), documentText);
    // An empty entry yields an empty array, which is not the same as the missing result for an
    // unknown name. Names are compared with regard to case.
    EXPECT_EQ(ZipArchive::file(QStringLiteral("empty.txt"), archive), QByteArray());
    EXPECT_FALSE(ZipArchive::file(QStringLiteral("Word/document.xml"), archive));
    EXPECT_FALSE(ZipArchive::file(QStringLiteral("missing"), archive));
}

TEST(ZipArchiveTest, ArchivesWithoutADirectory)
{
    const QByteArray valid = oneMember({documentName, documentText});
    // An end record takes 22 bytes and the comment after it at most 65535, so 21 bytes are too few
    // and 65536 trailing zeros put the record one byte out of reach. The last case cuts into the
    // record itself.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray(21, 'P'),
        QByteArray("this is not a zip archive at all, just text"),
        valid + QByteArray(65536, '\0'),
        valid.left(valid.size() - 1),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(ZipArchive::names(bytes));
        EXPECT_FALSE(ZipArchive::file(documentName, bytes));
    }
    // Here the end record and the zeros together fill exactly the last 65535 bytes, and the
    // directory is still found.
    EXPECT_EQ(ZipArchive::names(valid + QByteArray(65535 - 22, '\0')), QStringList{documentName});
}

TEST(ZipArchiveTest, HostileEntriesFailCleanly)
{
    struct Case {
        const char* name;
        QByteArray archive;
    };
    const QByteArray zeros(2 * 1024 * 1024, '\0');
    // After the contents come the deflate flag, the claimed size, the compressed size and the
    // method. A deflated entry must unpack to exactly the claimed size, so one byte more or less
    // is refused. The last case stores only a few bytes; its claim alone gets it refused.
    const Case cases[] = {
        {"a bomb larger than the largest entry",
         oneMember({documentName, zeros, true, ZipArchive::largestEntry + 1})},
        {"a bomb that claims a small size", oneMember({documentName, zeros, true, 4096})},
        {"a deflated entry that unpacks to less than it claims",
         oneMember({documentName, documentText, true, quint32(documentText.size() + 1)})},
        {"a deflated entry that unpacks to more than it claims",
         oneMember({documentName, documentText, true, quint32(documentText.size() - 1)})},
        {"a compressed size past the end of the archive",
         oneMember({documentName, documentText, true, std::nullopt, 1u << 20})},
        {"a deflate stream cut short", oneMember({documentName, documentText, true, std::nullopt, 5})},
        {"data that is not deflate", oneMember({documentName, QByteArray(40, '\xFF'), false, std::nullopt,
                                                std::nullopt, quint16(8)})},
        {"an unknown method", oneMember({documentName, documentText, false, std::nullopt, std::nullopt,
                                         quint16(12)})},
        {"an entry larger than the largest, even stored",
         oneMember({documentName, documentText, false, ZipArchive::largestEntry + 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory is intact, so the entry is listed even though it cannot be read.
        EXPECT_EQ(ZipArchive::names(c.archive), QStringList{documentName});
        EXPECT_FALSE(ZipArchive::file(documentName, c.archive));
    }
}

struct Pieces {
    ZipArchive::Unpacked outcome;
    std::vector<QByteArray> taken;
    QByteArray joined() const
    {
        QByteArray all;
        for (const QByteArray& piece : taken)
            all += piece;
        return all;
    }
};

// The callback asks to stop once it holds wanted pieces; -1 never equals a count, so the default
// takes everything.
Pieces unpackInPieces(const QByteArray& archive, qsizetype pieceSize, int wanted = -1,
                      quint32 largest = ZipArchive::largestEntry)
{
    Pieces pieces;
    pieces.outcome = ZipArchive::fileInPieces(
        documentName, archive, largest,
        [&](QByteArrayView piece) {
            pieces.taken.push_back(piece.toByteArray());
            return int(pieces.taken.size()) != wanted;
        },
        pieceSize);
    return pieces;
}

TEST(ZipArchiveTest, UnpacksAnEntryInPiecesThatJoinToIt)
{
    QByteArray long_;
    // The running number makes the paragraphs differ, so a piece lost or out of order shows in the
    // comparison.
    for (int i = 0; long_.size() < 300'000; ++i)
        long_ += "<w:p>paragraph " + QByteArray::number(i) + "</w:p>";
    for (const bool deflated : {true, false}) {
        for (const QByteArray& contents : {documentText, long_, QByteArray()}) {
            SCOPED_TRACE(std::to_string(deflated) + " " + std::to_string(contents.size()));
            const QByteArray archive = oneMember({documentName, contents, deflated});
            const Pieces pieces = unpackInPieces(archive, 4096);
            EXPECT_EQ(pieces.outcome, ZipArchive::Unpacked::whole);
            EXPECT_EQ(pieces.joined(), contents);
            EXPECT_EQ(pieces.joined(), ZipArchive::file(documentName, archive));
            for (const QByteArray& piece : pieces.taken)
                EXPECT_TRUE(!piece.isEmpty() && piece.size() <= 4096);
        }
    }
}

// A reader that has seen enough stops the unpacking there: a bomb costs
// only what was read of it.
TEST(ZipArchiveTest, AReaderThatHasEnoughStopsTheUnpacking)
{
    const QByteArray archive = oneMember({documentName, QByteArray(30 * 1024 * 1024, '<')});
    ASSERT_LT(archive.size(), 512 * 1024);
    // The callback refuses to go on at the third piece, so 3 * 64 KiB = 192 KiB of the 30 MiB have
    // been handed over.
    const Pieces pieces = unpackInPieces(archive, 64 * 1024, 3);
    EXPECT_EQ(pieces.outcome, ZipArchive::Unpacked::stopped);
    EXPECT_EQ(pieces.taken.size(), 3u);
    // The limit of 1 MiB passed here replaces largestEntry, and the entry exceeds it.
    EXPECT_EQ(unpackInPieces(archive, 64 * 1024, -1, 1024 * 1024).outcome, ZipArchive::Unpacked::tooLarge);
}

TEST(ZipArchiveTest, HostileEntriesUnpackedInPiecesFailWithoutGivingMoreThanTheyClaim)
{
    const QByteArray zeros(2 * 1024 * 1024, '\0');
    struct Case {
        const char* name;
        QByteArray archive;
        ZipArchive::Unpacked outcome;
        qsizetype mostTaken;
    };
    using U = ZipArchive::Unpacked;
    // Pieces can reach the callback before a fault is noticed, so a caller must not rely on them
    // until the outcome is whole. For the 48 bytes of documentText, a claim of 49 may deliver all
    // 48 and then fail, and a claim of 47 at most 47. A size over the limit or an unknown method
    // delivers nothing.
    const Case cases[] = {
        {"a bomb larger than the largest entry", oneMember({documentName, zeros, true, ZipArchive::largestEntry + 1}),
         U::tooLarge, 0},
        {"a bomb that claims a small size", oneMember({documentName, zeros, true, 4096}), U::unreadable, 4096},
        {"a deflated entry that unpacks to less than it claims",
         oneMember({documentName, documentText, true, quint32(documentText.size() + 1)}), U::unreadable,
         documentText.size()},
        {"a deflated entry that unpacks to more than it claims",
         oneMember({documentName, documentText, true, quint32(documentText.size() - 1)}), U::unreadable,
         documentText.size() - 1},
        {"a compressed size past the end of the archive",
         oneMember({documentName, documentText, true, std::nullopt, 1u << 20}), U::unreadable, 0},
        {"data that is not deflate",
         oneMember({documentName, QByteArray(40, '\xFF'), false, std::nullopt, std::nullopt, quint16(8)}),
         U::unreadable, 0},
        {"an unknown method",
         oneMember({documentName, documentText, false, std::nullopt, std::nullopt, quint16(12)}), U::unreadable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Pieces pieces = unpackInPieces(c.archive, 1024);
        EXPECT_EQ(pieces.outcome, c.outcome);
        EXPECT_LE(pieces.joined().size(), c.mostTaken);
    }
}

TEST(ZipArchiveTest, AStoredEntryIsReadForItsCompressedSize)
{
    // The claim of 3 does not cut stored data: all 48 bytes come back.
    const QByteArray archive = oneMember({documentName, documentText, false, 3});
    EXPECT_EQ(ZipArchive::file(documentName, archive), documentText);
}

TEST(ZipArchiveTest, BrokenHeadersAndOffsetsFailCleanly)
{
    QByteArray archive = oneMember({documentName, documentText});
    QByteArray wrongLocal = archive;
    wrongLocal[0] = 'X';
    EXPECT_FALSE(ZipArchive::file(documentName, wrongLocal));

    // The directory's local-header offset points far outside the archive.
    const qsizetype directory = archive.indexOf("PK\x01\x02");
    ASSERT_GT(directory, 0);
    QByteArray farOffset = archive;
    // A directory entry keeps the offset of its local header in the four bytes at 42.
    farOffset.replace(directory + 42, 4, QByteArray(4, '\xFF'));
    EXPECT_FALSE(ZipArchive::file(documentName, farOffset));

    // The end record claims every entry it can and a directory beyond the end.
    QByteArray manyEntries = archive;
    const qsizetype end = archive.lastIndexOf("PK\x05\x06");
    // The entry count at 10 now says 65535, but listing ends where no further entry follows, so
    // the one real name is still found.
    manyEntries.replace(end + 10, 2, QByteArray(2, '\xFF'));
    EXPECT_EQ(ZipArchive::names(manyEntries), QStringList{documentName});
    // The four bytes at 16 say where the directory starts. An end record exists, so the result is
    // an empty list and not the missing value of an archive without one.
    manyEntries.replace(end + 16, 4, QByteArray(4, '\xFF'));
    EXPECT_EQ(ZipArchive::names(manyEntries), QStringList{});

    // A name length that runs past the end stops the directory there.
    QByteArray longName = archive;
    // The name length at 28 becomes 65535.
    longName.replace(directory + 28, 2, QByteArray(2, '\xFF'));
    EXPECT_EQ(ZipArchive::names(longName), QStringList{});
}

TEST(ZipArchiveTest, NamesThatClimbOutAreIgnored)
{
    // Two dots count only as a whole path part, between slashes of either kind. The third name is
    // left out although it would end up inside, while fine..name.xml stays.
    const QByteArray archive = ZipBuilder::build({
        {QStringLiteral("../evil.xml"), "x"},
        {QStringLiteral("xl/worksheets/../../../evil.xml"), "x"},
        {QStringLiteral("a\\..\\b.xml"), "x"},
        {QStringLiteral("fine..name.xml"), "y"},
    });
    EXPECT_EQ(ZipArchive::names(archive), QStringList{QStringLiteral("fine..name.xml")});
    EXPECT_FALSE(ZipArchive::file(QStringLiteral("../evil.xml"), archive));
}

TEST(ZipArchiveTest, NumbersThatDoNotFitReadAsZero)
{
    const QByteArray bytes("\x01\x02\x03\x04\x05", 5);
    // The lowest byte comes first. Offset 1 is the last with four of the five bytes left; from 2
    // on, or below 0, the result is 0, which a caller cannot tell from stored zeros.
    EXPECT_EQ(ZipArchive::u32(bytes, 0), 0x04030201u);
    EXPECT_EQ(ZipArchive::u32(bytes, 1), 0x05040302u);
    EXPECT_EQ(ZipArchive::u32(bytes, 2), 0u);
    EXPECT_EQ(ZipArchive::u32(bytes, -1), 0u);
    EXPECT_EQ(ZipArchive::u16(bytes, 3), 0x0504u);
    EXPECT_EQ(ZipArchive::u16(bytes, 4), 0u);
}

} // namespace
