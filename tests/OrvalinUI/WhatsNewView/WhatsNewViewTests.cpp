/*
 * Builds release-note views from small models and checks their labels, "don't show" box, close
 * button, list height and drawn colours. Sample entries come from one helper, and another reads
 * label texts back by object name, so the tests depend on the names the view gives its labels. A
 * model is declared before its view in each test, so it is destroyed after the view that follows
 * it.
 */
#include "OrvalinUI/WhatsNewView/WhatsNewView.h"

#include "OrvalinUI/WhatsNewView/WhatsNewModel.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// The four items are the same for every version, so only the version label tells two releases
// apart. They mix a long sentence, Japanese, right-to-left Arabic and a single short word.
WhatsNew::Entry release(const QString& version)
{
    return {version,
            {QStringLiteral("Pick one of ten flowers and eight colours, and drag vanels into a new order right in "
                            "the preview."),
             QStringLiteral("日本語のプロンプトも、そのまま挿入されます。"), QStringLiteral("ترتيب جديد للزهرة"),
             QStringLiteral("Short.")}};
}

// Texts come back in findChildren order, so comparing the lists checks the order of the labels as
// well as their wording.
QStringList namedLabelTexts(const QWidget& view, const char* name)
{
    QStringList texts;
    for (const QLabel* label : view.findChildren<QLabel*>(QString::fromLatin1(name))) {
        // The views read here are never shown, so isVisible() would be false for every label;
        // isHidden() is true only for those hidden in their own right.
        if (!label->isHidden())
            texts.append(label->text());
    }
    return texts;
}

TEST(WhatsNewViewTest, ThePopupShowsOneReleaseWithItsBoxAndTheFullListEveryRelease)
{
    WhatsNewModel popup(WhatsNewModel::Mode::popup(release(QStringLiteral("2.4"))));
    WhatsNewView popupView(popup);
    EXPECT_EQ(namedLabelTexts(popupView, "whatsNewVersion"), QStringList{QStringLiteral("Orvalin 2.4")});
    EXPECT_EQ(namedLabelTexts(popupView, "whatsNewItemText"), release(QStringLiteral("2.4")).items);
    ASSERT_NE(popupView.dontShowBox(), nullptr);
    EXPECT_EQ(popupView.list(), nullptr);

    WhatsNewModel full(WhatsNewModel::Mode::full({release(QStringLiteral("2.6")), release(QStringLiteral("2.4"))}));
    WhatsNewView fullView(full);
    // The versions must appear in the order the model was given them, 2.6 before 2.4.
    EXPECT_EQ(namedLabelTexts(fullView, "whatsNewVersion"),
              (QStringList{QStringLiteral("Orvalin 2.6"), QStringLiteral("Orvalin 2.4")}));
    EXPECT_EQ(fullView.dontShowBox(), nullptr);
    ASSERT_NE(fullView.list(), nullptr);
}

TEST(WhatsNewViewTest, TheBoxAndTheModelFollowEachOtherAndCloseCallsTheModel)
{
    WhatsNewModel model(WhatsNewModel::Mode::popup(release(QStringLiteral("2.4"))));
    int closes = 0;
    model.onClose = [&] { ++closes; };
    WhatsNewView view(model);
    // click() toggles the box as a user would, testing view to model; the setter below then tests
    // model to view.
    view.dontShowBox()->click();
    EXPECT_TRUE(model.dontShowAgain());
    model.setDontShowAgain(false);
    EXPECT_FALSE(view.dontShowBox()->isChecked());
    view.closeButton().click();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(view.closeButton().isDefault());
}

TEST(WhatsNewViewTest, TheFullListScrollsBeyondItsCapAndOtherwiseFitsItsEntries)
{
    WhatsNewModel one(WhatsNewModel::Mode::full({release(QStringLiteral("2.4"))}));
    WhatsNewView short_(one);
    // One entry must land strictly between 200 and the cap, so a collapsed list fails as surely as
    // one stretched to its maximum.
    EXPECT_LT(short_.list()->height(), WhatsNewView::maximumListHeight);
    EXPECT_GT(short_.list()->height(), 200);

    std::vector<WhatsNew::Entry> many;
    // Eight entries, 2.0 to 2.7, are enough to pass the cap, where the height must stop exactly.
    for (int minor = 0; minor < 8; ++minor)
        many.push_back(release(QStringLiteral("2.%1").arg(minor)));
    WhatsNewModel lots(WhatsNewModel::Mode::full(many));
    WhatsNewView tall(lots);
    EXPECT_EQ(tall.list()->height(), WhatsNewView::maximumListHeight);
    EXPECT_EQ(tall.width(), WhatsNewView::sheetWidth);

    WhatsNewModel none(WhatsNewModel::Mode::full({}));
    WhatsNewView empty(none);
    EXPECT_TRUE(namedLabelTexts(empty, "whatsNewVersion").isEmpty());
}

// Drawn light on a dark desktop too; the pictures are for a person to look at.
TEST(WhatsNewViewTest, RendersLightOnLightAndDarkDesktops)
{
    // The palette belongs to the whole application, so it is kept here and put back after the
    // loops; otherwise later tests would inherit the dark one.
    const QPalette before = QApplication::palette();
    for (const bool dark : {false, true}) {
        QApplication::setPalette(appearancePalette(before, dark));
        for (const bool isPopup : {true, false}) {
            WhatsNewModel model(isPopup ? WhatsNewModel::Mode::popup(release(QStringLiteral("2.4")))
                                        : WhatsNewModel::Mode::full(
                                              {release(QStringLiteral("2.6")), release(QStringLiteral("2.4"))}));
            WhatsNewView view(model);
            // Nothing has laid the view out yet, so it takes its own preferred size before that
            // size is used for the picture.
            view.adjustSize();
            const QImage image = ViewRender::widget(view, view.size());
            ViewRender::savePng(image, QStringLiteral("whats-new-%1-%2")
                                           .arg(isPopup ? QStringLiteral("popup") : QStringLiteral("full"),
                                                dark ? QStringLiteral("dark") : QStringLiteral("light")));
            // Four pixels in from the corner, a grey above 240 of 255 is close to white, and it is
            // required under the dark palette too.
            const QColor bottom = image.pixelColor(image.width() - 4, image.height() - 4);
            EXPECT_GT(qGray(bottom.rgb()), 240) << dark << isPopup;
            // White or neutral grey has equal red and blue, so a lead of more than 10 proves a
            // warm tint.
            const QColor top = image.pixelColor(4, 4);
            EXPECT_GT(top.red(), top.blue() + 10) << "an orange wash at the top";
            // Item text stands out against the light background.
            const QLabel* item = view.findChild<QLabel*>(QStringLiteral("whatsNewItemText"));
            EXPECT_LT(qGray(item->palette().color(QPalette::WindowText).rgb()), 90);
        }
    }
    QApplication::setPalette(before);
}

} // namespace
