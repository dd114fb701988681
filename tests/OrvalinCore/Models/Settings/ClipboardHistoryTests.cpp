/*
 * Pins the clipboard history: a list of copied texts, newest first, without blanks or duplicates,
 * cut to a limit taken from a fixed set. Texts are put in through record() or the constructor, and
 * the tests then look at items(). Comparison, length and label width go by characters as a reader
 * sees them, which is why composed and decomposed accents and emoji with a skin tone appear among
 * the cases. The last test checks the vanels built for the history, whose names come from the same
 * one-line label rule.
 */
#include "OrvalinCore/Models/Settings/ClipboardHistory.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "tests/Support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QStringList list(std::initializer_list<const char*> texts)
{
    QStringList result;
    for (const char* text : texts)
        result << utf8(text);
    return result;
}

TEST(ClipboardHistoryTest, RecordsNewestFirstWithoutDuplicates)
{
    struct Case {
        const char* name;
        QStringList before;
        QString recorded;
        bool taken;
        QStringList after;
    };
    // An "e" followed by a combining accent is canonically equal to the single character U+00E9,
    // though the two strings differ in their code units.
    const QString decomposed = QStringLiteral("cafe\u0301");
    // record() returns false when the list stays as it was: for blank text and for a repeat of the
    // newest item. An older equal item is removed and the new text goes to the front in its own
    // spelling, so the decomposed form replaces the composed one. Blanks at the ends are kept and
    // make a different text. A history built without a limit holds five items, so "6" pushes out
    // "1".
    const Case cases[] = {
        {"new text", list({"b", "a"}), utf8("c"), true, list({"c", "b", "a"})},
        {"blank text", list({"a"}), utf8(" \t\n\r\n "), false, list({"a"})},
        {"empty text", list({"a"}), QString(), false, list({"a"})},
        {"blank text with a no-break space", list({"a"}), utf8("\u00a0\u2003"), false, list({"a"})},
        {"the newest again", list({"a", "b"}), utf8("a"), false, list({"a", "b"})},
        {"an older one moves to the front", list({"a", "b", "c"}), utf8("c"), true, list({"c", "a", "b"})},
        {"stored untrimmed", list({"a"}), utf8("  b \n"), true, list({"  b \n", "a"})},
        {"blanks make a different text", list({"b"}), utf8("b "), true, list({"b ", "b"})},
        {"canonically equal to the newest", list({"caf\u00e9", "x"}), decomposed, false,
         list({"caf\u00e9", "x"})},
        {"canonically equal to an older one", list({"x", "caf\u00e9"}), decomposed, true,
         QStringList{decomposed, utf8("x")}},
        {"case matters", list({"Caf\u00e9"}), utf8("caf\u00e9"), true, list({"caf\u00e9", "Caf\u00e9"})},
        {"non-ASCII and emoji", list({"\u65e5\u672c"}), utf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), true,
         list({"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\u65e5\u672c"})},
        {"the oldest drops at the limit", list({"5", "4", "3", "2", "1"}), utf8("6"), true,
         list({"6", "5", "4", "3", "2"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipboardHistory history;
        // Each record goes to the front, so the list is fed from its end to come out in the
        // written order. The ASSERT means that a "before" list may hold no blanks or duplicates.
        for (qsizetype i = c.before.size() - 1; i >= 0; --i)
            ASSERT_TRUE(history.record(c.before.at(i)));
        ASSERT_EQ(history.items(), c.before);
        EXPECT_EQ(history.record(c.recorded), c.taken);
        EXPECT_EQ(history.items(), c.after);
    }
}

TEST(ClipboardHistoryTest, KeepsTheFirst4000Characters)
{
    const QString accented = QStringLiteral("e\u0301");
    struct Case {
        const char* name;
        QString text;
        QString kept;
    };
    // The cut counts whole characters, not code units: 4001 accented letters are 8002 units, and
    // the 4000 kept are 8000. Cutting by units would keep only half as many.
    const Case cases[] = {
        {"plain", QString(4001, u'a'), QString(4000, u'a')},
        {"exactly the limit", QString(4000, u'a'), QString(4000, u'a')},
        {"combined characters count once", accented.repeated(4001), accented.repeated(4000)},
        {"huge copy", QString(1000000, u'z'), QString(4000, u'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipboardHistory history;
        EXPECT_TRUE(history.record(c.text));
        EXPECT_EQ(history.items(), QStringList{c.kept});
        // Its kept part is the newest item already.
        EXPECT_FALSE(history.record(c.text));
    }
}

TEST(ClipboardHistoryTest, LimitsAreOnlyTheAllowedOnes)
{
    struct Case {
        qint64 requested;
        qint64 limit;
    };
    // A limit outside the allowed set falls back to 5 and is not moved to the nearest one, so 1000
    // gives 5 and not 100.
    const Case cases[] = {{5, 5}, {10, 10}, {25, 25}, {50, 50}, {100, 100}, {7, 5}, {0, 5}, {-10, 5}, {1000, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(ClipboardHistory::allowed(c.requested), c.limit);
        EXPECT_EQ(ClipboardHistory({}, c.requested).limit(), c.limit);
    }
}

TEST(ClipboardHistoryTest, BuiltFromItemsTheLastGivenComesFirst)
{
    // The constructor acts as if the texts were recorded in order. The second "second" moves the
    // earlier one to the front, which leaves "third" and "first" behind it.
    const ClipboardHistory history(list({"first", "second", "third", "second"}), 10);
    EXPECT_EQ(history.items(), list({"second", "third", "first"}));
    // 7 is not an allowed limit and becomes 5, so the two oldest texts, "1" and "2", are dropped.
    EXPECT_EQ(ClipboardHistory(list({"1", "2", "3", "4", "5", "6", "7"}), 7).items(),
              list({"7", "6", "5", "4", "3"}));
    EXPECT_EQ(ClipboardHistory(list({"a", " ", "b"}), 5).items(), list({"b", "a"}));
}

TEST(ClipboardHistoryTest, ChangingTheLimitKeepsTheNewest)
{
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty << QString::number(i);
    ClipboardHistory history(twenty, 25);
    history.setLimit(10);
    EXPECT_EQ(history.limit(), 10);
    EXPECT_EQ(history.items(), list({"20", "19", "18", "17", "16", "15", "14", "13", "12", "11"}));
    // The fallback applies here too: asking for 7 sets 5 and cuts the list at once.
    history.setLimit(7);
    EXPECT_EQ(history.limit(), 5);
    EXPECT_EQ(history.items().size(), 5);
    // Raising the limit makes room but brings nothing back, so the five items that survived the
    // last cut are all there is.
    history.setLimit(100);
    EXPECT_EQ(history.items(), list({"20", "19", "18", "17", "16"}));
}

TEST(ClipboardHistoryTest, RemoveAndClear)
{
    ClipboardHistory history(list({"a", "caf\u00e9", "b"}), 10);
    // Removal also compares canonically, so the decomposed spelling takes out the composed item.
    history.remove(QStringLiteral("cafe\u0301"));
    EXPECT_EQ(history.items(), list({"b", "a"}));
    history.remove(QStringLiteral("missing"));
    EXPECT_EQ(history.items(), list({"b", "a"}));
    history.clear();
    EXPECT_TRUE(history.isEmpty());
    // Clearing drops the items and keeps the chosen limit.
    EXPECT_EQ(history.limit(), 10);
}

TEST(ClipboardHistoryTest, LabelsAreOneShortLine)
{
    const QString sentence = QStringLiteral(
        "The quick brown fox jumps over the lazy cat and it keeps on an easy run.");
    // The long-sentence case counts positions in this text, so its length is checked first. A
    // changed sentence would move the space that falls at the cut.
    ASSERT_EQ(sentence.size(), 72);
    struct Case {
        const char* name;
        QString text;
        qsizetype width;
        QString label;
    };
    // Runs of blanks, including Unicode line breaks and no-break spaces, become one space, and the
    // ends are trimmed. A text that then fits the width is left alone. Otherwise width - 1
    // characters are kept, a trailing space is dropped and "…" is added: "ab \t cdef" at width 4
    // becomes "ab cdef", is cut to "ab " and ends as "ab…".
    const Case cases[] = {
        {"blanks folded", utf8("  hello\n\n  world \t"), 64, utf8("hello world")},
        {"empty", QString(), 64, QString()},
        {"blank", utf8(" \n\t "), 64, QString()},
        // The first 63 characters end in a space, which goes before the "…".
        {"long sentence", sentence, 64, sentence.first(62) + u'\u2026'},
        {"exactly the width", utf8("abcde"), 5, utf8("abcde")},
        {"one past the width", utf8("abcdef"), 5, utf8("abcd\u2026")},
        {"blanks before the cut", utf8("ab \t cdef"), 4, utf8("ab\u2026")},
        {"combined characters", utf8("e\u0301e\u0301e\u0301e\u0301"), 3, utf8("e\u0301e\u0301\u2026")},
        {"emoji", utf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD x"), 3,
         utf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\u2026")},
        {"unicode line breaks", utf8("a\u2028b\u00a0\u00a0c"), 64, utf8("a b c")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipboardHistory::label(c.text, c.width), c.label);
    }
}

TEST(ClipboardHistoryTest, OpenerAndEntryVanels)
{
    const ManualClock clock;
    const QUuid board = QUuid::fromString(QStringLiteral("2FA37340-4F2C-4F2C-B9CE-0F97732589DE"));
    const Vanel opener = Vanel::clipboardOpener(board, 3, clock);
    // The opener has a fixed id, so building it twice with the same board, slot and clock gives
    // equal vanels, as checked below.
    EXPECT_EQ(opener.id, Vanel::clipboardOpenerID);
    EXPECT_EQ(opener.boardID, board);
    EXPECT_EQ(opener.name, QStringLiteral("Clipboard"));
    EXPECT_EQ(opener.iconSystemName, QStringLiteral("doc.on.clipboard"));
    EXPECT_EQ(opener.actionType, ActionType(ActionType::insertTemplate));
    EXPECT_TRUE(opener.templateText.isEmpty());
    EXPECT_EQ(opener.slot, 3);
    EXPECT_TRUE(opener.isEnabled);
    EXPECT_EQ(opener.createdAt, clock.now());
    EXPECT_EQ(opener.updatedAt, clock.now());
    EXPECT_FALSE(opener.deletedAt);
    EXPECT_EQ(opener.revision, 0);
    EXPECT_EQ(opener.sourceID, QStringLiteral("clipboard.history"));
    EXPECT_FALSE(opener.linkedDocument || opener.groupID || opener.pressesReturn
                 || opener.typesInsteadOfPaste);
    EXPECT_TRUE(opener.isClipboardEntry());
    EXPECT_FALSE(opener.isCopiedLine());
    EXPECT_EQ(Vanel::clipboardOpener(board, 3, clock), opener);

    // The text has placeholder braces, outer blanks and line breaks to show that templateText
    // keeps it exactly, while the name gets the folded label.
    const QString text = QStringLiteral("  {{selection}} and\n\nmore  ");
    const Vanel entry = Vanel::clipboardEntry(text, board, 1, clock);
    // Starting from the opener and changing only these fields means the comparison also proves
    // that the rest, such as the source and the times, is the same for both.
    Vanel expected = opener;
    // An entry gets a new id on each call, so it is copied over here and its uniqueness is checked
    // separately.
    expected.id = entry.id;
    expected.name = QStringLiteral("{{selection}} and more");
    expected.iconSystemName = QStringLiteral("doc.on.doc");
    expected.templateText = text;
    expected.slot = 1;
    EXPECT_EQ(entry, expected);
    EXPECT_TRUE(entry.isCopiedLine());
    EXPECT_NE(entry.id, Vanel::clipboardEntry(text, board, 1, clock).id);
    // Names use a label width of 64: 63 characters and the "…".
    EXPECT_EQ(Vanel::clipboardEntry(QString(70, u'x'), board, 0, clock).name,
              QString(63, u'x') + u'\u2026');
}

} // namespace
