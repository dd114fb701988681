/*
 * Checks the Lock page against a real PreferencesModel, from both sides: which controls a given
 * model state enables, and what a click or a choice writes back. A test sets the model first and
 * then calls `rebuild`, since the page takes its enabled states and texts from the model when it
 * is built, and finds the widgets by object name. The row that leads to the page comes from the
 * static `lockRow` and needs no page. `changes` tells a stored setting from mere navigation.
 */
#include "OrvalinUI/Settings/General/SettingsLockPage.h"

#include "OrvalinUI/Settings/Shell/HelpRow.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "tests/Support/QStringPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The page is built from the model, as the General tab builds it after
// every change; `rebuild` makes it again.
struct SettingsLockPageTest : ::testing::Test {
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    std::unique_ptr<SettingsLockPage> page;
    // Counts the model's onChange calls. Setters called directly by a test do not raise it, so a
    // test can prepare the model freely and still expect exactly 1 after one click.
    int changes = 0;

    SettingsLockPageTest()
    {
        model.onChange = [this] { ++changes; };
        model.setBiometricsAvailable(true);
        model.setBiometryName(QStringLiteral("your password"));
    }
    // The former page is destroyed here, so a widget pointer taken before a call must be looked up
    // again after it.
    void rebuild() { page = std::make_unique<SettingsLockPage>(model); }
    template <class W>
    W* find(const char* name)
    {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
};

TEST_F(SettingsLockPageTest, WithTheLockOffOnlyTheSwitchCanBeChangedButTheRowStillOpensThePage)
{
    model.setRequireBiometrics(false);
    rebuild();
    EXPECT_TRUE(find<QCheckBox>("requireBiometrics")->isEnabled());
    EXPECT_EQ(find<QCheckBox>("requireBiometrics")->text(), QStringLiteral("Require your password to unlock"));
    EXPECT_FALSE(find<QWidget>("askBefore")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("lockAfter")->isEnabled());

    std::unique_ptr<HelpRow> row(SettingsLockPage::lockRow(model));
    EXPECT_EQ(row->value(), QStringLiteral("Off"));
    EXPECT_TRUE(row->hasChevron());
    row->click();
    EXPECT_TRUE(model.lockPageOpen());
    EXPECT_EQ(changes, 0) << "opening the page stores nothing";

    find<QToolButton>("lockBack")->click();
    EXPECT_FALSE(model.lockPageOpen());
}

TEST_F(SettingsLockPageTest, TheSwitchIsDisabledWhereTheComputerCannotCheckItsOwner)
{
    model.setBiometricsAvailable(false);
    rebuild();
    EXPECT_FALSE(find<QCheckBox>("requireBiometrics")->isEnabled());

    model.setBiometricsAvailable(true);
    model.setRequireBiometrics(true);
    rebuild();
    find<QCheckBox>("requireBiometrics")->click();
    EXPECT_FALSE(model.requireBiometrics());
    EXPECT_EQ(changes, 1);
    std::unique_ptr<HelpRow> row(SettingsLockPage::lockRow(model));
    EXPECT_EQ(row->value(), QStringLiteral("Off"));
}

TEST_F(SettingsLockPageTest, TheLastCoveredActionCannotBeUntickedAndASecondFreesIt)
{
    model.setRequireBiometrics(true);
    model.setLockCoverage({true, false, false});
    rebuild();
    EXPECT_FALSE(find<QCheckBox>("coverRing")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("coverPrompts")->isEnabled());

    // From {true, false, false}, where the ring is the one covered action and its box is locked,
    // this click gives {true, true, false}. The ring's box is free only on the rebuilt page.
    find<QCheckBox>("coverChanges")->click();
    EXPECT_EQ(model.lockCoverage(), (LockCoverage{true, true, false}));
    EXPECT_EQ(changes, 1);
    rebuild();
    EXPECT_TRUE(find<QCheckBox>("coverRing")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("coverChanges")->isEnabled());

    find<QCheckBox>("coverRing")->click();
    EXPECT_EQ(model.lockCoverage(), (LockCoverage{false, true, false}));
    EXPECT_EQ(changes, 2);
}

TEST_F(SettingsLockPageTest, TheDelaysShowInCaseOrderCapitalisedAndAChoiceIsStoredAtOnce)
{
    model.setRequireBiometrics(true);
    model.setLockAfter(LockDelay::afterFiveMinutes);
    rebuild();
    auto* picker = find<QComboBox>("lockAfter");
    QStringList shown;
    for (int i = 0; i < picker->count(); ++i)
        shown << picker->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Every time", "After a minute", "After five minutes", "After an hour",
                                  "When I quit Orvalin"}));
    // Counting from 0, index 2 is "After five minutes", the delay set above.
    EXPECT_EQ(picker->currentIndex(), 2);
    EXPECT_EQ(picker->width(), SettingsLockPage::pickerWidth);

    picker->setCurrentIndex(4);
    // QComboBox sends `activated` only when a user chooses, not on setCurrentIndex, so the test
    // emits it by hand. Index 4 is the last entry, stored as whenIQuit.
    emit picker->activated(4);
    EXPECT_EQ(model.lockAfter(), LockDelay::whenIQuit);
    EXPECT_EQ(changes, 1);
    emit picker->activated(4);
    EXPECT_EQ(changes, 1) << "the same choice again is no change";
}

} // namespace
