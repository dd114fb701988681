#include "OrvalinCore/Support/WalkMemo.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Each string's value is worked out from its text, and the work is counted.
struct Walker {
    WalkMemo<QString> memo;
    int made = 0;

    QStringList walk(const QStringList& strings, qsizetype upTo = -1)
    {
        WalkMemo<QString>::Walk walk(memo);
        QStringList values;
        for (const QString& s : strings.mid(0, upTo)) {
            values.append(walk.value(s, [this](const QString& key) {
                ++made;
                return key.toUpper();
            }));
        }
        return values;
    }
};

QStringList uppercase(const QStringList& strings)
{
    QStringList result;
    for (const QString& s : strings)
        result.append(s.toUpper());
    return result;
}

// A string of its own data, as a decoded record's text is.
QString own(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(WalkMemoTest, WorksOutOnlyWhatChangedSinceTheLastWalk)
{
    const QStringList first{own("a"), own("b"), own("c"), own("d"), own("e")};
    struct Case {
        const char* what;
        std::function<QStringList(QStringList)> change;
        int made;
    };
    const Case cases[] = {
        {"nothing", [](QStringList s) { return s; }, 0},
        {"one edited", [](QStringList s) { s[2] = own("changed"); return s; }, 1},
        {"the same text in new data", [](QStringList s) { s[2] = own("c"); return s; }, 1},
        {"one added at the front", [](QStringList s) { s.prepend(own("new")); return s; }, 1},
        {"one added in the middle", [](QStringList s) { s.insert(3, own("new")); return s; }, 1},
        {"one removed", [](QStringList s) { s.removeAt(1); return s; }, 0},
        {"the last removed", [](QStringList s) { s.removeLast(); return s; }, 0},
        {"two neighbours swapped", [](QStringList s) { s.swapItemsAt(1, 2); return s; }, 1},
        {"all new", [](QStringList) { return QStringList{own("v"), own("w")}; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Walker walker;
        ASSERT_EQ(walker.walk(first), uppercase(first));
        walker.made = 0;
        const QStringList second = c.change(first);
        EXPECT_EQ(walker.walk(second), uppercase(second));
        EXPECT_EQ(walker.made, c.made);
        // The changed walk is what the next one finds.
        walker.made = 0;
        EXPECT_EQ(walker.walk(second), uppercase(second));
        EXPECT_EQ(walker.made, 0);
    }
}

// Text that holds no reference to its data can change under the same
// address: it is never taken for what was there before.
TEST(WalkMemoTest, TextWithoutDataOfItsOwnIsWorkedOutEveryTime)
{
    char16_t buffer[] = u"abc";
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 3);
    Walker walker;
    EXPECT_EQ(walker.walk({raw}), QStringList{QStringLiteral("ABC")});
    buffer[0] = u'x';
    EXPECT_EQ(walker.walk({raw}), QStringList{QStringLiteral("XBC")});
    EXPECT_EQ(walker.walk({QStringLiteral("lit")}), QStringList{QStringLiteral("LIT")});
    EXPECT_EQ(walker.made, 3);
}

TEST(WalkMemoTest, AWalkCutShortKeepsTheRestOfTheLastOne)
{
    const QStringList strings{own("a"), own("b"), own("c"), own("d")};
    Walker walker;
    walker.walk(strings);
    walker.walk(strings, 2);
    walker.made = 0;
    EXPECT_EQ(walker.walk(strings), uppercase(strings));
    EXPECT_EQ(walker.made, 0);
}

// A store replaced by another program's write brings all new strings: the
// memo keeps what the walk met, not the walks before it too.
TEST(WalkMemoTest, KeepsNoMoreThanTheLongerOfTheLastTwoWalks)
{
    Walker walker;
    for (int round = 0; round < 4; ++round) {
        walker.walk({own("a"), own("b"), own("c")});
        EXPECT_EQ(walker.memo.size(), 3u);
    }
    walker.walk({own("a"), own("b"), own("c"), own("d")}, 2);
    EXPECT_EQ(walker.memo.size(), 3u);
}

// A walk begun inside another works everything out and keeps nothing; the
// outer walk is kept as it went.
TEST(WalkMemoTest, AWalkWithinAWalkWorksOutAfresh)
{
    const QStringList outer{own("a"), own("b")};
    const QStringList inner{own("x"), own("y")};
    Walker walker;
    {
        WalkMemo<QString>::Walk walk(walker.memo);
        walk.value(outer[0], [](const QString& s) { return s.toUpper(); });
        EXPECT_EQ(walker.walk(inner), uppercase(inner));
        EXPECT_EQ(walker.made, 2);
        walk.value(outer[1], [](const QString& s) { return s.toUpper(); });
    }
    walker.made = 0;
    EXPECT_EQ(walker.walk(outer), uppercase(outer));
    EXPECT_EQ(walker.made, 0);
}

} // namespace
