/*
 * Drives a settings page through its model and checks both directions: a change in the model must
 * appear in the widgets, and a click must reach the model or one of its hooks. A change can
 * replace the page's widgets, so the tests call settle() after it and then look widgets up again
 * by object name. The fixture counts calls of the model's onChange, which tells a stored change
 * from one that is only shown or handed on. The last tests put the page in a scrolling window and
 * render it to images.
 */
#include "OrvalinUI/Settings/General/GeneralTab.h"

#include "OrvalinUI/Account/AccountModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Widgets/FittingSegmentedControl.h"
#include "OrvalinUI/Widgets/TabSegments.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct GeneralTabTest : ::testing::Test {
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    int changes = 0;
    QStringList called;
    // Declared after the model so that it is destroyed first: the tab is built on a reference to
    // that model.
    std::unique_ptr<GeneralTab> tab;

    GeneralTabTest() { model.onChange = [this] { ++changes; }; }

    // Without a maker the account section shows the widget named accountUnavailable. A second call
    // builds the new tab before the old one is destroyed, so for a moment two tabs exist on the
    // same model.
    void make(GeneralTab::AccountViewMaker maker = {})
    {
        tab = std::make_unique<GeneralTab>(model, std::move(maker));
        // Lets show() run the usual visibility and layout work without a window appearing on the
        // screen.
        tab->setAttribute(Qt::WA_DontShowOnScreen);
        tab->resize(560, 1600);
        tab->show();
    }
    // Lets the sections built for the latest change take their places.
    void settle()
    {
        // The order matters: handling events may replace widgets and queue the old ones for
        // deletion. processEvents() called outside an event loop does not carry out such deferred
        // deletes, so they are sent explicitly. Without that, a lookup by name could still find a
        // replaced widget. Pointers fetched before settle() may be dangling after it.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns the first match that is not hidden inside the tab, or null if there is none, so
    // tests also use it to check that something is absent. Hidden matches are skipped because
    // findChildren returns them too.
    template <class W = QWidget>
    W* shown(const char* name) const
    {
        for (W* widget : tab->findChildren<W*>(QString::fromLatin1(name))) {
            if (widget->isVisibleTo(tab.get()))
                return widget;
        }
        return nullptr;
    }
    // The visible section titles, top to bottom.
    QStringList sectionTitles() const
    {
        std::vector<std::pair<int, QString>> placed;
        // Applies any pending layout now, since the positions read below could otherwise date from
        // before the latest change.
        tab->layout()->activate();
        for (QLabel* title : tab->findChildren<QLabel*>(QStringLiteral("sectionTitle"))) {
            if (title->isVisibleTo(tab.get()))
                placed.emplace_back(title->mapTo(tab.get(), QPoint(0, 0)).y(), title->text());
        }
        // Pairs sort by their first member, the top edge in the tab's coordinates, so the result
        // follows the page and not the order in which the widgets were created. Titles at the same
        // height would fall back to alphabetical order.
        std::sort(placed.begin(), placed.end());
        QStringList titles;
        for (const auto& [top, text] : placed)
            titles << text;
        return titles;
    }
};

TEST_F(GeneralTabTest, TheSectionsFollowInOrderAndTheDevicesOnlyWhereThisBuildCanSync)
{
    const struct {
        bool builtIn;
        QStringList titles;
    } cases[] = {
        {true, {"DISPLAY", "BEHAVIOR", "YOUR DEVICES", "BACKUP", "HELP", "YOUR ACCOUNT"}},
        {false, {"DISPLAY", "BEHAVIOR", "BACKUP", "HELP", "YOUR ACCOUNT"}},
    };
    for (const auto& c : cases) {
        // Set before make(), so each tab is built with the flag already in place. Only "YOUR
        // DEVICES" differs between the two expected lists.
        model.account().setICloudIsBuiltIn(c.builtIn);
        make();
        settle();
        EXPECT_EQ(sectionTitles(), c.titles);
    }
}

TEST_F(GeneralTabTest, TheLockPageTakesThePlaceOfEverySectionUntilItIsClosed)
{
    make();
    model.setLockPageOpen(true);
    settle();
    EXPECT_EQ(sectionTitles(), (QStringList{"LOCK", "ASK BEFORE", "ASK AGAIN"}));
    EXPECT_FALSE(shown("accountUnavailable"));

    // The lock page is closed here by going to another tab and back, without a call to
    // setLockPageOpen(false). The ordinary sections, with the account one among them, must then
    // return.
    model.setTab(PreferencesModel::Tab::vanels);
    model.setTab(PreferencesModel::Tab::general);
    settle();
    EXPECT_EQ(sectionTitles().first(), QStringLiteral("DISPLAY"));
    EXPECT_TRUE(shown("accountUnavailable"));
}

TEST_F(GeneralTabTest, EachSwitchWritesItsFieldAndStoresOnce)
{
    make();
    // Pairs each check box's object name with the model getter it must flip, so a new switch needs
    // just one more row here.
    const struct {
        const char* name;
        bool (PreferencesModel::*get)() const;
    } cases[] = {
        {"sendsRightAway", &PreferencesModel::sendsRightAway},
        {"launchAtLogin", &PreferencesModel::launchAtLogin},
        {"hideFlowerInFullScreen", &PreferencesModel::hideFlowerInFullScreen},
        {"clickPeeks", &PreferencesModel::clickPeeks},
        {"keepsFlowerOpen", &PreferencesModel::keepsFlowerOpen},
        {"menuBarIcon", &PreferencesModel::menuBarIcon},
    };
    for (const auto& c : cases) {
        // The click in the previous pass changed the model, so the page has to settle before the
        // next box is looked up.
        settle();
        // Reading the value first keeps the test independent of the defaults: the box must show
        // this value, and the click must turn it into the opposite.
        const bool before = (model.*c.get)();
        auto* box = shown<QCheckBox>(c.name);
        ASSERT_TRUE(box) << c.name;
        EXPECT_EQ(box->isChecked(), before) << c.name;
        // Reset for each switch so that exactly one store is demanded per click. A handler that
        // wrote twice would give 2 and fail.
        changes = 0;
        box->click();
        EXPECT_EQ((model.*c.get)(), !before) << c.name;
        EXPECT_EQ(changes, 1) << c.name;
    }
}

TEST_F(GeneralTabTest, ThePickersWriteTheirChoiceAndStoreOnlyRealChanges)
{
    make();
    auto* appearance = shown<TabSegments>("appearancePicker");
    ASSERT_TRUE(appearance);
    appearance->control()->setCurrentIndex(2);
    EXPECT_EQ(model.appearance(), AppAppearance::dark);
    EXPECT_EQ(changes, 1);
    settle();

    shown<TabSegments>("textSizePicker")->control()->setCurrentIndex(3);
    EXPECT_EQ(model.textSize(), TextSize::larger);
    settle();
    shown<TabSegments>("appIconPicker")->control()->setCurrentIndex(1);
    EXPECT_EQ(model.appIcon(), AppIconChoice::flower);
    settle();
    shown<QRadioButton>("fallback_useClipboard")->click();
    EXPECT_EQ(model.fallback(), SelectionFallback::useClipboard);
    settle();
    auto* shortcut = shown<QComboBox>("summonShortcut");
    EXPECT_EQ(shortcut->itemText(3), QStringLiteral("Off"));
    // Qt emits activated only when a user picks an entry, not when code sets the index, so the
    // signal is sent by hand. The count of 5 below is one each for appearance, text size, icon,
    // fallback and shortcut.
    emit shortcut->activated(3);
    EXPECT_EQ(model.summonShortcut(), SummonShortcut::off);
    EXPECT_EQ(changes, 5);
    // Picking the entry that is already in force must not store again, so the count stays at 5. No
    // settle() runs between the two signals, so no deferred delete is sent that could remove the
    // combo box held in this pointer.
    emit shortcut->activated(3);
    EXPECT_EQ(changes, 5);
}

TEST_F(GeneralTabTest, ARefusedPresenceShowsTheRefusalUntilItIsCleared)
{
    make();
    EXPECT_FALSE(shown("presenceRefusal"));
    const QString refusal = QStringLiteral("Turn the panel icon on before you turn off the button. Orvalin needs one of "
                                           "them to open.");
    model.setPresenceRefusal(refusal);
    settle();
    auto* line = shown<QLabel>("presenceRefusal");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), refusal);
    // WindowText is the palette role a QLabel draws its text with, so this checks the colour the
    // refusal is shown in.
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(0xff, 0x95, 0x00));
    model.setPresenceRefusal(std::nullopt);
    settle();
    EXPECT_FALSE(shown("presenceRefusal"));
}

TEST_F(GeneralTabTest, TheSyncSwitchFollowsTheAccountAndHandsTheChoiceToTheCoordinator)
{
    AccountModel& account = model.account();
    std::vector<bool> toggled;
    account.onToggleICloud = [&](bool on) { toggled.push_back(on); };
    // The stored switch is on while a reason makes syncing unavailable. The box must then look off
    // and be disabled, yet the stored value has to survive, so that clearing the reason brings the
    // checked box back.
    account.setICloudSync(true);
    account.setICloudUnavailable(QStringLiteral("Choose a folder for syncing first."));
    make();
    auto* toggle = shown<QCheckBox>("syncFolderSwitch");
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(toggle->isEnabled());
    EXPECT_EQ(shown<QLabel>("syncNote")->text(), QStringLiteral("Choose a folder for syncing first."));

    account.setICloudUnavailable(std::nullopt);
    settle();
    // Looked up again because settle() may have deleted the box found earlier.
    toggle = shown<QCheckBox>("syncFolderSwitch");
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(toggle->isEnabled());
    EXPECT_TRUE(account.iCloudSync()) << "the stored switch was never changed";

    toggle->click();
    EXPECT_FALSE(account.iCloudSync());
    EXPECT_EQ(toggled, std::vector<bool>{false});
    EXPECT_EQ(changes, 0) << "the coordinator stores the switch, not the window";
}

TEST_F(GeneralTabTest, TheFolderRowShowsTheChosenFolderAndItsButtonAsksForAnother)
{
    int choices = 0;
    model.onChooseSyncFolder = [&] { ++choices; };
    make();
    EXPECT_EQ(shown<QLabel>("syncFolderPath")->text(), QStringLiteral("No folder chosen yet."));
    // The button only calls the hook, which here just counts. The path shown comes from the model,
    // so the label changes through setSyncFolder and not through the click.
    model.setSyncFolder(QStringLiteral("/home/ana/Sync/Orvalin"));
    settle();
    EXPECT_EQ(shown<QLabel>("syncFolderPath")->text(), QStringLiteral("/home/ana/Sync/Orvalin"));
    shown<QPushButton>("chooseSyncFolder")->click();
    EXPECT_EQ(choices, 1);
}

TEST_F(GeneralTabTest, TheBackupButtonsCallTheirActions)
{
    // Holds pointers to the model's hooks, so that one loop can install a recorder in each and the
    // next can click the button that belongs to it.
    const std::pair<const char*, std::function<void()>*> buttons[] = {
        {"backUp", &model.onExport},
        {"openBackup", &model.onImport},
        {"exportMarkdown", &model.onExportMarkdown},
        {"importPrompts", &model.onImportPrompts},
    };
    for (const auto& [name, hook] : buttons)
        *hook = [this, name = QString::fromLatin1(name)] { called << name; };
    make();
    for (const auto& [name, hook] : buttons) {
        auto* button = shown<QPushButton>(name);
        ASSERT_TRUE(button) << name;
        // These labels end in three full stops, not in the single ellipsis character that titles
        // in the help list use.
        EXPECT_TRUE(button->text().endsWith(QStringLiteral("..."))) << name;
        button->click();
    }
    EXPECT_EQ(called, (QStringList{"backUp", "openBackup", "exportMarkdown", "importPrompts"}));
}

// Typing on the account screen changes the account model; the screen must
// survive that, or every key would lose the field's focus.
TEST_F(GeneralTabTest, TheAccountScreenIsMadeOnceForItsModel)
{
    std::vector<AccountModel*> madeFor;
    make([&](AccountModel& account) -> QWidget* {
        madeFor.push_back(&account);
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("accountField"));
        return field;
    });
    QLineEdit* field = shown<QLineEdit>("accountField");
    ASSERT_TRUE(field);
    // Two changes to the same account model: the field must stay the very same object, and the
    // maker must have run once. Comparing pointers is what shows that the screen was kept and not
    // rebuilt to look alike.
    model.account().setEmail(QStringLiteral("ana@example.com"));
    model.account().setIsWorking(true);
    settle();
    EXPECT_EQ(shown<QLineEdit>("accountField"), field);
    EXPECT_EQ(madeFor, std::vector<AccountModel*>{&model.account()});

    AccountModel other;
    // Another account model is the case where the screen does have to be made anew, so the maker
    // runs a second time and receives the new model.
    model.setAccount(other);
    settle();
    EXPECT_EQ(madeFor.size(), 2u);
    EXPECT_EQ(madeFor.back(), &other);
}

TEST_F(GeneralTabTest, TheAccountTargetScrollsTheWindowToTheAccountSection)
{
    PreferencesView view(model);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setPage(PreferencesModel::Tab::general,
                 [](PreferencesModel& shownModel, PreferencesView& shownView) -> QWidget* {
                     return new GeneralTab(shownModel, shownView.makeAccountView);
                 });
    view.resize(600, 420);
    view.show();
    model.setTab(PreferencesModel::Tab::general);
    model.setScrollTarget(QStringLiteral("account"));
    // Several passes, because handling one event can queue more work, and the scroll depends on
    // the section having its place first.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    // The target is a one-time request: once the view has acted on it, the model no longer holds
    // it.
    EXPECT_EQ(model.scrollTarget(), std::nullopt);
    QWidget* account = nullptr;
    for (QWidget* block : view.page()->findChildren<QWidget*>()) {
        if (block->property(PreferencesView::scrollIDProperty).toString() == QStringLiteral("account"))
            account = block;
    }
    ASSERT_TRUE(account);
    // Measured in the coordinates of the scrolled content, which makes the result comparable with
    // the scroll bar's value.
    const int top = account->mapTo(view.scrollArea()->widget(), QPoint(0, 0)).y();
    EXPECT_GT(top, 400) << "the account section is far down the page";
    // The bar cannot pass its maximum, so a section near the end may not reach the top of the
    // window. With a top of 1500 and a maximum of 1200, for instance, 1200 is expected.
    EXPECT_EQ(view.scrollArea()->verticalScrollBar()->value(),
              std::min(top, view.scrollArea()->verticalScrollBar()->maximum()));
}

// Renders the page as a user would see it, light and dark, with a long
// refusal line and the texts of a non-Latin language, for a person to look at.
TEST_F(GeneralTabTest, RendersInLightAndDark)
{
    for (const bool dark : {false, true}) {
        QWidget host;
        host.setAttribute(Qt::WA_DontShowOnScreen);
        const QPalette palette = appearancePalette(host.palette(), dark);
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        PreferencesModel shownModel{46, 0.96, SelectionFallback::insertBare, true, {}, true};
        shownModel.setLanguage(QStringLiteral("ja"));
        shownModel.setSyncFolder(QStringLiteral("/home/ana/Nextcloud/同期フォルダ/Orvalin の設定とプロンプト"));
        shownModel.setPresenceRefusal(QStringLiteral("Turn the panel icon on before you turn off the button. "
                                                     "Orvalin needs one of them to open."));
        // Uses the loop's flag to cover both states of this setting: off in the light pictures, on
        // in the dark ones.
        shownModel.setRequireBiometrics(dark);
        auto* page = new GeneralTab(shownModel, {}, &host);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->addWidget(page);
        QApplication::processEvents();
        // heightForWidth returns -1 when the layout's height does not depend on its width. The
        // fixed 1700 then stands in, so the image never gets a negative height.
        const QSize size(560, host.heightForWidth(560) > 0 ? host.heightForWidth(560) : 1700);
        const QImage image = ViewRender::widget(host, size);
        EXPECT_FALSE(ViewRender::savePng(image, dark ? QStringLiteral("general-tab-dark")
                                                     : QStringLiteral("general-tab-light"))
                         .isEmpty());

        shownModel.setLockPageOpen(true);
        QApplication::processEvents();
        const QImage lock = ViewRender::widget(host, QSize(560, 480));
        EXPECT_FALSE(ViewRender::savePng(lock, dark ? QStringLiteral("general-lock-dark")
                                                    : QStringLiteral("general-lock-light"))
                         .isEmpty());
        EXPECT_GT(ViewRender::coveredPixels(lock), 1000);
    }
}

} // namespace
