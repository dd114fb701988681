/*
 * Checks a list of help rows built from a settings model: the order of rows and dividers, what a
 * click sets off, and the language picker. The fixture fills the plain action hooks with recorders
 * that append a name to one shared list, so a test clicks a row and reads back what was called.
 * The share and language hooks pass arguments, so their tests install handlers of their own before
 * building the list.
 */
#include "OrvalinUI/Settings/General/HelpList.h"

#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinUI/Settings/Shell/HelpRow.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/RowDivider.h"
#include "tests/Support/QStringPrinter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct HelpListTest : ::testing::Test {
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, false};
    QStringList called;

    HelpListTest()
    {
        const std::pair<const char*, std::function<void()>*> hooks[] = {
            {"sync", &model.onSyncDevices},   {"rate", &model.onRate},
            {"whats new", &model.onWhatsNew}, {"website", &model.onVisitWebsite},
            {"welcome", &model.onWelcomeGuide}, {"idea", &model.onFeatureRequest},
            {"bug", &model.onReportBug},
        };
        // Each recorder keeps its own copy of the name as a QString, since it runs long after this
        // loop has ended.
        for (const auto& [name, hook] : hooks)
            *hook = [this, name = QString::fromLatin1(name)] { called << name; };
    }

    // The list in a shown window, laid out at a settings page's width.
    std::unique_ptr<HelpList> shownList()
    {
        // The list is built on the fixture's model, so a test must set whatever the list should
        // start with before calling this. The caller owns the result, which goes away before the
        // model does.
        auto list = std::make_unique<HelpList>(model);
        list->setAttribute(Qt::WA_DontShowOnScreen);
        list->resize(520, list->sizeHint().height());
        list->show();
        return list;
    }
};

TEST_F(HelpListTest, TenRowsWithNineDividersInOrderWithTheLockRowThird)
{
    auto list = shownList();
    QStringList order;
    QBoxLayout* layout = qobject_cast<QBoxLayout*>(list->layout());
    // Walks the layout and not the children, since the layout's order is the one seen on the page.
    // It relies on the layout holding only widgets: widget() is null for a spacer.
    for (int i = 0; i < layout->count(); ++i)
        order << layout->itemAt(i)->widget()->objectName();
    const QStringList expected{"helpSync",     "helpDivider", "helpShare",    "helpDivider", "lockRow",
                               "helpDivider",  "helpRate",    "helpDivider",  "helpWhatsNew", "helpDivider",
                               "helpWebsite",  "helpDivider", "helpLanguage", "helpDivider", "helpWelcome",
                               "helpDivider",  "helpIdea",    "helpDivider",  "helpBug"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(list->findChildren<RowDivider*>().size(), 9);
    for (RowDivider* divider : list->findChildren<RowDivider*>())
        EXPECT_EQ(divider->width(), list->width()) << "dividers run the full width";
}

TEST_F(HelpListTest, AClickAnywhereOnARowPerformsItsAction)
{
    auto list = shownList();
    // Leaves out the share, lock and language rows, which do not simply call a hook without
    // arguments.
    const struct {
        const char* row;
        const char* call;
        QString title;
    } cases[] = {
        {"helpSync", "sync", QStringLiteral("Sync Across All Devices and Platforms…")},
        {"helpRate", "rate", QStringLiteral("Rate Orvalin")},
        {"helpWhatsNew", "whats new", QStringLiteral("What's New")},
        {"helpWebsite", "website", QStringLiteral("Visit Website")},
        {"helpWelcome", "welcome", QStringLiteral("Welcome Guide")},
        {"helpIdea", "idea", QStringLiteral("Feature Request…")},
        {"helpBug", "bug", QStringLiteral("Report a Bug…")},
    };
    for (const auto& c : cases) {
        auto* row = list->findChild<HelpRow*>(QString::fromLatin1(c.row));
        ASSERT_TRUE(row) << c.row;
        EXPECT_EQ(row->title(), c.title);
        EXPECT_FALSE(row->hasChevron());
        // Cleared for each row so that the comparison below covers this click alone. A row that
        // fired twice, or set off another row's action, would fail.
        called.clear();
        // Far right of the title, in the row's empty space.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
        EXPECT_EQ(called, QStringList{c.call}) << c.row;
    }
}

TEST_F(HelpListTest, TheShareRowHasItsAnchorOnlyFromTheNextTurn)
{
    std::vector<QWidget*> anchors;
    model.onShare = [&](QWidget* anchor) { anchors.push_back(anchor); };
    auto list = shownList();
    auto* share = list->findChild<HelpRow*>(QStringLiteral("helpShare"));
    ASSERT_TRUE(share);
    // Clicked in the same turn in which the list was built, when the row is not yet handed out as
    // an anchor. processEvents() supplies the next turn, after which the same click passes the row
    // itself.
    share->click();
    QApplication::processEvents();
    share->click();
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0], nullptr) << "so the share text goes to the clipboard";
    EXPECT_EQ(anchors[1], share);
}

TEST_F(HelpListTest, TheLanguagePickerOffersTheDeviceThenEachLanguageInItsOwnName)
{
    std::vector<std::optional<QString>> chosen;
    model.onSetLanguage = [&](const std::optional<QString>& code) { chosen.push_back(code); };
    model.setLanguage(QStringLiteral("ja"));
    auto list = shownList();
    auto* picker = list->findChild<QComboBox*>(QStringLiteral("languagePicker"));
    ASSERT_TRUE(picker);
    // One entry for following the device comes before the supported languages, so language entries
    // start at index 1.
    ASSERT_EQ(picker->count(), 1 + AppLanguage::supported().size());
    EXPECT_EQ(picker->itemText(0), QStringLiteral("Match device"));
    EXPECT_EQ(picker->currentText(), AppLanguage::nativeName(QStringLiteral("ja")));

    const int german = picker->findData(QStringLiteral("de"));
    // findData gives -1 for a missing code, and 0 is the device entry, so only a real language
    // passes.
    ASSERT_GT(german, 0);
    EXPECT_EQ(picker->itemText(german), QStringLiteral("Deutsch"));
    for (const int index : {german, 0}) {
        picker->setCurrentIndex(index);
        // Setting the index from code does not emit activated, so the signal is sent by hand as if
        // a user had chosen. Exactly two reports are expected below, so the index change alone
        // must not report a choice. The device entry arrives as nullopt, not as a code.
        emit picker->activated(index);
    }
    EXPECT_EQ(chosen, (std::vector<std::optional<QString>>{QStringLiteral("de"), std::nullopt}));
}

} // namespace
