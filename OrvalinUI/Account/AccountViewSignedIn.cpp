/*
 * Builds the page of a signed-in account: the address, the sync part, then signing out and
 * deleting the account. Unlocked sync shows its status, the passcode row and a QR section for
 * adding another device; locked sync offers the passcode, the recovery code or a QR section for
 * unlocking this one. Whatever a plain if chooses here stays fixed until the step is rebuilt, so
 * each such condition needs its counterpart in Shape. Texts and enabled states that move more
 * often follow the model through updates.
 */
#include "OrvalinUI/Account/AccountView.h"

#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

struct AccountViewSignedInText {
    Q_DECLARE_TR_FUNCTIONS(AccountView)
};

} // namespace

QWidget* AccountView::signedInStep()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("signedInStep"));
    QVBoxLayout* column = stack(*page, 10);
    if (const std::optional<QString>& address = m_model.signedInAs())
        column->addWidget(
            //: %1 is the user's e-mail address
            words(AccountViewSignedInText::tr("Signed in as %1.").arg(UnicodeText::isolated(*address)), Words::lead, "signedInLine"));
    addSyncRow(*column);

    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("signedInDivider"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addSpacing(2);
    column->addWidget(divider);
    column->addSpacing(2);

    QBoxLayout* actions = row(10);
    actions->addWidget(
        button(AccountViewSignedInText::tr("Sign out"), "signOutButton", [this] { m_model.onSignOut(); }));
    QPushButton* remove = button(AccountViewSignedInText::tr("Delete my account"), "deleteAccountButton",
                                 [this] { m_model.onDelete(); });
    remove->setFlat(true);
    remove->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px 0px; }"));
    // Starts from the view's own palette and changes only the text colour, so the other roles
    // still match the rest of the screen.
    QPalette red = palette();
    red.setColor(QPalette::ButtonText, QColor(0xff, 0x3b, 0x30));
    remove->setPalette(red);
    ScaledFont::apply(*remove, style(Words::lead));
    actions->addWidget(remove);
    actions->addStretch(1);
    column->addLayout(actions);

    column->addWidget(words(AccountViewSignedInText::tr(
                                "Sign out keeps your prompts on this device. Delete my account deletes your account "
                                "and the synced copy of your prompts."),
                            Words::note, "signedInFootnote"));
    return page;
}

// The unlocked form adds several items straight to the step's column, so it takes the layout; the
// locked form comes back as a single widget.
void AccountView::addSyncRow(QVBoxLayout& stackOfStep)
{
    if (m_model.syncIsUnlocked())
        addUnlockedSyncRow(stackOfStep);
    else
        stackOfStep.addWidget(lockedSyncRow());
}

void AccountView::addUnlockedSyncRow(QVBoxLayout& stackOfStep)
{
    QBoxLayout* status = row(10);
    // Only the presence of progress picks the widgets. A move from 40 to 41 percent passes through
    // the update below and keeps the same label and bar.
    if (m_model.syncProgress()) {
        QLabel* syncing = words(QString(), Words::row, "syncStatusText", false);
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("syncProgressBar"));
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        bar->setFixedWidth(90);
        follow([this, syncing, bar] {
            // The zero covers an update that finds the progress already gone while these widgets
            // still exist.
            const int percent = m_model.syncProgress().value_or(0);
            //: %1 is a whole number from 0 to 100
            syncing->setText(AccountViewSignedInText::tr("Syncing %1%").arg(percent));
            // QProgressBar ignores a value outside its range and would stay where it was. Clamped,
            // a value of 104 moves the bar to 100.
            bar->setValue(std::clamp(percent, 0, 100));
        });
        status->addWidget(syncing);
        status->addWidget(bar);
    } else {
        QLabel* shown = words(QString(), Words::row, "syncStatusText");
        // An absent status falls back to the fixed line; a status that is present but empty is
        // shown as it is.
        follow([this, shown] {
            shown->setText(
                m_model.syncStatus().value_or(AccountViewSignedInText::tr("Not synced yet.", "Status line")));
        });
        status->addWidget(shown, 1);
    }
    status->addStretch(1);
    QPushButton* syncNow = button(QString(), "syncNowButton", [this] { m_model.onSyncNow(); });
    follow([this, syncNow] {
        // The button is disabled while progress exists, so a second sync can't be started from
        // here during a running one.
        const bool running = m_model.syncProgress().has_value();
        syncNow->setText(running ? AccountViewSignedInText::tr("Syncing") : AccountViewSignedInText::tr("Sync now"));
        syncNow->setEnabled(!running);
    });
    status->addWidget(syncNow);
    stackOfStep.addLayout(status);

    stackOfStep.addWidget(words(encryptedLine(m_model.thisDevice()), Words::note, "deviceLine"));

    // hasPasscode is an optional bool, and comparing it with true treats "not known" like "no".
    // Until the model says otherwise, the row offers to set a passcode, not to change one.
    const bool hasPasscode = m_model.hasPasscode() == true;
    // In a widget of its own, so the wrapping text gets the height it needs.
    auto* passcodeRow = new QWidget;
    passcodeRow->setObjectName(QStringLiteral("passcodeRow"));
    QBoxLayout* passcode = row(10);
    passcodeRow->setLayout(passcode);
    passcode->addWidget(words(hasPasscode
                                  ? AccountViewSignedInText::tr("Your other devices unlock with your passcode.")
                                  : AccountViewSignedInText::tr("Set a passcode so your other devices can unlock."),
                              Words::row, "passcodeLine"),
                        1);
    // The same button opens and closes the passcode fields. It only flips the model's flag; the
    // flag is part of Shape, so the rebuilt step gains or loses the fields.
    passcode->addWidget(button(
        hasPasscode ? AccountViewSignedInText::tr("Change Passcode") : AccountViewSignedInText::tr("Set a Passcode"),
        "passcodeButton", [this] { m_model.setIsSettingPasscode(!m_model.isSettingPasscode()); }));
    stackOfStep.addWidget(passcodeRow);

    if (m_model.isSettingPasscode())
        stackOfStep.addWidget(passcodeFields());
    stackOfStep.addWidget(qrSection(AccountModel::QRPurpose::addAnotherDevice));
}

QWidget* AccountView::lockedSyncRow()
{
    auto* locked = new QWidget;
    locked->setObjectName(QStringLiteral("lockedSyncRow"));
    QVBoxLayout* column = stack(*locked, 8);
    // As in the unlocked row, an unknown answer counts as no passcode, which leads to the recovery
    // field.
    const bool hasPasscode = m_model.hasPasscode() == true;
    if (hasPasscode)
        column->addWidget(passcodeUnlock());
    // There is always at least one field to type in. Without a known passcode it is the recovery
    // field alone; with one it is the passcode, joined by the recovery field once the user asks
    // for it.
    if (!hasPasscode || m_model.showsRecoveryField())
        column->addWidget(recoveryUnlock());
    column->addWidget(qrSection(AccountModel::QRPurpose::unlockThisDevice));
    return locked;
}

QWidget* AccountView::passcodeUnlock()
{
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("passcodeUnlock"));
    QVBoxLayout* column = stack(*part, 8);
    column->addWidget(
        words(AccountViewSignedInText::tr("Enter your passcode to see your synced prompts here."), Words::lead));
    QBoxLayout* line = row(8);
    QLineEdit* field = boundField(
        "unlockPasscodeField", AccountViewSignedInText::tr("Passcode"), [this] { return m_model.typedPasscode(); },
        [this](const QString& typed) { m_model.setTypedPasscode(typed); }, true);
    field->setFixedWidth(120);
    // Return and the button hand the model the same text, read from the model at that moment and
    // not from the field.
    connect(field, &QLineEdit::returnPressed, this, [this] { m_model.onUnlockWithPasscode(m_model.typedPasscode()); });
    line->addWidget(field);
    QPushButton* unlock = button(QString(), "unlockPasscodeButton",
                                 [this] { m_model.onUnlockWithPasscode(m_model.typedPasscode()); });
    follow([this, unlock] {
        unlock->setText(m_model.isWorking() ? AccountViewSignedInText::tr("Checking")
                                            : AccountViewSignedInText::tr("Unlock"));
        // Three characters leave the button disabled and four enable it. While the model is
        // working it stays disabled whatever the length, so one check can't be started on top of
        // another by clicking.
        unlock->setEnabled(!m_model.isWorking() && UnicodeText::characterCount(m_model.typedPasscode()) >= 4);
    });
    line->addWidget(unlock);
    line->addStretch(1);
    column->addLayout(line);
    // The link is needed only while the recovery field is hidden. Pressing it sets the model's
    // flag, and the rebuilt step then has the recovery part below the passcode part and no link.
    if (!m_model.showsRecoveryField()) {
        QBoxLayout* linkRow = row(0);
        linkRow->addWidget(linkButton(AccountViewSignedInText::tr("Use your recovery code instead"),
                                      "useRecoveryInsteadButton", [this] { m_model.setShowsRecoveryField(true); }));
        linkRow->addStretch(1);
        column->addLayout(linkRow);
    }
    return part;
}

QWidget* AccountView::recoveryUnlock()
{
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("recoveryUnlock"));
    QVBoxLayout* column = stack(*part, 8);
    column->addWidget(
        words(AccountViewSignedInText::tr("Enter your recovery code to see your synced prompts here."), Words::lead));
    QBoxLayout* line = row(8);
    // The last argument leaves the field unmasked, unlike the passcode field, so the user can
    // compare a long code with their written copy.
    QLineEdit* field = boundField(
        "recoveryField", QStringLiteral("0000-0000-0000-0000-0000-0000-00"), [this] { return m_model.typedRecovery(); },
        [this](const QString& typed) { m_model.setTypedRecovery(typed); }, false);
    // The placeholder is only a pattern of zeros, so the field needs a spoken name of its own.
    field->setAccessibleName(AccountViewSignedInText::tr("Recovery code"));
    ScaledFont::apply(*field, {14, QFont::Normal, ScaledFont::Design::monospaced});
    field->setMinimumWidth(160);
    field->setMaximumWidth(280);
    // The placeholder reads in the primary text colour.
    QPalette primary = field->palette();
    primary.setColor(QPalette::PlaceholderText, primary.color(QPalette::Text));
    field->setPalette(primary);
    connect(field, &QLineEdit::returnPressed, this, [this] { m_model.onUnlockSync(m_model.typedRecovery()); });
    line->addWidget(field, 1);
    QPushButton* unlock = button(AccountViewSignedInText::tr("Unlock"), "unlockRecoveryButton",
                                 [this] { m_model.onUnlockSync(m_model.typedRecovery()); });
    // normalize returns no value for text it can't read as a code, and the button stays disabled
    // until it does. The result serves only as this test; the click passes on the text as typed.
    follow([this, unlock] { unlock->setEnabled(RecoveryCode::normalize(m_model.typedRecovery()).has_value()); });
    line->addWidget(unlock);
    // The field takes the room first, up to its widest.
    line->addStretch(0);
    column->addLayout(line);
    column->addWidget(
        words(AccountViewSignedInText::tr("Your recovery code was shown when you first signed in."), Words::note));
    return part;
}
