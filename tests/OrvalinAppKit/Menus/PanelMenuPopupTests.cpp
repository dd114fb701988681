#include "OrvalinAppKit/Menus/PanelMenuPopup.h"
#include "Platform/Fakes/FakePopupHost.h"
#include "tests/Platform/EventLoopWait.h"

#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The flower's panel and its menu with one submenu, as the app fills it.
struct PanelAndMenu {
    explicit PanelAndMenu(Qt::LayoutDirection direction)
    {
        panel.setGeometry(1100, 340, 120, 120);
        panel.show();
        menu->setLayoutDirection(direction);
        menu->addAction(QStringLiteral("Open Orvalin"));
        QMenu* submenu = menu->addMenu(QStringLiteral("Recent"));
        submenu->addAction(QStringLiteral("Fix spelling"));
        submenuAction = submenu->menuAction();
        menu->addAction(QStringLiteral("Quit Orvalin"));
    }

    QMenu& submenu() const { return *submenuAction->menu(); }

    // Opens the submenu by the keys, as the user would.
    void openSubmenu() const
    {
        menu->setActiveAction(submenuAction);
        QTest::keyClick(menu.get(), direction() == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left);
    }
    Qt::LayoutDirection direction() const { return menu->layoutDirection(); }

    QWidget panel;
    std::unique_ptr<QMenu> menu = std::make_unique<QMenu>();
    QAction* submenuAction = nullptr;
};

class PanelMenuPopupTest : public ::testing::TestWithParam<Qt::LayoutDirection> {};

// Handed to the host, the menu hangs from the press on the panel and the
// submenu from its item in the menu, each carrying the flags that keep the
// window system's own placing off it.
TEST_P(PanelMenuPopupTest, TheMenuAndItsSubmenuAreHandedToTheHostBesideWhatOpenedThem)
{
    PanelAndMenu shown(GetParam());
    FakePopupHost host;
    const QPoint where(1150, 400);
    PanelMenuPopup::popUp(*shown.menu, shown.panel, &host, where);
    ASSERT_TRUE(waitUntil([&] { return shown.menu->isVisible(); }));
    ASSERT_EQ(host.attached.size(), 1u);
    EXPECT_EQ(host.attached[0].popup, shown.menu->windowHandle());
    EXPECT_EQ(host.attached[0].size, shown.menu->size());
    EXPECT_EQ(host.attached[0].parent, shown.panel.windowHandle());
    EXPECT_EQ(host.attached[0].anchor, QRect(where - shown.panel.windowHandle()->position(), QSize(1, 1)));
    EXPECT_EQ(host.attached[0].placement, PopupHost::Placement::atPoint);
    EXPECT_EQ(host.attached[0].direction, GetParam());
    EXPECT_TRUE(shown.menu->windowFlags().testFlag(Qt::BypassWindowManagerHint));

    shown.openSubmenu();
    ASSERT_TRUE(waitUntil([&] { return shown.submenu().isVisible(); }));
    ASSERT_EQ(host.attached.size(), 2u);
    EXPECT_EQ(host.attached[1].popup, shown.submenu().windowHandle());
    EXPECT_EQ(host.attached[1].size, shown.submenu().size());
    EXPECT_EQ(host.attached[1].parent, shown.menu->windowHandle());
    EXPECT_EQ(host.attached[1].anchor, shown.menu->actionGeometry(shown.submenuAction));
    EXPECT_EQ(host.attached[1].placement, PopupHost::Placement::besideItem);
    EXPECT_EQ(host.attached[1].direction, GetParam());
    EXPECT_TRUE(shown.submenu().windowFlags().testFlag(Qt::BypassWindowManagerHint));
}

INSTANTIATE_TEST_SUITE_P(Directions, PanelMenuPopupTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const ::testing::TestParamInfo<Qt::LayoutDirection>& direction) {
                             return std::string(direction.param == Qt::LeftToRight ? "LeftToRight" : "RightToLeft");
                         });

// The desktop closing any of the popups (a press in another program's
// window) closes the whole menu.
TEST(PanelMenuPopupDismissTest, TheDesktopClosingASubmenuClosesTheWholeMenu)
{
    PanelAndMenu shown(Qt::LeftToRight);
    FakePopupHost host;
    PanelMenuPopup::popUp(*shown.menu, shown.panel, &host, QPoint(1150, 400));
    ASSERT_TRUE(waitUntil([&] { return shown.menu->isVisible(); }));
    shown.openSubmenu();
    ASSERT_TRUE(waitUntil([&] { return shown.submenu().isVisible(); }));
    ASSERT_EQ(host.attached.size(), 2u);

    host.dismiss(1);
    EXPECT_TRUE(waitUntil([&] { return !shown.menu->isVisible() && !shown.submenu().isVisible(); }));
}

// Where the desktop needs no host, the menu pops up as any menu does.
TEST(PanelMenuPopupNoHostTest, WithoutAHostTheMenuPopsUpAsAnyMenu)
{
    PanelAndMenu shown(Qt::LeftToRight);
    PanelMenuPopup::popUp(*shown.menu, shown.panel, nullptr, QPoint(300, 200));
    ASSERT_TRUE(waitUntil([&] { return shown.menu->isVisible(); }));
    EXPECT_EQ(shown.menu->pos(), QPoint(300, 200));
    EXPECT_FALSE(shown.menu->windowFlags().testFlag(Qt::BypassWindowManagerHint));
}

} // namespace
