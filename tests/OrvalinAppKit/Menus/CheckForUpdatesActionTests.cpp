/*
 * Builds the update item against a fake updater, or none, and checks whether it exists, whether it
 * is enabled and what triggering it does.
 */
#include "OrvalinAppKit/Menus/CheckForUpdatesAction.h"
#include "OrvalinAppKit/Menus/UpdateChecking.h"

#include <QAction>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An updater that answers as told and counts the checks asked of it.
class RecordingUpdater final : public UpdateChecking {
public:
    bool ready = true;
    // Mutable because the const query counts its own calls.
    mutable int asked = 0;
    int checks = 0;

    bool canCheck() const override
    {
        ++asked;
        return ready;
    }
    void checkForUpdates() override { ++checks; }
};

TEST(CheckForUpdatesActionTest, LeftOutWithoutAnUpdateController)
{
    QObject menu;
    EXPECT_EQ(CheckForUpdatesAction::make(nullptr, &menu), nullptr);
    EXPECT_TRUE(menu.children().isEmpty());
}

TEST(CheckForUpdatesActionTest, EnabledByTheControllerAskedAfreshForEveryMenu)
{
    RecordingUpdater updater;
    QObject menu;
    for (const bool ready : {true, false, true}) {
        updater.ready = ready;
        // Each action is deleted at the end of its round, before its parent, so the menu does not
        // delete it again.
        const std::unique_ptr<QAction> action(CheckForUpdatesAction::make(&updater, &menu));
        ASSERT_TRUE(action);
        EXPECT_EQ(action->text(), QStringLiteral("Check for Updates…"));
        EXPECT_EQ(action->isEnabled(), ready);
    }
    // Three items built, three questions: reading the enabled state does not ask the updater
    // again.
    EXPECT_EQ(updater.asked, 3);

    const std::unique_ptr<QAction> action(CheckForUpdatesAction::make(&updater, &menu));
    action->trigger();
    EXPECT_EQ(updater.checks, 1);
}

} // namespace
