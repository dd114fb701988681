/*
 * Checks the paging, texts and answers of ConflictModel without a view. The tests fill a model
 * with sample twins and items, move its page, and read back the current item, the next line and
 * the headline. Page numbers count the twin page when there is one, so the item shown depends on
 * both the page and the twins. Answers are kept by item id, apart from the page.
 */
#include "OrvalinGlance/Sync/ConflictModel.h"
#include "tests/OrvalinGlance/Sync/ConflictSamples.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// Items of the same kind still differ, because conflictItem gives each a fresh id. The order of
// the kinds is the order of the items.
std::vector<ConflictModel::Item> itemsOfKinds(std::initializer_list<const char*> kinds)
{
    std::vector<ConflictModel::Item> items;
    for (const char* kind : kinds)
        items.push_back(conflictItem(QString::fromUtf8(kind)));
    return items;
}

TEST(ConflictModelTest, AnEmptyModelHasNoPagesAndNothingToAnswer)
{
    // With no items nothing is left unanswered, so allAnswered() is true while hasQuestions() is
    // false. Code that acts on a full set of answers has to tell these two apart.
    const ConflictModel model;
    EXPECT_EQ(model.pageCount(), 0);
    EXPECT_FALSE(model.hasQuestions());
    EXPECT_FALSE(model.currentItem());
    EXPECT_TRUE(model.isLastPage());
    EXPECT_FALSE(model.nextLine());
    EXPECT_TRUE(model.allAnswered());
    EXPECT_EQ(model.remaining(), 0);
    EXPECT_EQ(model.headline(), QStringLiteral("0 things were changed in two places"));
}

TEST(ConflictModelTest, TheTwinPageComesFirstAndTheNextLineNamesWhatFollows)
{
    ConflictModel model;
    model.setTwins(twinPage());
    model.setItems(itemsOfKinds({"vanel", "settings"}));
    struct Case {
        qint64 page;
        std::optional<int> item;
        bool last;
        std::optional<QString> next;
    };
    // The twin page holds page 0, so the item index is the page less one: page 2 shows item 1.
    // Page 3 is past the end and gives no item but counts as last. Page -1 reads like the twin
    // page, with the same next line.
    const Case cases[] = {
        {0, std::nullopt, false, QStringLiteral("Next: a prompt, then 1 more.")},
        {1, 0, false, QStringLiteral("Next: your settings.")},
        {2, 1, true, std::nullopt},
        {3, std::nullopt, true, std::nullopt},
        {-1, std::nullopt, false, QStringLiteral("Next: a prompt, then 1 more.")},
    };
    EXPECT_EQ(model.pageCount(), 3);
    for (const Case& c : cases) {
        model.setPage(c.page);
        const auto current = model.currentItem();
        EXPECT_EQ(current.has_value(), c.item.has_value()) << c.page;
        if (current && c.item) {
            EXPECT_EQ(current->id, model.items()[static_cast<std::size_t>(*c.item)].id) << c.page;
        }
        EXPECT_EQ(model.isLastPage(), c.last) << c.page;
        EXPECT_EQ(model.nextLine(), c.next) << c.page;
    }

    // The twin page is still there, so page 1 shows the board. The subscription follows as "a
    // pack", which leaves the last two items as "2 more".
    model.setItems(itemsOfKinds({"board", "subscription", "vanel", "mystery"}));
    model.setPage(1);
    EXPECT_EQ(model.nextLine(), QStringLiteral("Next: a pack, then 2 more."));
}

TEST(ConflictModelTest, RemovingTheTwinPageKeepsTheShownConflictOnScreen)
{
    // Taking the twin page away shifts the items down by one page, so page 2 becomes 1 and still
    // shows item 1. From page 0, the twin page itself, the index stays 0 and the first conflict
    // takes its place.
    struct Case {
        qint64 pageBefore;
        qint64 pageAfter;
        int itemAfter;
    };
    for (const Case c : {Case{2, 1, 1}, Case{1, 0, 0}, Case{0, 0, 0}}) {
        ConflictModel model;
        model.setTwins(twinPage());
        model.setItems(itemsOfKinds({"vanel", "settings"}));
        model.setPage(c.pageBefore);
        model.setTwins(std::nullopt);
        EXPECT_EQ(model.page(), c.pageAfter) << c.pageBefore;
        ASSERT_TRUE(model.currentItem());
        EXPECT_EQ(model.currentItem()->id, model.items()[static_cast<std::size_t>(c.itemAfter)].id);
    }

    // Only a page that goes away moves the index: not clearing an absent page,
    // not adding one, not replacing one.
    ConflictModel model;
    // There is no twin page yet, so the first clearing has nothing to shift. After one is added
    // the index is still 2, which now counts the twin page too.
    model.setItems(itemsOfKinds({"vanel", "vanel", "vanel"}));
    model.setPage(2);
    model.setTwins(std::nullopt);
    EXPECT_EQ(model.page(), 2);
    model.setTwins(twinPage());
    EXPECT_EQ(model.page(), 2);
    model.setTwins(twinPage());
    EXPECT_EQ(model.page(), 2);
}

TEST(ConflictModelTest, OnlyATwinPageIsTheLastPageWithNoItem)
{
    ConflictModel model;
    model.setTwins(twinPage());
    EXPECT_EQ(model.pageCount(), 1);
    // Twins alone are enough to count as questions, although there is no item to choose for.
    EXPECT_TRUE(model.hasQuestions());
    EXPECT_TRUE(model.isLastPage());
    EXPECT_FALSE(model.nextLine());
    EXPECT_FALSE(model.currentItem());
}

TEST(ConflictModelTest, HeadlinesFollowTheKindsAndTheCount)
{
    struct Case {
        std::vector<const char*> kinds;
        QString headline;
    };
    // Two or more items of one kind are counted by that kind's word, but settings never get a
    // number. Mixed kinds fall back to "things", as "settings" with "vanel" does, and a single
    // unknown kind becomes "One thing".
    const Case cases[] = {
        {{"vanel", "board"}, QStringLiteral("2 things were changed in two places")},
        {{"settings", "settings"}, QStringLiteral("Your settings were changed in two places")},
        {{"settings"}, QStringLiteral("Your settings were changed in two places")},
        {{"board", "board", "board"}, QStringLiteral("3 vanel sets were changed in two places")},
        {{"board"}, QStringLiteral("One vanel set was changed in two places")},
        {{"vanel"}, QStringLiteral("One prompt was changed in two places")},
        {{"vanel", "vanel"}, QStringLiteral("2 prompts were changed in two places")},
        {{"subscription"}, QStringLiteral("One pack was changed in two places")},
        {{"subscription", "subscription"}, QStringLiteral("2 packs were changed in two places")},
        {{"mystery"}, QStringLiteral("One thing was changed in two places")},
        {{"settings", "vanel"}, QStringLiteral("2 things were changed in two places")},
    };
    for (const Case& c : cases) {
        ConflictModel model;
        std::vector<ConflictModel::Item> items;
        for (const char* kind : c.kinds)
            items.push_back(conflictItem(QString::fromUtf8(kind)));
        model.setItems(items);
        // The message reads the first kind, so each row needs at least one.
        EXPECT_EQ(model.headline(), c.headline) << c.kinds.size() << ' ' << c.kinds.front();
    }

    // The static form takes one kind and no count. Here an unknown kind reads as a prompt, unlike
    // the counted headline, which says "thing".
    const std::pair<const char*, const char*> perKind[] = {
        {"settings", "Your settings were changed in two places"},
        {"board", "A vanel set was changed in two places"},
        {"subscription", "A pack was changed in two places"},
        {"vanel", "A prompt was changed in two places"},
        {"mystery", "A prompt was changed in two places"},
    };
    for (const auto& [kind, text] : perKind)
        EXPECT_EQ(ConflictModel::headline(QString::fromUtf8(kind)), QString::fromUtf8(text)) << kind;
}

TEST(ConflictModelTest, AnswersCountOnlyForTheItemsButRemainingCountsEveryEntry)
{
    ConflictModel model;
    model.setItems(itemsOfKinds({"vanel", "board"}));
    EXPECT_FALSE(model.allAnswered());
    EXPECT_EQ(model.remaining(), 2);

    // The second id belongs to no item. It still counts as an entry, so remaining() is 2 - 2 = 0
    // while the board has no answer. allAnswered() looks for the items' own ids and stays false.
    model.choose(model.items()[0].id, true);
    model.choose(QUuid::createUuid(), false);
    EXPECT_FALSE(model.allAnswered());
    EXPECT_EQ(model.remaining(), 0);

    model.choose(model.items()[1].id, false);
    EXPECT_TRUE(model.allAnswered());
    // Three entries for two items give 2 - 3 = -1, so remaining() can go below zero and does not
    // replace allAnswered().
    EXPECT_EQ(model.remaining(), -1);
}

TEST(ConflictModelTest, EveryChangeNotifiesObservers)
{
    ConflictModel model;
    int changes = 0;
    QObject::connect(&model, &ConflictModel::changed, [&changes] { ++changes; });
    // Four calls give four signals. The last one clears a twin page that was never set, and it
    // notifies all the same.
    model.setItems(itemsOfKinds({"vanel"}));
    model.choose(model.items()[0].id, true);
    model.setPage(0);
    model.setTwins(std::nullopt);
    EXPECT_EQ(changes, 4);
}

} // namespace
