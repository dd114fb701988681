/*
 * Drives the account screen as a user and a coordinator would, one step of signing in at a time.
 * Tests set model state and look widgets up by object name to check text, visibility and whether
 * they are enabled; clicks and key presses are then checked through the recorded calls. Since the
 * recorders leave the model alone, a test sets the follow-up state itself. A pattern runs through
 * the entry fields: the button waits for a plausible entry, while Return hands over whatever has
 * been typed.
 */
#include "tests/OrvalinUI/Account/AccountViewDesk.h"

#include "OrvalinUI/Account/ProviderButtons.h"
#include "OrvalinUI/Account/QRCodeImage.h"
#include "tests/Support/QStringPrinter.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Purpose = AccountModel::QRPurpose;

// Test builds a new fixture for each test, so model, view and recorded calls start fresh every
// time.
struct AccountViewTest : ::testing::Test, AccountViewDesk {
    QString buttonTitle(const char* name) const
    {
        auto* found = find<QPushButton>(name);
        // A missing button yields a readable marker instead of a crash, so the failed comparison
        // names the widget that was not found.
        return found ? found->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
    bool enabled(const char* name) const
    {
        auto* found = find<QWidget>(name);
        // A widget that is missing or hidden counts as disabled, so a false result alone does not
        // prove that it is on screen.
        return found && found->isEnabled();
    }
    void click(const char* name)
    {
        auto* found = find<QPushButton>(name);
        ASSERT_NE(found, nullptr) << name;
        // Qt ignores click() on a disabled button, so a test that expects a call must first bring
        // the model into a state that enables it.
        found->click();
        QApplication::processEvents();
    }
    void pressReturnIn(const char* name)
    {
        auto* found = find<QLineEdit>(name);
        ASSERT_NE(found, nullptr) << name;
        QTest::keyClick(found, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(AccountViewTest, SendButtonFollowsTheAddressAsTypedAndTheRunningRequest)
{
    struct Case {
        QString email;
        bool working;
        bool enabled;
        QString title;
    };
    // Three spaces enable the button because the view only asks whether the text is empty and does
    // not trim it. In the last row the running request wins over a good address and also changes
    // the title.
    const std::vector<Case> cases{
        {QString(), false, false, QStringLiteral("Send me a code")},
        {QStringLiteral("   "), false, true, QStringLiteral("Send me a code")},
        {QStringLiteral("ana@example.com"), false, true, QStringLiteral("Send me a code")},
        {QStringLiteral("ana@example.com"), true, false, QStringLiteral("Sending")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email.toStdString());
        model.setEmail(c.email);
        model.setIsWorking(c.working);
        EXPECT_EQ(enabled("sendCodeButton"), c.enabled);
        EXPECT_EQ(buttonTitle("sendCodeButton"), c.title);
        EXPECT_EQ(enabled("emailField"), !c.working);
        EXPECT_EQ(enabled("providerButtons"), !c.working);
        EXPECT_EQ(enabled("qrSignInButton"), !c.working);
    }
}

TEST_F(AccountViewTest, ReturnInTheEmailFieldAsksForACodeEvenWhenEmpty)
{
    // The field is still empty, so the button is disabled, yet Return asks anyway and records
    // "requestCode:" with nothing after it. The later address keeps its leading space, so cleaning
    // up the entry is left to the receiver.
    pressReturnIn("emailField");
    model.setEmail(QStringLiteral(" ana@example.com"));
    click("sendCodeButton");
    EXPECT_EQ(calls, QStringList({QStringLiteral("requestCode:"), QStringLiteral("requestCode: ana@example.com")}));
}

TEST_F(AccountViewTest, TypingWritesTheModelAndKeepsTheFieldAndItsFocusThroughOtherChanges)
{
    // Offscreen, no window becomes active by itself, and hasFocus() is true only inside the active
    // window.
    QApplication::setActiveWindow(&view);
    auto* field = find<QLineEdit>("emailField");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("ana@"));
    // These two changes arrive between keystrokes. If either rebuilt the field or refilled it from
    // an older value, the pointer, the focus or the final "ana@ex" would be wrong.
    model.setMessage(QStringLiteral("We could not reach orvalin.example."));
    model.setSignedInAs(QStringLiteral("ana@example.com"));
    QTest::keyClicks(field, QStringLiteral("ex"));
    EXPECT_EQ(find<QLineEdit>("emailField"), field);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(model.email(), QStringLiteral("ana@ex"));
    // A change from the coordinator reaches the field.
    model.setEmail(QStringLiteral("bo@example.com"));
    EXPECT_EQ(field->text(), QStringLiteral("bo@example.com"));

    // A sync starting while a passcode is typed rebuilds the row; the
    // passcode field comes back with the focus.
    model.setStep(SignInStep::signedIn());
    model.setSyncIsUnlocked(true);
    model.setIsSettingPasscode(true);
    auto* passcode = find<QLineEdit>("newPasscodeField");
    ASSERT_NE(passcode, nullptr);
    passcode->setFocus();
    QTest::keyClicks(passcode, QStringLiteral("12"));
    // Progress going from nothing to 5 changes the row while the passcode is half typed.
    model.setSyncProgress(5);
    QApplication::processEvents();
    // Looked up again because the first pointer may belong to a widget that the rebuild has
    // discarded.
    auto* again = find<QLineEdit>("newPasscodeField");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->hasFocus());
    QTest::keyClicks(again, QStringLiteral("34"));
    // The order of the digits also proves the cursor came back at the end; at the start, the
    // result would be "3412".
    EXPECT_EQ(model.newPasscode(), QStringLiteral("1234"));
}

TEST_F(AccountViewTest, ProviderButtonsHandTheirProviderOn)
{
    auto* block = find<ProviderButtons>("providerButtons");
    ASSERT_NE(block, nullptr);
    // Every provider is clicked, so two buttons wired to the same provider would show up in the
    // recorded order.
    for (const SignInProvider provider : {SignInProvider::apple, SignInProvider::google, SignInProvider::microsoft})
        block->button(provider)->click();
    EXPECT_EQ(calls, QStringList({QStringLiteral("signInWith:apple"), QStringLiteral("signInWith:google"),
                                  QStringLiteral("signInWith:microsoft")}));
    EXPECT_EQ(block->button(SignInProvider::google)->text(), QStringLiteral("Sign in with Google"));
}

TEST_F(AccountViewTest, TheBrowserCodeBoxShowsTheCodeSpokenCharacterByCharacter)
{
    EXPECT_FALSE(shows("signInCodeBox"));
    model.setSignInCode(QStringLiteral("K7Q2ZP"));
    ASSERT_TRUE(shows("signInCodeBox"));
    auto* code = find<QLabel>("signInCode");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), QStringLiteral("K7Q2ZP"));
    // The spaces make a screen reader say single characters instead of trying to read the code as
    // a word, while the visible text stays unspaced for copying.
    EXPECT_EQ(code->accessibleName(), QStringLiteral("K 7 Q 2 Z P"));
    EXPECT_TRUE(code->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Clearing the code must take the whole box away, not leave an empty one behind.
    model.setSignInCode(std::nullopt);
    EXPECT_FALSE(shows("signInCodeBox"));
}

TEST_F(AccountViewTest, TheSignInQRCodeShowsOnlyForItsPurposeWithALink)
{
    struct Case {
        std::optional<Purpose> purpose;
        std::optional<QString> link;
        bool showsCode;
    };
    const QString link = QStringLiteral("orvalin://signin#abc");
    // Both halves are needed. A purpose without a link has nothing to draw yet, and a link made
    // for adding another device must not be offered on the sign-in page.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, false},
        {Purpose::signInThisDevice, std::nullopt, false},
        {Purpose::addAnotherDevice, link, false},
        {Purpose::signInThisDevice, link, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showsCode);
        model.setQrPurpose(c.purpose);
        model.setQrLink(c.link);
        EXPECT_EQ(shows("qrCode"), c.showsCode);
        // The button and the code take each other's place, so exactly one of them is visible in
        // every row.
        EXPECT_EQ(shows("qrSignInButton"), !c.showsCode);
        if (c.showsCode) {
            EXPECT_EQ(find<QRCodeImage>("qrCode")->text(), link);
            EXPECT_EQ(find<QRCodeImage>("qrCode")->size(), QSize(180, 180));
            EXPECT_TRUE(find<QLabel>("qrCaption")->text().startsWith(QStringLiteral("On a phone that is already signed in")));
        }
    }
    click("qrDoneButton");
    // The Done button only called onHideQR, and the recorder hid nothing, so the purpose is
    // cleared by hand to bring the sign-in button back. The link stays set, which shows that
    // clearing the purpose is enough.
    model.setQrPurpose(std::nullopt);
    click("qrSignInButton");
    EXPECT_EQ(calls, QStringList({QStringLiteral("hideQR"),
                                  QStringLiteral("showQR:%1").arg(static_cast<int>(Purpose::signInThisDevice))}));
}

TEST_F(AccountViewTest, TheCodeStepSignsInAtSixCharactersAndReturnPassesAnyCode)
{
    model.setStep(SignInStep::code(QStringLiteral("ana@example.com")));
    EXPECT_EQ(find<QLabel>("sentToLine")->text(), QStringLiteral("We sent a code to ana@example.com."));
    struct Case {
        QString code;
        bool working;
        bool enabled;
        QString title;
    };
    // Five characters are one too few, six enable the button, and a running check disables it
    // again even though the code is complete.
    const std::vector<Case> cases{
        {QStringLiteral("12345"), false, false, QStringLiteral("Sign in")},
        {QStringLiteral("123456"), false, true, QStringLiteral("Sign in")},
        {QStringLiteral("123456"), true, false, QStringLiteral("Checking")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        model.setCode(c.code);
        model.setIsWorking(c.working);
        EXPECT_EQ(enabled("signInButton"), c.enabled);
        EXPECT_EQ(buttonTitle("signInButton"), c.title);
        EXPECT_EQ(enabled("codeField"), !c.working);
        EXPECT_EQ(enabled("resendCodeButton"), !c.working);
        // Going back to another address must stay possible while a check is running, unlike typing
        // or resending.
        EXPECT_TRUE(enabled("differentAddressButton"));
    }
    // The last row left the request running, which disables the code field, and a disabled field
    // would ignore the key press.
    model.setIsWorking(false);
    model.setCode(QStringLiteral("123"));
    pressReturnIn("codeField");
    EXPECT_EQ(calls, QStringList({QStringLiteral("verify:123")}));
}

TEST_F(AccountViewTest, ResendEmptiesTheCodeAndAsksForTheStepsAddress)
{
    model.setStep(SignInStep::code(QStringLiteral("ana@example.com")));
    // Differs from the step's address on purpose, so a resend that read the email field would be
    // caught.
    model.setEmail(QStringLiteral("someone@else.org"));
    model.setCode(QStringLiteral("999"));
    QString codeWhenAsked;
    // Replaces the recorder so that it also notes the code at the moment of the call. This pins
    // the order: the old code is emptied first and the new one requested second, so nothing that
    // arrives during the call gets wiped.
    model.onRequestCode = [&](const QString& email) {
        codeWhenAsked = model.code();
        calls << email;
    };
    click("resendCodeButton");
    EXPECT_EQ(calls, QStringList({QStringLiteral("ana@example.com")}));
    EXPECT_TRUE(codeWhenAsked.isEmpty());
    EXPECT_TRUE(find<QLineEdit>("codeField")->text().isEmpty());

    model.setIsWorking(true);
    click("differentAddressButton");
    EXPECT_EQ(calls.last(), QStringLiteral("startOver"));
}

TEST_F(AccountViewTest, SavePasscodeNeedsFourCharactersWhateverTheSecondFieldHolds)
{
    model.setStep(SignInStep::protect(sampleCode()));
    struct Case {
        QString first;
        QString second;
        bool working;
        bool enabled;
        QString title;
    };
    // The second field does not affect the button: "1234" beside "9", or beside nothing, still
    // enables it. A mismatch therefore has to be handled by whoever receives onSetPasscode.
    const std::vector<Case> cases{
        {QStringLiteral("123"), QStringLiteral("123"), false, false, QStringLiteral("Save Passcode")},
        {QStringLiteral("1234"), QStringLiteral("9"), false, true, QStringLiteral("Save Passcode")},
        {QStringLiteral("1234567"), QString(), false, true, QStringLiteral("Save Passcode")},
        {QStringLiteral("1234"), QStringLiteral("1234"), true, false, QStringLiteral("Saving")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        model.setNewPasscode(c.first);
        model.setConfirmPasscode(c.second);
        model.setIsWorking(c.working);
        EXPECT_EQ(enabled("savePasscodeButton"), c.enabled);
        EXPECT_EQ(buttonTitle("savePasscodeButton"), c.title);
        // Unlike the email and code fields, the passcode fields stay editable while saving.
        EXPECT_TRUE(enabled("newPasscodeField"));
        EXPECT_TRUE(enabled("confirmPasscodeField"));
    }
    EXPECT_EQ(find<QLineEdit>("newPasscodeField")->echoMode(), QLineEdit::Password);
    model.setIsWorking(false);
    model.setNewPasscode(QStringLiteral("12"));
    // Return in the second field sends the first one: newPasscode holds "12" while confirmPasscode
    // still holds "1234" from the last row, and "setPasscode:12" is recorded although two
    // characters would not enable the button.
    pressReturnIn("confirmPasscodeField");
    click("useQRCodesButton");
    click("showRecoveryCodeButton");
    EXPECT_EQ(calls, QStringList({QStringLiteral("setPasscode:12"), QStringLiteral("chooseQRCodes"),
                                  QStringLiteral("showRecoveryCode")}));
}

TEST_F(AccountViewTest, TheMessageShowsUnderEveryStepUntilCleared)
{
    const std::vector<SignInStep> steps{SignInStep::email(), SignInStep::code(QStringLiteral("a@b.c")),
                                        SignInStep::recovery(sampleCode()), SignInStep::protect(sampleCode()),
                                        SignInStep::signedIn()};
    for (const SignInStep& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.kind()));
        model.setStep(step);
        model.setMessage(QStringLiteral("That code did not work."));
        // Without this the message and the page could still have positions from the step before.
        settle();
        auto* message = find<QLabel>("accountMessage");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), QStringLiteral("That code did not work."));
        // The page of the current step has no fixed name here, so it is found as the visible
        // direct child that is not the message. The first child is only a starting value.
        QWidget* page = view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).front();
        for (QWidget* child : view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child != message && child->isVisibleTo(&view))
                page = child;
        }
        // bottom() is the page's last row of pixels, so a message that starts above it would
        // overlap the page.
        EXPECT_GE(message->y(), page->geometry().bottom());
        // Cleared inside the loop, so the next step starts without a message and has to show its
        // own.
        model.setMessage(std::nullopt);
        EXPECT_FALSE(shows("accountMessage"));
    }
}

TEST_F(AccountViewTest, RecoveryDoneWaitsForTheCheckboxAndReturnPressesItOnce)
{
    model.setStep(SignInStep::recovery(sampleCode()));
    // The 26 characters are shown as six groups of four and a last group of two.
    EXPECT_EQ(find<QLabel>("recoveryCode")->text(), QStringLiteral("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"));
    EXPECT_FALSE(enabled("recoveryDoneButton"));
    // Return must not get round the checkbox, so the disabled button may not be triggered from the
    // keyboard either.
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(calls.isEmpty());

    find<QAbstractButton>("writtenDownCheck")->click();
    EXPECT_TRUE(model.hasWrittenItDown());
    EXPECT_TRUE(enabled("recoveryDoneButton"));
    // The key goes to the checkbox, which has to let it through to the button. A single recorded
    // call proves that the press was not handled twice on its way up.
    QTest::keyClick(find<QWidget>("writtenDownCheck"), Qt::Key_Return);
    EXPECT_EQ(calls, QStringList({QStringLiteral("finishedRecovery")}));

    find<QAbstractButton>("writtenDownCheck")->click();
    EXPECT_FALSE(model.hasWrittenItDown());
    EXPECT_FALSE(enabled("recoveryDoneButton"));
    // The coordinator clearing the flag unticks the box.
    model.setHasWrittenItDown(true);
    model.setHasWrittenItDown(false);
    EXPECT_FALSE(find<QAbstractButton>("writtenDownCheck")->isChecked());
}

TEST_F(AccountViewTest, CopyPutsTheGroupedCodeOnTheClipboardConcealed)
{
    model.setStep(SignInStep::recovery(sampleCode()));
    click("copyRecoveryButton");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"));
    // 26 characters plus six dashes make 32, so no line break or space has been added at the ends.
    EXPECT_EQ(data->text().size(), 32);
    EXPECT_TRUE(data->hasFormat(AccountView::concealedType));
    // The format's presence is the whole signal, so its data stays empty and does not repeat the
    // code.
    EXPECT_TRUE(data->data(AccountView::concealedType).isEmpty());
    EXPECT_EQ(data->data(AccountView::passwordManagerHintType), QByteArray("secret"));
    QStringList formats = data->formats();
    // Sorted so that the comparison does not depend on the order in which formats were added; the
    // expected list is written in sorted order. Comparing the full list also catches any extra
    // format that would carry the code unmarked.
    formats.sort();
    EXPECT_EQ(formats, QStringList({AccountView::concealedType, QStringLiteral("text/plain"),
                                    AccountView::passwordManagerHintType}));
}

TEST_F(AccountViewTest, TheRecoveryCodeCanBeSelectedAndCopiedWithTheKeyboard)
{
    model.setStep(SignInStep::recovery(sampleCode()));
    // Emptied first, because text left by an earlier copy would make the check pass by itself.
    QGuiApplication::clipboard()->clear();
    auto* code = find<QLabel>("recoveryCode");
    ASSERT_NE(code, nullptr);
    // Selects from the first character to the last, as keyboard selection would, so the shortcut
    // copies the whole code with its dashes.
    code->setSelection(0, int(code->text().size()));
    QTest::keyClick(code, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"));
}

TEST_F(AccountViewTest, CopiedLastsFromTheFirstClickAndASecondClickDoesNotExtendIt)
{
    using std::chrono::milliseconds;
    model.setStep(SignInStep::recovery(sampleCode()));
    EXPECT_EQ(buttonTitle("copyRecoveryButton"), QStringLiteral("Copy"));
    click("copyRecoveryButton");
    EXPECT_EQ(buttonTitle("copyRecoveryButton"), QStringLiteral("Copied"));
    // The label lasts 1600 ms from the first click. The second click comes at 1000, the title
    // still reads "Copied" at 1599, and it is back to "Copy" at 1600; a restarted timer would have
    // kept it past that point.
    scheduler.advance(milliseconds(1000));
    click("copyRecoveryButton");
    scheduler.advance(milliseconds(599));
    EXPECT_EQ(buttonTitle("copyRecoveryButton"), QStringLiteral("Copied"));
    scheduler.advance(milliseconds(1));
    EXPECT_EQ(buttonTitle("copyRecoveryButton"), QStringLiteral("Copy"));
    EXPECT_FALSE(view.copied());
    // The second click's job is still waiting although the label has already gone back.
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    // Running the leftover job must change nothing, so a late timer does not disturb a label that
    // has already been reset.
    scheduler.runAll();
    EXPECT_EQ(buttonTitle("copyRecoveryButton"), QStringLiteral("Copy"));
}

TEST_F(AccountViewTest, TheSignedInLineAppearsOnlyWithAnAddress)
{
    model.setStep(SignInStep::signedIn());
    // Without an address the line is left out altogether, so no half-finished sentence appears.
    EXPECT_FALSE(shows("signedInLine"));
    model.setSignedInAs(QStringLiteral("ana@example.com"));
    ASSERT_TRUE(shows("signedInLine"));
    EXPECT_EQ(find<QLabel>("signedInLine")->text(), QStringLiteral("Signed in as ana@example.com."));
}

TEST_F(AccountViewTest, TheStatusRowShowsProgressOrTheLastStatus)
{
    model.setStep(SignInStep::signedIn());
    model.setSyncIsUnlocked(true);
    struct Case {
        std::optional<int> progress;
        std::optional<QString> status;
        QString shown;
        bool bar;
        QString button;
    };
    // Progress takes priority over the last status. The row with 0 matters because a sync that has
    // just begun is running: the test is whether a value exists, not whether it is above zero.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, QStringLiteral("Not synced yet."), false, QStringLiteral("Sync now")},
        {std::nullopt, QStringLiteral("Up to date."), QStringLiteral("Up to date."), false, QStringLiteral("Sync now")},
        {0, QStringLiteral("Up to date."), QStringLiteral("Syncing 0%"), true, QStringLiteral("Syncing")},
        {64, std::nullopt, QStringLiteral("Syncing 64%"), true, QStringLiteral("Syncing")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        model.setSyncStatus(c.status);
        model.setSyncProgress(c.progress);
        EXPECT_EQ(find<QLabel>("syncStatusText")->text(), c.shown);
        EXPECT_EQ(shows("syncProgressBar"), c.bar);
        // The progress may be dereferenced only here, since the rows with a bar are the ones that
        // have a value.
        if (c.bar) {
            EXPECT_EQ(find<QProgressBar>("syncProgressBar")->value(), *c.progress);
        }
        EXPECT_EQ(buttonTitle("syncNowButton"), c.button);
        EXPECT_EQ(enabled("syncNowButton"), !c.progress.has_value());
    }
    // The last row left a sync running with its button disabled, so the progress is cleared before
    // the click.
    model.setSyncProgress(std::nullopt);
    click("syncNowButton");
    EXPECT_EQ(calls, QStringList({QStringLiteral("syncNow")}));
    EXPECT_EQ(find<QLabel>("deviceLine")->text(), encryptedLine(ThisDevice::mac));
}

TEST_F(AccountViewTest, ThePasscodeRowTreatsNoAnswerAsNoPasscodeAndItsButtonTogglesTheFields)
{
    model.setStep(SignInStep::signedIn());
    model.setSyncIsUnlocked(true);
    struct Case {
        std::optional<bool> hasPasscode;
        QString line;
        QString button;
    };
    // An empty value means nobody has answered yet. The row then invites the user to set a
    // passcode, exactly as for a known false, instead of claiming that one exists.
    const std::vector<Case> cases{
        {std::nullopt, QStringLiteral("Set a passcode so your other devices can unlock."), QStringLiteral("Set a Passcode")},
        {false, QStringLiteral("Set a passcode so your other devices can unlock."), QStringLiteral("Set a Passcode")},
        {true, QStringLiteral("Your other devices unlock with your passcode."), QStringLiteral("Change Passcode")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        model.setHasPasscode(c.hasPasscode);
        EXPECT_EQ(find<QLabel>("passcodeLine")->text(), c.line);
        EXPECT_EQ(buttonTitle("passcodeButton"), c.button);
    }
    EXPECT_FALSE(shows("passcodeFields"));
    click("passcodeButton");
    // The button writes isSettingPasscode in the model directly. Opening and closing the fields is
    // a matter for the screen alone, which is why no call is recorded below.
    EXPECT_TRUE(model.isSettingPasscode());
    EXPECT_TRUE(shows("passcodeFields"));
    click("passcodeButton");
    EXPECT_FALSE(shows("passcodeFields"));
    EXPECT_TRUE(calls.isEmpty());
    // Adding a device: the unlocked row offers the other purpose's code.
    model.setQrPurpose(Purpose::unlockThisDevice);
    model.setQrLink(QStringLiteral("orvalin://pair#x"));
    EXPECT_FALSE(shows("qrCode"));
    EXPECT_EQ(buttonTitle("qrShowButton"), QStringLiteral("Add a Device with a QR Code"));
    // Only the purpose changes, while the link stays as it was, so it is the purpose that decides
    // whether the code is drawn.
    model.setQrPurpose(Purpose::addAnotherDevice);
    ASSERT_TRUE(shows("qrCode"));
    EXPECT_TRUE(find<QLabel>("qrCaption")->text().contains(QStringLiteral("works for 10 minutes")));
}

TEST_F(AccountViewTest, TheLockedRowOffersPasscodeRecoveryCodeOrBoth)
{
    model.setStep(SignInStep::signedIn());
    struct Case {
        std::optional<bool> hasPasscode;
        bool showsRecoveryField;
        bool passcode;
        bool insteadLink;
        bool recovery;
    };
    // The recovery field is hidden in just one case: a passcode is known and the user has not
    // asked for the field. Without a known passcode it is the only entry offered, so
    // showsRecoveryField makes no difference there and the link that would set it is left out.
    const std::vector<Case> cases{
        {true, false, true, true, false},
        {true, true, true, false, true},
        {false, false, false, false, true},
        {false, true, false, false, true},
        {std::nullopt, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hasPasscode.value_or(-1) << c.showsRecoveryField);
        model.setHasPasscode(c.hasPasscode);
        model.setShowsRecoveryField(c.showsRecoveryField);
        EXPECT_EQ(shows("passcodeUnlock"), c.passcode);
        EXPECT_EQ(shows("useRecoveryInsteadButton"), c.insteadLink);
        EXPECT_EQ(shows("recoveryUnlock"), c.recovery);
        // The QR code is offered in every row, so there is a way to unlock that needs neither
        // secret typed in.
        EXPECT_EQ(buttonTitle("qrShowButton"), QStringLiteral("Show a QR Code"));
    }
}

TEST_F(AccountViewTest, PasscodeUnlockNeedsFourCharactersButReturnPassesAnyEntry)
{
    model.setStep(SignInStep::signedIn());
    model.setHasPasscode(true);
    struct Case {
        QString typed;
        bool working;
        bool enabled;
        QString title;
    };
    // For the accented entry QString::size() gives 4, which would wrongly enable the button;
    // counted as a reader sees it, the length is 3.
    const std::vector<Case> cases{
        {QStringLiteral("123"), false, false, QStringLiteral("Unlock")},
        // One user-perceived character of two code points counts once.
        {QStringLiteral("12e\u0301"), false, false, QStringLiteral("Unlock")},
        {QStringLiteral("1234"), false, true, QStringLiteral("Unlock")},
        {QStringLiteral("1234"), true, false, QStringLiteral("Checking")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        model.setTypedPasscode(c.typed);
        model.setIsWorking(c.working);
        EXPECT_EQ(enabled("unlockPasscodeButton"), c.enabled);
        EXPECT_EQ(buttonTitle("unlockPasscodeButton"), c.title);
    }
    model.setTypedPasscode(QStringLiteral("123"));
    // The last row left isWorking set, so this also shows that Return is passed on while a request
    // runs, and with three characters.
    pressReturnIn("unlockPasscodeField");
    EXPECT_EQ(calls, QStringList({QStringLiteral("unlockWithPasscode:123")}));

    model.setIsWorking(false);
    click("useRecoveryInsteadButton");
    // Asking for the recovery code adds its field below the passcode entry instead of replacing
    // it, so the user can still go back to the passcode. Only the link disappears.
    EXPECT_TRUE(model.showsRecoveryField());
    EXPECT_TRUE(shows("recoveryUnlock"));
    EXPECT_TRUE(shows("passcodeUnlock"));
    EXPECT_FALSE(shows("useRecoveryInsteadButton"));
}

TEST_F(AccountViewTest, RecoveryUnlockFollowsNormalisationAndReturnPassesTheTextAsTyped)
{
    model.setStep(SignInStep::signedIn());
    struct Case {
        QString typed;
        bool enabled;
    };
    // Dashes, spaces and letter case are ignored when the entry is judged, so the first four rows
    // all stand for the same 26 characters. The fifth is one character short and is refused.
    const std::vector<Case> cases{
        {QStringLiteral("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"), true},
        {QStringLiteral("0123-4567-89ab-cdef-ghjk-mnpq-rs"), true},
        {QStringLiteral("0123 4567 89AB CDEF GHJK MNPQ RS"), true},
        {QStringLiteral("0123456789ABCDEFGHJKMNPQRS"), true},
        {QStringLiteral("0123456789ABCDEFGHJKMNPQR"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        model.setTypedRecovery(c.typed);
        EXPECT_EQ(enabled("unlockRecoveryButton"), c.enabled);
    }
    // The surrounding spaces must arrive untouched: the tidied form decides only whether the
    // button is enabled, and the receiver gets the raw text.
    model.setTypedRecovery(QStringLiteral(" abc "));
    pressReturnIn("recoveryField");
    EXPECT_EQ(calls, QStringList({QStringLiteral("unlockSync: abc ")}));
}

TEST_F(AccountViewTest, SignOutAndDeleteStayUsableWhileARequestRuns)
{
    model.setStep(SignInStep::signedIn());
    // A request that hangs must not trap the user in the account, so both ways out ignore
    // isWorking.
    model.setIsWorking(true);
    EXPECT_TRUE(enabled("signOutButton"));
    EXPECT_TRUE(enabled("deleteAccountButton"));
    click("signOutButton");
    click("deleteAccountButton");
    EXPECT_EQ(calls, QStringList({QStringLiteral("signOut"), QStringLiteral("delete")}));
}

} // namespace
