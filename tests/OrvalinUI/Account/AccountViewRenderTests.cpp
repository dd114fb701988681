/*
 * Renders the account screen in a set of model states, light and dark, saves each picture and
 * measures the laid-out widgets for overflow and clipped text. Each scene is a name and a function
 * that fills a fresh model after the view is attached, so the view reaches the state through
 * change signals as it would in use. A second test squeezes a single ShrinkingLine and follows its
 * font size down to the smallest share it was given.
 */
#include "tests/OrvalinUI/Account/AccountViewDesk.h"

#include "OrvalinUI/Account/ShrinkingLine.h"
#include "OrvalinUI/Text/TextScale.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Purpose = AccountModel::QRPurpose;

// The name becomes part of the picture's file name and of the failure trace, so it should be
// unique and fit for a file name.
struct AccountScene {
    const char* name;
    std::function<void(AccountModel&)> set;
};

RecoveryCode sample()
{
    return AccountViewDesk::sampleCode();
}

// One long run without spaces, which leaves a label few places to wrap and so puts the width
// checks under strain.
const QString longAddress = QStringLiteral("maximiliane.oberhausen-wittgenstein.lange-adresse@beispiel-unternehmen.example");

std::vector<AccountScene> accountScenes()
{
    return {
        {"email",
         [](AccountModel& model) {
             model.setEmail(longAddress);
             model.setMessage(QStringLiteral("Введите адрес электронной почты, чтобы получить код."));
         }},
        {"email-browser-code",
         [](AccountModel& model) {
             model.setIsWorking(true);
             model.setSignInCode(QStringLiteral("K7Q2ZP"));
         }},
        {"email-qr",
         [](AccountModel& model) {
             model.setQrPurpose(Purpose::signInThisDevice);
             // The padding makes the link 97 characters long, 17 of prefix and 80 of filler, so a
             // fairly dense code is drawn.
             model.setQrLink(QStringLiteral("orvalin://signin#") + QString(80, u'Q'));
         }},
        {"code",
         [](AccountModel& model) {
             model.setStep(SignInStep::code(longAddress));
             model.setCode(QStringLiteral("12345"));
             model.setMessage(QStringLiteral("That code is not right. Try again or ask for a new one."));
         }},
        {"protect", [](AccountModel& model) { model.setStep(SignInStep::protect(sample())); }},
        {"recovery",
         [](AccountModel& model) {
             model.setStep(SignInStep::recovery(sample()));
             model.setHasWrittenItDown(true);
         }},
        {"signed-in-unlocked",
         [](AccountModel& model) {
             model.setStep(SignInStep::signedIn());
             model.setSignedInAs(QStringLiteral("山田太郎.長いメールアドレス@例え.jp"));
             model.setSyncIsUnlocked(true);
             // Progress, open passcode fields and a QR code are all set together, so this scene
             // stacks several optional parts of the unlocked page in one picture.
             model.setSyncProgress(42);
             model.setHasPasscode(true);
             model.setIsSettingPasscode(true);
             model.setQrPurpose(Purpose::addAnotherDevice);
             model.setQrLink(QStringLiteral("orvalin://pair#") + QString(60, u'P'));
         }},
        {"signed-in-locked",
         [](AccountModel& model) {
             model.setStep(SignInStep::signedIn());
             model.setSignedInAs(longAddress);
             model.setHasPasscode(true);
             // With a passcode known and this flag set, the locked page shows both ways to unlock
             // at once.
             model.setShowsRecoveryField(true);
             model.setMessage(QStringLiteral("That passcode did not work. 9 tries left."));
         }},
    };
}

// Every step in both appearances, written out to look at, and checked for
// text that runs past the screen's width or is cut short.
TEST(AccountViewRenderTest, EveryStepStaysWithinItsWidthInBothAppearances)
{
    for (const bool dark : {false, true}) {
        for (const AccountScene& scene : accountScenes()) {
            SCOPED_TRACE(std::string(scene.name) + (dark ? " dark" : " light"));
            QWidget host;
            host.setPalette(appearancePalette(QPalette(), dark));
            host.setAutoFillBackground(true);
            auto* layout = new QVBoxLayout(&host);
            layout->setContentsMargins(20, 20, 20, 20);
            AccountModel model;
            auto* view = new AccountView(model);
            layout->addWidget(view);
            // Applied only after the view exists, so a part of the view that fails to follow the
            // model shows up here.
            scene.set(model);
            const QImage image = ViewRender::widget(host, QSize(480, 760));
            EXPECT_FALSE(ViewRender::savePng(image, QStringLiteral("account-%1-%2")
                                                        .arg(QString::fromLatin1(scene.name),
                                                             dark ? QStringLiteral("dark") : QStringLiteral("light")))
                             .isEmpty());
            // The host is 480 wide with margins of 20, which leaves the view 440, from x 20 to
            // 459. A view forced wider by its content would pass 460.
            EXPECT_LE(view->geometry().right(), 460);
            for (QWidget* shown : view->findChildren<QWidget*>()) {
                // Widgets hidden in this state may hold old geometry, so they are not measured.
                if (!shown->isVisibleTo(view))
                    continue;
                // Link-style buttons read on the dark background too.
                auto* link = qobject_cast<QPushButton*>(shown);
                // Lightness runs from 0 to 255, so a dark text colour left over from the light
                // palette would fail here.
                if (dark && link && link->isFlat()) {
                    EXPECT_GT(link->palette().color(QPalette::ButtonText).lightness(), 120)
                        << link->objectName().toStdString();
                }
                // The point at x = width lies just past the last pixel, so a widget may end
                // exactly at the view's edge but no further.
                EXPECT_LE(shown->mapTo(view, QPoint(shown->width(), 0)).x(), view->width())
                    << shown->objectName().toStdString();
                if (!qobject_cast<QLabel*>(shown))
                    continue;
                const QRect area(shown->mapTo(view, QPoint(0, 0)), shown->size());
                EXPECT_LE(area.right(), view->width()) << shown->objectName().toStdString();
                EXPECT_GE(area.left(), 0) << shown->objectName().toStdString();
                // A wrapping text gets every line it needs.
                auto* label = static_cast<QLabel*>(shown);
                // The qobject_cast above has already ruled out everything but labels. A wrapped
                // label given less than heightForWidth would lose its last lines without becoming
                // any wider, which the width checks cannot notice.
                if (label->wordWrap()) {
                    EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                        << label->text().toStdString();
                }
            }
        }
    }
}

TEST(ShrinkingLineTest, ANarrowLineShrinksItsFontButNeverBelowTheSmallestShare)
{
    const ScaledFont::Style style = AccountView::style(AccountView::Words::code);
    ShrinkingLine line(QStringLiteral("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"), style, 0.5);
    line.setAttribute(Qt::WA_DontShowOnScreen);
    line.show();
    // The unshrunk size is the base for every share below, since font() changes as the line is
    // resized.
    const double full = line.fullFont().pointSizeF();
    struct Case {
        double widthShare;
        double lowest;
        double highest;
    };
    // With a full width of 400, the cases give 480, 300 and 80. The first has room to spare and
    // keeps the whole font, the second lands near three quarters, and the third would need a fifth
    // but stops at the floor of 0.5.
    for (const Case& c : {Case{1.2, 1, 1}, Case{0.75, 0.6, 0.8}, Case{0.2, 0.5, 0.5}}) {
        SCOPED_TRACE(c.widthShare);
        line.resize(int(line.sizeHint().width() * c.widthShare), line.sizeHint().height());
        const double share = line.font().pointSizeF() / full;
        // The margin of 0.01 allows for rounding in the point size.
        EXPECT_GE(share, c.lowest - 0.01);
        EXPECT_LE(share, c.highest + 0.01);
        EXPECT_FALSE(line.wordWrap());
        EXPECT_EQ(line.text(), QStringLiteral("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"));
    }
    // Layouts may squeeze the line to half its full width but no further, which matches the
    // smallest font share.
    EXPECT_EQ(line.minimumSizeHint().width(), qCeil(line.sizeHint().width() * 0.5));
}

} // namespace
