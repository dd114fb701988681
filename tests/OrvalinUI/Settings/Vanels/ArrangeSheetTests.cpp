/*
 * Checks the sheet in which vanels are put in a new order, from the bare reordering function up to
 * the rendered widget. The first test works on plain lists, while the fixture tests drive a shown
 * sheet through its list model, buttons and keys. A new order stays inside the sheet until Done
 * hands the ids to one callback; Cancel and Escape reach the other. The tests therefore record
 * both callbacks and compare what arrived with the untouched starting list.
 */
#include "OrvalinUI/Settings/Vanels/ArrangeSheet.h"

#include "tests/Support/ViewRender.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

Vanel arrangedVanelNamed(const QString& name, const char* icon = "sparkles")
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.name = name;
    vanel.iconSystemName = QString::fromUtf8(icon);
    return vanel;
}

std::vector<Vanel> vanels(const QStringList& names)
{
    std::vector<Vanel> list;
    for (const QString& name : names)
        list.push_back(arrangedVanelNamed(name));
    return list;
}

QStringList namesOf(const std::vector<Vanel>& list)
{
    QStringList names;
    for (const Vanel& vanel : list)
        names.append(vanel.name);
    return names;
}

std::vector<QUuid> idsOf(const std::vector<Vanel>& list)
{
    std::vector<QUuid> ids;
    for (const Vanel& vanel : list)
        ids.push_back(vanel.id);
    return ids;
}

// The destination is a gap counted before anything is taken out: moving offset 0 to 3 puts A in
// front of D, giving B, C, A, D, E. Moved rows keep their list order whatever the order of the
// offsets, so {3, 1} still puts B before D. Offset 7 lies past the end and changes nothing.
TEST(ArrangeSheetTest, TheStandardListMove)
{
    const struct {
        std::vector<int> offsets;
        int destination;
        QStringList after;
    } cases[] = {
        {{0}, 3, {"B", "C", "A", "D", "E"}},
        {{0}, 5, {"B", "C", "D", "E", "A"}},
        {{4}, 0, {"E", "A", "B", "C", "D"}},
        {{3}, 1, {"A", "D", "B", "C", "E"}},
        {{1, 3}, 0, {"B", "D", "A", "C", "E"}},
        {{3, 1}, 5, {"A", "C", "E", "B", "D"}},
        {{0, 1}, 1, {"A", "B", "C", "D", "E"}},
        {{2}, 2, {"A", "B", "C", "D", "E"}},
        {{2}, 3, {"A", "B", "C", "D", "E"}},
        {{7}, 0, {"A", "B", "C", "D", "E"}},
    };
    for (const auto& c : cases) {
        std::vector<Vanel> list = vanels({"A", "B", "C", "D", "E"});
        ArrangeSheet::move(list, c.offsets, c.destination);
        EXPECT_EQ(namesOf(list), c.after) << c.destination;
    }
}

struct ArrangeSheetFixture : ::testing::Test {
    std::vector<Vanel> given = vanels({"Summarise", "Translate", "Fix grammar", "Reply", "Shorten"});
    std::vector<std::vector<QUuid>> done;
    int cancelled = 0;
    // Must stay below `given`, since members are initialised in the order they are declared and
    // the sheet is built from that list.
    ArrangeSheet sheet{given, [this](const std::vector<QUuid>& ids) { done.push_back(ids); }, [this] { ++cancelled; }};

    void SetUp() override { sheet.show(); }

    QAbstractItemModel& rows() { return *sheet.findChild<QListView*>()->model(); }
    QPushButton* button(const QString& title)
    {
        // Buttons are found by their exact visible text, so a reworded title has to be changed in
        // the tests as well.
        for (QPushButton* button : sheet.findChildren<QPushButton*>()) {
            if (button->text() == title)
                return button;
        }
        return nullptr;
    }
};

TEST_F(ArrangeSheetFixture, DoneWithoutADragHandsBackTheOrderReceived)
{
    QTest::keyClick(&sheet, Qt::Key_Return);
    ASSERT_EQ(done.size(), 1u) << "Return presses Done";
    EXPECT_EQ(done.front(), idsOf(given));
    EXPECT_EQ(cancelled, 0);
}

TEST_F(ArrangeSheetFixture, ADraggedRowMovesInTheSheetOnlyUntilDone)
{
    // What the list view does when the first row is dropped below the third.
    ASSERT_TRUE(rows().moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    EXPECT_EQ(rows().data(rows().index(2, 0)).toString(), QStringLiteral("Summarise"));
    EXPECT_EQ(namesOf(sheet.vanels()), (QStringList{"Translate", "Fix grammar", "Summarise", "Reply", "Shorten"}));
    // Destination 2 is the gap right below row 1, where that row already stands, so the model
    // refuses the move.
    EXPECT_FALSE(rows().moveRows(QModelIndex(), 1, 1, QModelIndex(), 2)) << "dropped where it was";
    EXPECT_TRUE(done.empty());

    button(QStringLiteral("Done"))->click();

    ASSERT_EQ(done.size(), 1u);
    // `given` still has the starting order, so its indices 1, 2, 0, 3, 4 spell out the order after
    // the drag.
    EXPECT_EQ(done.front(), (std::vector<QUuid>{given[1].id, given[2].id, given[0].id, given[3].id, given[4].id}));
}

TEST_F(ArrangeSheetFixture, CancelAfterADragOnlyCancels)
{
    ASSERT_TRUE(rows().moveRows(QModelIndex(), 4, 1, QModelIndex(), 0));
    button(QStringLiteral("Cancel"))->click();
    QTest::keyClick(&sheet, Qt::Key_Escape);

    EXPECT_EQ(cancelled, 2) << "the button and Escape";
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(sheet.isVisible()) << "only its presenter closes it";
}

TEST(ArrangeSheetTest, AnEmptyListIsDoneWithNoIds)
{
    // The optional tells a callback that never ran from one that ran with an empty list.
    std::optional<std::vector<QUuid>> done;
    ArrangeSheet sheet({}, [&](const std::vector<QUuid>& ids) { done = ids; }, [] {});
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Return);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->empty());
}

TEST_F(ArrangeSheetFixture, RendersTitleNoteRowsAndButtons)
{
    // Takes the size from the layout first, because the width checked below is that of the image.
    sheet.adjustSize();
    const QImage image = ViewRender::widget(sheet, sheet.size());
    ViewRender::savePng(image, QStringLiteral("arrange-sheet"));
    EXPECT_EQ(image.width(), ArrangeSheet::sheetWidth);
    EXPECT_GE(sheet.findChild<QListView*>()->height(), ArrangeSheet::listMinimumHeight);
    EXPECT_GT(ViewRender::coveredPixels(image), 0);
}

} // namespace
