/*
 * Opens shared prompt links in a window and checks what is shown, kept or dropped. show() decodes
 * the link, returns false for one it cannot read, and otherwise puts the content into the model;
 * the keep button then adds a vanel to the default board, while declining or closing only clears
 * the model. The window is created by the first good link and reused for later ones. Changes and
 * alerts are reported through callbacks that the tests count.
 */
#include "OrvalinAppKit/Windows/SharedPromptWindowController.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/StoreFileError.h"
#include "OrvalinUI/SharedPromptView/SharedPromptModel.h"
#include "OrvalinUI/SharedPromptView/SharedPromptView.h"
#include "Platform/Fakes/FakeInstalledApplications.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString linkTo(const PromptLink::Shared& shared)
{
    // The content travels in the fragment, after the #. It must be a value that encode() accepts,
    // because the result is dereferenced at once.
    return QStringLiteral("orvalin://p#") + *PromptLink::encode(shared);
}

// The two samples differ in action type, which decides the wording: this one inserts a template
// and is titled a prompt, while tracker opens a link and is titled a workflow.
const PromptLink::Shared prompt{QStringLiteral("Polite"), QStringLiteral("bolt"),
                                QStringLiteral("Rewrite politely: {{selection}}"), ActionType::insertTemplate};
const PromptLink::Shared tracker{QStringLiteral("Tracker"), QStringLiteral("sparkles"),
                                 QStringLiteral("https://example.org/board"), ActionType::openURL};

struct SharedPromptWindowControllerTest : ::testing::Test {
    void SetUp() override
    {
        controller.onChanged = [this] { ++changes; };
        controller.showAlert = [this](const QString& title, const QString&) { alerts << title; };
    }

    // Null until the first good link has been shown, which is why onScreen() tests it before
    // asking for visibility.
    QWidget* window() { return controller.window(); }
    bool onScreen() { return window() && window()->isVisible(); }
    QPushButton* button(const char* name)
    {
        // Looks the button up by object name, so renaming it in the view breaks these tests. The
        // view exists only after a successful show().
        return controller.view()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::vector<Vanel> onDefaultBoard() { return repository.allVanelsIn(repository.defaultBoard().id); }

    TemporaryStore t;
    VanelRepository repository{t.store};
    FakeInstalledApplications applications;
    ManualClock clock;
    SharedPromptWindowController controller{repository, applications, clock};
    int changes = 0;
    QStringList alerts;
};

TEST_F(SharedPromptWindowControllerTest, ALinkThatHoldsNothingChangesNothing)
{
    const QString whole = linkTo(prompt);
    // Losing nine characters from the end makes the link unreadable. The next one has no fragment
    // at all. Neither may create a window.
    EXPECT_FALSE(controller.show(whole.left(whole.size() - 9)));
    EXPECT_FALSE(controller.show(QStringLiteral("orvalin://p")));
    EXPECT_EQ(window(), nullptr);

    ASSERT_TRUE(controller.show(whole));
    // A bad link that arrives while a prompt is open must leave that prompt and its window as they
    // were.
    EXPECT_FALSE(controller.show(whole.left(whole.size() - 9)));
    EXPECT_EQ(controller.model().shared(), prompt);
    EXPECT_TRUE(onScreen());
}

TEST_F(SharedPromptWindowControllerTest, TheWindowIsTitledForWhatItShowsAndANewLinkReplacesItInPlace)
{
    ASSERT_TRUE(controller.show(linkTo(prompt)));
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Shared prompt"));
    EXPECT_EQ(controller.view()->findChild<QLabel*>(QStringLiteral("target"))->text(), prompt.templateText);
    // Moved away from where it opened, so that placing the window afresh for the second link would
    // be noticed.
    window()->move(window()->pos() + QPoint(37, 23));
    const QPoint placed = window()->pos();
    QWidget* first = window();

    ASSERT_TRUE(controller.show(linkTo(tracker)));
    EXPECT_EQ(window(), first);
    EXPECT_EQ(window()->pos(), placed);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Shared workflow"));
    EXPECT_EQ(controller.model().shared(), tracker);
    EXPECT_EQ(controller.view()->findChild<QLabel*>(QStringLiteral("detail"))->text(),
              QStringLiteral("Clicking its vanel opens this link:"));
}

TEST_F(SharedPromptWindowControllerTest, KeepingAddsOneNewVanelAtTheFirstFreeSlotEachTime)
{
    const QUuid board = repository.defaultBoard().id;
    const std::size_t before = onDefaultBoard().size();
    // Read before keeping, because the new vanel takes this slot and the next free one is then
    // another.
    const qint64 freeSlot = repository.nextFreeSlotIn(board);
    ASSERT_TRUE(controller.show(linkTo(tracker)));
    button("keepIt")->click();

    // Read back from the repository, not from the model, which is cleared after keeping.
    std::vector<Vanel> after = onDefaultBoard();
    ASSERT_EQ(after.size(), before + 1);
    const auto kept = std::find_if(after.begin(), after.end(), [](const Vanel& v) { return v.name == tracker.name; });
    ASSERT_NE(kept, after.end());
    // The kept vanel starts as a new one of the user's own: first revision, enabled, in no group
    // and with no source.
    EXPECT_EQ(kept->revision, 1);
    EXPECT_TRUE(kept->isEnabled);
    EXPECT_EQ(kept->slot, freeSlot);
    EXPECT_FALSE(kept->groupID);
    EXPECT_FALSE(kept->sourceID);
    EXPECT_EQ(kept->actionType, ActionType(ActionType::openURL));
    EXPECT_EQ(kept->templateText, tracker.templateText);
    EXPECT_EQ(kept->iconSystemName, tracker.iconSystemName);
    // Matches exactly because the controller takes the time from the manual clock, which this test
    // never advances.
    EXPECT_EQ(kept->createdAt, clock.now());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(controller.model().shared());

    // No check for the same link: a second keep is a second vanel.
    ASSERT_TRUE(controller.show(linkTo(tracker)));
    button("keepIt")->click();
    after = onDefaultBoard();
    ASSERT_EQ(after.size(), before + 2);
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const Vanel& v) { return v.name == tracker.name; }), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(SharedPromptWindowControllerTest, NoThanksAndTheCloseButtonWriteNothing)
{
    const std::size_t before = onDefaultBoard().size();
    ASSERT_TRUE(controller.show(linkTo(prompt)));
    button("noThanks")->click();
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(controller.model().shared());

    ASSERT_TRUE(controller.show(linkTo(prompt)));
    // Remembered to prove that closing hides the window without destroying it.
    QWidget* reused = window();
    window()->close();
    EXPECT_FALSE(controller.model().shared());
    EXPECT_EQ(window(), reused) << "kept for the next link";
    EXPECT_EQ(onDefaultBoard().size(), before);
    EXPECT_EQ(changes, 0);
}

TEST(SharedPromptKeepTest, AStoreThatRefusesTheWriteLeavesTheSheetOpenAndSaysSo)
{
    TemporaryFolder folder;
    // A plain file sits where the store expects its folder, so the folder cannot be created and
    // the write fails.
    folder.write(QStringLiteral("not-a-folder"), "x");
    const JSONFileStore store(folder.filePath(QStringLiteral("not-a-folder")));
    VanelRepository repository(store);
    FakeInstalledApplications applications;
    SharedPromptWindowController controller(repository, applications);
    QStringList alerts;
    int changes = 0;
    // Adds two strings per alert, so a size of 2 below means exactly one alert.
    controller.showAlert = [&alerts](const QString& title, const QString& text) { alerts << title << text; };
    controller.onChanged = [&changes] { ++changes; };
    ASSERT_TRUE(controller.show(linkTo(prompt)));
    // Calls the callback directly instead of clicking the button.
    controller.model().onKeep(prompt);

    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0], QStringLiteral("The shared vanel was not kept"));
    EXPECT_EQ(alerts[1], message(StoreFileError::folderNotCreated));
    // A failed keep must not announce a change. The prompt stays in the open window, so the user
    // has not lost it and can try again.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(controller.model().shared(), prompt);
    EXPECT_TRUE(controller.window()->isVisible());
}

} // namespace
