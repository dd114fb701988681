/*
 * Follows the sync conflict window through its life: none is made while the model is empty, and
 * one is made on the first show and then reused. The tests drive the controller through show and
 * hide and compare window pointers to see that the same widget comes back.
 */
#include "OrvalinAppKit/Sync/ConflictWindowController.h"

#include "OrvalinGlance/Sync/ConflictModel.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Both versions share a name and differ in text and age, the other device's being an hour (3600
// seconds) older. Each call makes a new id.
ConflictModel::Item vanelConflict()
{
    const QDateTime savedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    return ConflictModel::Item{QUuid::createUuid(),
                               {u"Summary"_qs, u"Sum this up in three lines."_qs, savedAt, u"On this computer"_qs},
                               {u"Summary"_qs, u"Sum this up in one paragraph."_qs, savedAt.addSecs(-3600),
                                u"On your other device"_qs},
                               u"vanel"_qs};
}

TEST(ConflictWindowControllerTest, MakesNoWindowWhileThereIsNothingToAsk)
{
    ConflictModel model;
    ConflictWindowController controller(model);
    controller.show();
    EXPECT_EQ(controller.window(), nullptr);
}

TEST(ConflictWindowControllerTest, ShowsOneKeptSyncWindowAndLeavesAShownOneWhereItIs)
{
    ConflictModel model;
    model.setItems({vanelConflict()});
    ConflictWindowController controller(model);
    controller.show();
    QWidget* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), u"Sync"_qs);
    EXPECT_EQ(window->size(), QSize(620, 520));
    EXPECT_TRUE(window->isVisible());
    ViewRender::savePng(ViewRender::widget(*window, window->size()), u"SyncWindow"_qs);

    // Moves the window off the place it was given, then reads the position back, so that a second
    // show that placed it again would be noticed.
    window->move(window->pos() + QPoint(40, 30));
    const QPoint moved = window->pos();
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(window->pos(), moved);

    // Closing must only hide the window: the pointer is used again right after, and the next show
    // has to return the same one.
    window->close();
    EXPECT_FALSE(window->isVisible());
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());
    controller.hide();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
