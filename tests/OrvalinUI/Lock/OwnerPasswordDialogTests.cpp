/*
 * Drives the owner password dialog through its ways of ending and checks what it hands to its
 * callback. Each run collects the answers in a list that outlives the dialog, so an answer given
 * on destruction is counted too. An accepted ending must give the typed text, another ending no
 * password, and the list must hold exactly one entry. A last test checks the wording and the
 * masked field, and saves a picture.
 */
#include "OrvalinUI/Lock/OwnerPasswordDialog.h"
#include "tests/Support/ViewRender.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Answers = std::vector<std::optional<QString>>;

struct Ending {
    const char* name;
    std::function<void(OwnerPasswordDialog&)> end;
    std::optional<QString> expected;
};

TEST(OwnerPasswordDialogTest, EachWayOfEndingGivesOneAnswerAndEmptiesTheField)
{
    const Ending endings[] = {
        {"allow", [](OwnerPasswordDialog& d) { d.buttons().button(QDialogButtonBox::Ok)->click(); },
         QStringLiteral("hunter2 é")},
        {"return", [](OwnerPasswordDialog& d) { QTest::keyClick(&d.passwordField(), Qt::Key_Return); },
         QStringLiteral("hunter2 é")},
        {"cancel", [](OwnerPasswordDialog& d) { d.buttons().button(QDialogButtonBox::Cancel)->click(); },
         std::nullopt},
        {"escape", [](OwnerPasswordDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, std::nullopt},
        {"closed", [](OwnerPasswordDialog& d) { d.close(); }, std::nullopt},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Answers answers;
        {
            OwnerPasswordDialog dialog(QStringLiteral("use a prompt"),
                                       [&](std::optional<QString> password) { answers.push_back(password); });
            dialog.show();
            QTest::keyClicks(&dialog.passwordField(), QStringLiteral("hunter2"));
            // The space and the accented letter go in through insert() instead of key events, so
            // the expected "hunter2 é" also covers text outside ASCII.
            dialog.passwordField().insert(QStringLiteral(" é"));
            ending.end(dialog);
            // Read while the dialog still exists, so it is the ending that has to empty the field,
            // not the destructor.
            EXPECT_TRUE(dialog.passwordField().text().isEmpty());
        }
        // Compared after the inner scope has destroyed the dialog: a second answer from the
        // destructor would make the list two long and fail here.
        EXPECT_EQ(answers, Answers{ending.expected});
    }
}

TEST(OwnerPasswordDialogTest, ADialogThatGoesUnansweredStillAnswersWithNoPassword)
{
    Answers answers;
    {
        OwnerPasswordDialog dialog(QStringLiteral("turn off the lock"),
                                   [&](std::optional<QString> password) { answers.push_back(password); });
        // No button, key or close follows, so the destructor is the last chance to answer, and it
        // must not pass on the half-entered "typed".
        QTest::keyClicks(&dialog.passwordField(), QStringLiteral("typed"));
    }
    EXPECT_EQ(answers, Answers{std::nullopt});
}

TEST(OwnerPasswordDialogTest, ShowsTheReasonAndHidesWhatIsTyped)
{
    OwnerPasswordDialog dialog(QStringLiteral("open your vanels"), [](std::optional<QString>) {});
    QTest::keyClicks(&dialog.passwordField(), QStringLiteral("secret"));
    EXPECT_EQ(dialog.passwordField().echoMode(), QLineEdit::Password);
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Orvalin is trying to open your vanels."))) << texts.join(u'|').toStdString();

    // At least 360 wide; the 0 leaves the height to the size hint.
    const QImage render = ViewRender::widget(dialog, dialog.sizeHint().expandedTo(QSize(360, 0)));
    EXPECT_FALSE(ViewRender::savePng(render, QStringLiteral("owner-password-dialog")).isEmpty());
    // Its background is the window's: what is drawn is the words, the field and the buttons.
    EXPECT_GT(ViewRender::coveredPixels(render), render.width() * render.height() / 10);
}

} // namespace
