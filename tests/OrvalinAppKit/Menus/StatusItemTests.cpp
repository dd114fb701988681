#include "OrvalinAppKit/Menus/StatusItem.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The menu as a panel meets it: it opens (filled then), the app asks for a
// refill while it is shown, and the user picks an entry by what the panel
// was told before.
struct StatusItemTest : ::testing::Test {
    StatusItemTest()
    {
        item.populate = [this](QMenu& menu) {
            ++fills;
            QAction* quit = menu.addAction(QStringLiteral("Quit Orvalin"));
            QObject::connect(quit, &QAction::triggered, quit, [this] { ++quits; });
        };
    }

    QPointer<QAction> shownEntry() const { return item.menu().actions().value(0); }

    StatusItem item;
    int fills = 0;
    int quits = 0;
};

TEST_F(StatusItemTest, ARefillAskedForWhileTheMenuIsOpenWaitsUntilAnEntryIsChosen)
{
    emit item.menu().aboutToShow();
    ASSERT_EQ(fills, 1);
    const QPointer<QAction> quit = shownEntry();

    item.rebuildMenu();
    EXPECT_EQ(fills, 1);
    ASSERT_TRUE(quit) << "the entry the panel shows was taken away under the user";

    quit->trigger();
    EXPECT_EQ(quits, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fills, 2) << "the refill asked for while open is done once the entry was chosen";
}

TEST_F(StatusItemTest, ARefillWaitsUntilTheMenuClosesAndIsAtOnceWhileItIsClosed)
{
    item.rebuildMenu();
    EXPECT_EQ(fills, 1);

    emit item.menu().aboutToShow();
    EXPECT_EQ(fills, 2);
    item.rebuildMenu();
    item.rebuildMenu();
    EXPECT_EQ(fills, 2);
    emit item.menu().aboutToHide();
    EXPECT_EQ(fills, 3);

    item.rebuildMenu();
    EXPECT_EQ(fills, 4);
}

} // namespace
