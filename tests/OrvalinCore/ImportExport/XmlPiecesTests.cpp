/*
 * Checks how XmlPieces cuts XML that arrives in chunks of any size. add hands finished pieces to a
 * callback and holds the rest back for the next call, so finish must come last to hand over what
 * remains. When the callback returns false, add returns false as well.
 */
#include "OrvalinCore/ImportExport/XmlPieces.h"

#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

QStringList cutInPieces(const QString& text, const std::vector<qsizetype>& arrivals)
{
    XmlPieces pieces;
    QStringList handed;
    const auto take = [&](const QString& piece) {
        handed << piece;
        return true;
    };
    qsizetype at = 0;
    for (const qsizetype size : arrivals) {
        EXPECT_TRUE(pieces.add(QStringView(text).mid(at, size), take));
        at += size;
    }
    // Whatever the listed sizes leave over arrives here, so an empty list means the whole text at
    // once.
    EXPECT_TRUE(pieces.add(QStringView(text).mid(at), take));
    EXPECT_TRUE(pieces.finish(take));
    return handed;
}

// However the text arrives, every piece but the last ends with a tag's ">".
TEST(XmlPiecesTest, PiecesEndAfterATagAndJoinToTheText)
{
    const QString xml = QStringLiteral("<w:p><w:t>a &amp; b &gt; c</w:t></w:p><w:p><w:t>\U0001F600</w:t></w:p>tail");
    // The last case splits the final closing tag before its p and again before its >, so the end
    // of the tag arrives alone.
    const std::vector<qsizetype> arrivals[] = {{}, {1, 1, 1}, {3, 10, 2, 7}, {12, 13}, {xml.size() - 6, 1, 1}};
    for (const auto& arrival : arrivals) {
        SCOPED_TRACE(arrival.size());
        const QStringList pieces = cutInPieces(xml, arrival);
        EXPECT_EQ(pieces.join(QString()), xml);
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
            EXPECT_TRUE(pieces[i].endsWith(u'>')) << pieces[i].toStdString();
    }
}

// A run of text with no ">" for a long way is cut anyway, but never inside a
// reference or a tag's start, nor between the halves of a surrogate pair.
TEST(XmlPiecesTest, ALongRunWithoutATagEndIsCutWhereNothingSplits)
{
    const qsizetype longest = XmlPieces::longestWithoutTagEnd;
    struct Case {
        const char* name;
        QString text;
        QString secondStartsWith;
    };
    const QString plain(longest, u'a');
    const Case cases[] = {
        {"a reference at the cut", plain + QStringLiteral("&amp;z"), QStringLiteral("&amp;")},
        {"a tag's start at the cut", plain + QStringLiteral("<w:t"), QStringLiteral("<w:t")},
        {"a surrogate pair at the cut", QString(longest, u'a') + QStringLiteral("\U0001F600"),
         QStringLiteral("\U0001F600")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holding back one unit makes the first add exceed the limit while the tail is still
        // incomplete; for the surrogate pair the high half arrives without the low one.
        const QStringList pieces = cutInPieces(c.text, {c.text.size() - 1});
        ASSERT_EQ(pieces.size(), 2);
        EXPECT_EQ(pieces.join(QString()), c.text);
        EXPECT_TRUE(pieces[1].startsWith(c.secondStartsWith)) << pieces[1].left(10).toStdString();
    }
}

TEST(XmlPiecesTest, AReaderThatHasEnoughStopsTheCutting)
{
    XmlPieces pieces;
    int taken = 0;
    // Accepts the first piece and refuses the second after counting it.
    const auto take = [&](const QString&) { return ++taken < 2; };
    EXPECT_TRUE(pieces.add(u"<a>", take));
    EXPECT_FALSE(pieces.add(u"<b>", take));
    EXPECT_EQ(taken, 2);
}

} // namespace
