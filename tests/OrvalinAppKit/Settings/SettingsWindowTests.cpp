/*
 * Draws the settings window over a PreferencesModel and checks what its pages and tab bar show.
 * The window goes on following the model it was built with, so a test changes the model's tab,
 * calls rebuildNow() and then asks the view for its page. Text size is shared by the whole process
 * and is set before a window is built. Pictures saved along the way are for a person to look at;
 * the pass or failure comes from the checks on widgets and pixels.
 */
#include "OrvalinAppKit/Settings/SettingsWindow.h"

#include "OrvalinAppKit/Settings/MainWindowController.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinUI/Text/TextScale.h"
#include "OrvalinUI/Widgets/FittingSegmentedControl.h"
#include "OrvalinUI/Widgets/TabSegments.h"

#include "OrvalinUI/Settings/Apps/AppsTab.h"
#include "OrvalinUI/Settings/Clipboard/ClipboardTab.h"
#include "OrvalinUI/Settings/Packs/PacksTab.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "tests/Support/ShownLanguage.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The window's Packs tab is the packs page, not the view's placeholder;
// rendered light and dark for a person to look at.
TEST(SettingsWindowTest, ThePacksTabShowsThePacksPage)
{
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, true};
    model.setPacks({{PackSummary{QStringLiteral("writing"), QStringLiteral("Writing"),
                                 QStringLiteral("Tighten prose and keep a steady voice."), QStringLiteral("pencil"), 3,
                                 12, QDateTime(QDate(2026, 11, 1), QTime(), Qt::UTC)},
                     std::nullopt}});
    model.setPacksNotice(QStringLiteral("New prompts arrived in Writing."));
    model.setTab(PreferencesModel::Tab::packs);
    SettingsWindow window(model);
    // One window serves both looks, so the second pass also shows that a rebuild takes up a new
    // palette. The light pass uses the application's palette unchanged and therefore relies on it
    // being a light one: the tint check below wants a lightness of 128 or less there.
    for (const bool dark : {false, true}) {
        QPalette palette = QApplication::palette();
        if (dark) {
            palette.setColor(QPalette::Window, QColor(40, 40, 44));
            palette.setColor(QPalette::WindowText, QColor(235, 235, 240));
            palette.setColor(QPalette::ButtonText, QColor(235, 235, 240));
            palette.setColor(QPalette::Button, QColor(60, 60, 66));
            palette.setColor(QPalette::PlaceholderText, QColor(152, 152, 157));
        }
        window.view().setPalette(palette);
        // Builds the page now instead of on a later turn of the event loop. The labels are looked
        // up again after it, since those of the first pass belonged to the earlier page.
        window.view().rebuildNow();
        ASSERT_NE(qobject_cast<PacksTab*>(window.view().page()), nullptr);
        const auto* name = window.view().page()->findChild<QLabel*>(QStringLiteral("packName"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Writing"));
        const auto* symbol = window.view().page()->findChild<QLabel*>(QStringLiteral("packSymbol"));
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->property("tint").value<QColor>().lightness() > 128, dark)
            << "the symbol follows the window's palette";
        const QImage image = ViewRender::widget(window, QSize(600, 520));
        // The picture has 600 x 520 = 312000 pixels and more than 288000 must be covered, so a
        // page that leaves 40 rows' worth of the window blank fails.
        EXPECT_GT(ViewRender::coveredPixels(image), 600 * 480);
        ViewRender::savePng(image, dark ? QStringLiteral("settings-packs-dark") : QStringLiteral("settings-packs-light"));
    }
}

TEST(SettingsWindowTest, TheAppsAndClipboardTabsShowTheirPages)
{
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, true};
    SettingsWindow window(model);
    // Set after the window was built, so this also checks that the window follows its model.
    model.setTab(PreferencesModel::Tab::apps);
    window.view().rebuildNow();
    EXPECT_NE(qobject_cast<AppsTab*>(window.view().page()), nullptr);
    model.setTab(PreferencesModel::Tab::clipboard);
    window.view().rebuildNow();
    EXPECT_NE(qobject_cast<ClipboardTab*>(window.view().page()), nullptr);
}

// The tab bar at the window's narrowest, in every language and at every text
// size: each title shows whole, in a font no smaller than the floor's share of
// the window's own; where the titles need more even then, the window is wider.
TEST(SettingsWindowTest, EveryTabTitleShowsWholeInEveryLanguageAtEveryTextSize)
{
    for (const QString& code : AppLanguage::supported()) {
        ShownLanguage language(code);
        for (const auto& [size, raw] : EnumTraits<TextSize>::cases) {
            // Comes before the model and the window, so that both are built at this size.
            TextScale::shared().setSize(size);
            PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, true};
            SettingsWindow window(model);
            const double factor = scale(size);
            // The design's minimum width grows with the text. expandedTo takes the larger value in
            // each direction: with a scaled minimum of 700 and a hint of 760, the window is drawn
            // 760 wide, and it is at least 640 high.
            const QSize designed(int(std::lround(MainWindowController::minimumWidth * factor)), 640);
            const QSize narrowest = designed.expandedTo(window.minimumSizeHint());
            const QImage image = ViewRender::widget(window, narrowest);
            const std::string what = code.toStdString() + ' ' + raw;
            FittingSegmentedControl* tabs = window.view().tabBar()->control();
            // The bar's hint is the room its titles ask for; a hint wider than the bar would mean
            // a shortened title.
            EXPECT_LE(tabs->sizeHint().width(), tabs->width()) << what << ": " << tabs->labels().join(u'|').toStdString();
            // The small allowance takes up rounding in the font's point size.
            EXPECT_GE(TextScale::designPoints(tabs->font()), FittingSegmentedControl::floorSize * factor - 0.01) << what;
            if (size == TextSize::standard && (code == u"de" || code == u"ar" || code == u"he" || code == u"pt-BR"))
                ViewRender::savePng(image, QStringLiteral("settings-tabs-%1").arg(code));
            if (size == TextSize::larger && (code == u"de" || code == u"ar"))
                ViewRender::savePng(image, QStringLiteral("settings-tabs-%1-larger").arg(code));
        }
    }
    // The size would otherwise carry over into later tests. The checks above are EXPECTs, which do
    // not return, so this line is reached after a failed one too.
    TextScale::shared().setSize(TextSize::standard);
}

} // namespace
