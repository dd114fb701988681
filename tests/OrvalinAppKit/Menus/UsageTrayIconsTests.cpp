/*
 * Checks which services get a tray icon of their own, and that an icon survives updates. Each step
 * goes through arrange, which stores settings, polls the fake readings and then applies the
 * coordinator to the icons. One UsageTrayIcons object lives through a whole test, so every arrange
 * after the first is also a change from the state before it.
 */
#include "OrvalinAppKit/Menus/StatusItem.h"
#include "OrvalinAppKit/Menus/UsageTrayIcons.h"
#include "OrvalinAppKit/Usage/UsageCoordinator.h"
#include "tests/OrvalinAppKit/Usage/UsageDesk.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

using Reading = UsageReading::Reading;
using Span = UsageWindow::Span;

const Reading someUse = Reading::of({{Span::session, 5}});

struct UsageTrayIconsTest : ::testing::Test, UsageDesk {
    UsageTrayIconsTest() { onDeviceModel.available = false; }

    // Starts from the meter on, no stored flowers and Claude as main service, then runs the
    // change, which can therefore override any of these. The order matters: the poll has to see
    // the new settings and readings, and the icons are applied from its result.
    void arrange(const std::function<void(Settings&)>& change, std::map<AIService, Reading> readings)
    {
        Settings settings = repository.settings();
        settings.usageMeterOn = true;
        settings.usageFlowers.clear();
        settings.usageMainService = AIService::claude;
        if (change)
            change(settings);
        repository.update(settings);
        reader.readings = std::move(readings);
        coordinator.poll();
        icons.apply(coordinator);
    }

    std::vector<AIService> shown() const
    {
        std::vector<AIService> services;
        for (const auto& [service, item] : icons.items()) {
            if (item->isShown())
                services.push_back(service);
        }
        return services;
    }

    // Edits a copy of the service's current flower and stores it back, so its other fields keep
    // their values even though arrange has cleared the stored ones.
    static void setFlowerOn(Settings& settings, AIService service, bool on)
    {
        UsageFlower flower = settings.usageFlower(service);
        flower.on = on;
        settings.usageFlowers[rawValue(service)] = flower;
    }

    UsageTrayIcons icons;
};

// By default ChatGPT's flower gives an icon and Gemini's does not. Gemini needs no reading once
// switched on, while a signed-out ChatGPT loses its icon.
TEST_F(UsageTrayIconsTest, AServiceGetsAnIconWhileItsFlowerIsOnAndItIsSetUpButNotTheMainOne)
{
    const std::map<AIService, Reading> bothRead{{AIService::claude, someUse}, {AIService::chatgpt, someUse}};
    const struct {
        const char* name;
        std::function<void(Settings&)> change;
        std::map<AIService, Reading> readings;
        std::vector<AIService> icons;
    } cases[] = {
        {"the meter off", [](Settings& s) { s.usageMeterOn = false; }, bothRead, {}},
        {"the main service never", {}, bothRead, {AIService::chatgpt}},
        {"flowers switched on", [](Settings& s) { setFlowerOn(s, AIService::gemini, true); }, bothRead,
         {AIService::chatgpt, AIService::gemini}},
        {"another main service", [](Settings& s) { s.usageMainService = AIService::chatgpt; }, bothRead,
         {AIService::claude}},
        {"not set up", {}, {{AIService::claude, someUse}, {AIService::chatgpt, Reading::notSignedIn()}}, {}},
        {"flower switched off", [](Settings& s) { setFlowerOn(s, AIService::chatgpt, false); }, bothRead, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Going from "flowers switched on" to "another main service" must drop both the ChatGPT
        // and Gemini icons and add Claude's.
        arrange(row.change, row.readings);
        EXPECT_EQ(shown(), row.icons);
        // Counting the items as well catches an icon that was hidden but left in the collection,
        // which shown would skip.
        EXPECT_EQ(icons.items().size(), row.icons.size()) << "icons that go are removed, not hidden";
    }
}

TEST_F(UsageTrayIconsTest, AnIconThatStaysIsKeptAndItsMenuOpensFocusedOnItsService)
{
    std::vector<AIService> focused;
    icons.populate = [&](QMenu& menu, AIService focus) {
        focused.push_back(focus);
        menu.addAction(QStringLiteral("row of ") + rawValue(focus));
    };
    arrange({}, {{AIService::claude, someUse}, {AIService::chatgpt, someUse}});
    ASSERT_EQ(icons.items().count(AIService::chatgpt), 1u);
    // The collection owns the item, so this pointer holds for as long as the icon stays. Comparing
    // it after the next arrange proves the same icon was updated, with its tooltip going from 5%
    // to 60%.
    StatusItem* chatgpt = icons.items().at(AIService::chatgpt).get();
    EXPECT_EQ(chatgpt->tray().toolTip(), QStringLiteral("ChatGPT. 5% used"));
    EXPECT_FALSE(chatgpt->tray().icon().isNull());

    arrange({}, {{AIService::claude, someUse}, {AIService::chatgpt, Reading::of({{Span::session, 60}})}});
    ASSERT_EQ(icons.items().at(AIService::chatgpt).get(), chatgpt);
    EXPECT_EQ(chatgpt->tray().toolTip(), QStringLiteral("ChatGPT. 60% used"));

    // The icons as a light and a dark panel show them, at four times their size.
    arrange([](Settings& s) { setFlowerOn(s, AIService::gemini, true); },
            {{AIService::claude, someUse}, {AIService::chatgpt, Reading::of({{Span::session, 60}})}});
    // The strip is 288 by 144: two panels 72 high, light above dark, with room for the ChatGPT and
    // Gemini icons at x 0 and 144.
    const QImage strip = ViewRender::painting(QSize(2 * 72 * 2, 2 * 72), [&](QPainter& painter) {
        for (int panel = 0; panel < 2; ++panel) {
            painter.fillRect(QRect(0, panel * 72, 2 * 72 * 2, 72), panel ? QColor(40, 40, 40) : QColor(235, 235, 235));
            int x = 0;
            for (const auto& [service, item] : icons.items()) {
                painter.drawPixmap(QRect(x, panel * 72, 72, 72), item->tray().icon().pixmap(36, 36));
                x += 72 * 2;
            }
        }
    });
    ViewRender::savePng(strip, QStringLiteral("usage-tray-icons"));

    // The signal is sent by hand, which stands for opening the menu without putting it on screen.
    emit chatgpt->menu().aboutToShow();
    // A single entry also shows that the arranges above did not call populate: the menu is filled
    // when it is about to open.
    EXPECT_EQ(focused, std::vector<AIService>{AIService::chatgpt});
    ASSERT_EQ(chatgpt->menu().actions().size(), 1);
    EXPECT_EQ(chatgpt->menu().actions().front()->text(), QStringLiteral("row of chatgpt"));
}

} // namespace
