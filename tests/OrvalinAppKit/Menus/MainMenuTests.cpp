/*
 * Builds menu bars from a MainMenu description and checks them from outside, by the text, keys and
 * effects of their actions. Triggering an item leads to a callback given to the description, to
 * the link opener, to the updater or to the field with the focus, and each of these is observed
 * here. The tests for Ctrl+Q and for editing also need shown, active windows, since the result
 * depends on where the keyboard is.
 */
#include "OrvalinAppKit/Menus/MainMenu.h"
#include "OrvalinAppKit/Menus/UpdateChecking.h"
#include "Platform/Fakes/FakeLinkOpener.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Ready at all times, so a test with this updater is about the item being present and wired, not
// about its enabled state.
struct Updates final : UpdateChecking {
    int checks = 0;
    bool canCheck() const override { return true; }
    void checkForUpdates() override { ++checks; }
};

// Each menu's items as "title|keys", separators as "-".
QStringList itemsOf(const QMenu& menu)
{
    // An item without a shortcut ends in a bare bar, as in "About Orvalin|". Portable text keeps
    // the key names the same whatever the platform or language.
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + u'|' + action->shortcut().toString(QKeySequence::PortableText));
    return items;
}

// Compares the whole text, so "Settings" does not find "Settings...". The result is null when
// nothing matches, and callers use it directly, so they must pass a title the menu holds.
QAction* item(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

TEST(MainMenuTest, CarriesTheAppEditWindowAndHelpItemsWithTheirKeys)
{
    FakeLinkOpener links;
    int settingsOpened = 0;
    int quits = 0;
    const MainMenu description({[&] { ++settingsOpened; }, [&] { ++quits; }}, nullptr, links, false);
    QWidget window;
    // The layout is on the window before the bar is made, so that the bar can be placed in it.
    auto* layout = new QVBoxLayout(&window);
    QMenuBar* bar = description.makeMenuBar(window);
    ASSERT_EQ(bar->parent(), &window);
    // Shown above the window's content.
    EXPECT_EQ(layout->menuBar(), bar);

    const QList<QAction*> menus = bar->actions();
    // Stops the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(menus.size(), 4);
    // With no updater, a separator comes straight after the About item.
    EXPECT_EQ(itemsOf(*menus[0]->menu()),
              (QStringList{"About Orvalin|", "-", "Settings...|Ctrl+,", "-", "Hide Orvalin|Ctrl+H", "-",
                           "Quit Orvalin|Ctrl+Q"}));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("Edit"));
    EXPECT_EQ(itemsOf(*menus[1]->menu()),
              (QStringList{"Undo|Ctrl+Z", "Redo|Ctrl+Shift+Z", "-", "Cut|Ctrl+X", "Copy|Ctrl+C", "Paste|Ctrl+V",
                           "Select All|Ctrl+A"}));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("Window"));
    EXPECT_EQ(itemsOf(*menus[2]->menu()), (QStringList{"Minimize|Ctrl+M", "Close|Ctrl+W"}));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("Help"));
    EXPECT_EQ(itemsOf(*menus[3]->menu()), (QStringList{"Orvalin Help|Ctrl+?", "Write to Us|"}));

    item(*menus[0]->menu(), QStringLiteral("Settings..."))->trigger();
    EXPECT_EQ(settingsOpened, 1);
    item(*menus[0]->menu(), QStringLiteral("Quit Orvalin"))->trigger();
    EXPECT_EQ(quits, 1);
    item(*menus[3]->menu(), QStringLiteral("Orvalin Help"))->trigger();
    item(*menus[3]->menu(), QStringLiteral("Write to Us"))->trigger();
    // The opener keeps links in the order they were opened: help first, then mail.
    ASSERT_EQ(links.opened.size(), 2u);
    EXPECT_EQ(links.opened[0].path(), QStringLiteral("/help.html"));
    EXPECT_EQ(QUrlQuery(links.opened[0]).queryItemValue(QStringLiteral("ref")), QStringLiteral("app-linux"));
    EXPECT_EQ(links.opened[1].scheme(), QStringLiteral("mailto"));
    // In a mailto link the address is the path, so an empty path would mean a mail to no one.
    EXPECT_FALSE(links.opened[1].path().isEmpty());
}

// Ctrl+Q quits from the window with the menu bar and from every other window
// of the app, once a press; a modal question on screen keeps the key.
TEST(MainMenuTest, CtrlQQuitsFromEveryWindowOfTheApp)
{
    FakeLinkOpener links;
    int quits = 0;
    const MainMenu description({{}, [&] { ++quits; }}, nullptr, links, false);
    QWidget withMenu;
    new QVBoxLayout(&withMenu);
    // Only this window gets a bar. The other one has no item of its own that could answer the key.
    description.makeMenuBar(withMenu);
    QWidget other;
    auto* field = new QLineEdit(&other);
    new QVBoxLayout(&other);
    other.layout()->addWidget(field);
    const auto pressIn = [](QWidget& window, QWidget& target) {
        window.show();
        window.activateWindow();
        // Shortcuts are matched against the active window, so the key is sent only after waiting
        // for the window to become active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&target, Qt::Key_Q, Qt::ControlModifier);
    };

    pressIn(withMenu, withMenu);
    // Exactly one quit for the press, so the menu's own shortcut and the one that serves the other
    // windows must not both act on it.
    EXPECT_EQ(quits, 1);
    pressIn(other, *field);
    EXPECT_EQ(quits, 2);
    // The field has the key sent to it directly and must not take it as typing.
    EXPECT_TRUE(field->text().isEmpty());

    QDialog question(&other);
    question.setModal(true);
    question.show();
    QTest::keyClick(&question, Qt::Key_Q, Qt::ControlModifier);
    // Still 2 from the presses before: the one in the dialog added nothing.
    EXPECT_EQ(quits, 2);
}

TEST(MainMenuTest, OffersTheUpdateCheckOnlyWithAnUpdater)
{
    FakeLinkOpener links;
    Updates updates;
    const MainMenu description({}, &updates, links, true);
    QWidget window;
    const QMenu& app = *description.makeMenuBar(window)->actions().front()->menu();
    ASSERT_GE(app.actions().size(), 2);
    // The update item takes the second place, right after About, where the menu without an updater
    // has its separator.
    QAction* check = app.actions()[1];
    EXPECT_TRUE(check->text().startsWith(QStringLiteral("Check for Updates")));
    check->trigger();
    EXPECT_EQ(updates.checks, 1);
    // The last argument picks the ref value: true gives "app-linux-store", while false gave
    // "app-linux" in the first test.
    EXPECT_EQ(QUrlQuery(MainMenu::helpLink(true)).queryItemValue(QStringLiteral("ref")), QStringLiteral("app-linux-store"));
}

TEST(MainMenuTest, EditCommandsGoToTheFieldWithTheKeyboard)
{
    FakeLinkOpener links;
    const MainMenu description({}, nullptr, links, false);
    // This window has no layout, unlike the one in the first test, and must still get its bar.
    QWidget window;
    QMenuBar* bar = description.makeMenuBar(window);
    auto* field = new QLineEdit(QStringLiteral("typed"), &window);
    window.show();
    // The application reports a focus widget only within its active window, so the window is
    // activated before the field takes the focus.
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);

    const QMenu& edit = *bar->actions()[1]->menu();
    // The three commands build on each other, so their order matters: "typed" is selected, cut to
    // an empty text and brought back by Undo.
    item(edit, QStringLiteral("Select All"))->trigger();
    EXPECT_EQ(field->selectedText(), QStringLiteral("typed"));
    item(edit, QStringLiteral("Cut"))->trigger();
    EXPECT_EQ(field->text(), QString());
    item(edit, QStringLiteral("Undo"))->trigger();
    EXPECT_EQ(field->text(), QStringLiteral("typed"));
}

} // namespace
