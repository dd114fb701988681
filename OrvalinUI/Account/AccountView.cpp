#include "OrvalinUI/Account/AccountView.h"

#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinUI/Account/ProviderButtons.h"
#include "OrvalinUI/Account/QRCodeImage.h"
#include "OrvalinUI/Account/RoundedPlate.h"
#include "OrvalinUI/Account/ShrinkingLine.h"
#include "OrvalinUI/Widgets/FlowLayout.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

struct AccountViewText {
    Q_DECLARE_TR_FUNCTIONS(AccountView)
};

bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Many dark palettes keep the light appearance's deep blue for links.
QColor linkColour(const QPalette& palette)
{
    const QColor link = palette.color(QPalette::Link);
    if (RoundedPlate::isDark(palette) && link.lightness() < 140)
        return QColor(0x4d, 0xa3, 0xff);
    return link;
}

} // namespace

const QString AccountView::concealedType = QStringLiteral("org.nspasteboard.ConcealedType");
const QString AccountView::passwordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");

AccountView::AccountView(AccountModel& model, QWidget* parent, Scheduler* scheduler)
    : QWidget(parent)
    , m_model(model)
    , m_ownScheduler(scheduler ? nullptr : std::make_unique<TimerScheduler>())
    , m_scheduler(scheduler ? scheduler : m_ownScheduler.get())
    , m_frame(new QVBoxLayout(this))
    , m_message(new QLabel)
{
    m_frame->setContentsMargins(0, 0, 0, 0);
    m_frame->setSpacing(frameSpacing);
    m_message->setObjectName(QStringLiteral("accountMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ScaledFont::apply(*m_message, style(Words::note));
    m_frame->addWidget(m_message);
    m_frame->addStretch(1);
    connect(&m_model, &ObservableModel::changed, this, &AccountView::modelChanged);
    modelChanged();
}

AccountView::~AccountView() = default;

ScaledFont::Style AccountView::style(Words words)
{
    switch (words) {
    case Words::lead: return {14.5, QFont::Normal};
    case Words::row: return {14, QFont::Normal};
    case Words::note: return {13.5, QFont::Normal};
    case Words::heading: return {16, QFont::DemiBold};
    case Words::code: return {17, QFont::Medium, ScaledFont::Design::monospaced};
    }
    return {};
}

void AccountView::copy(const QString& shown)
{
    auto* data = new QMimeData;
    data->setText(shown);
    data->setData(concealedType, QByteArray());
    // The hint that desktop clipboard managers on Linux honour.
    data->setData(passwordManagerHintType, QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data);
}

QString AccountView::spokenCharacters(const QString& code)
{
    return UnicodeText::characters(code).join(u' ');
}

AccountView::Shape AccountView::currentShape() const
{
    // Only what the current step is built of: a field another step shows
    // changing must not rebuild this one under the user's typing.
    Shape shape{m_model.step()};
    const SignInStep::Kind kind = shape.step.kind();
    if (kind == SignInStep::Kind::email || kind == SignInStep::Kind::signedIn) {
        shape.qrPurpose = m_model.qrPurpose();
        shape.qrLink = m_model.qrLink();
    }
    if (kind == SignInStep::Kind::email)
        shape.signInCode = m_model.signInCode();
    if (kind == SignInStep::Kind::signedIn) {
        shape.signedInAs = m_model.signedInAs();
        shape.syncIsUnlocked = m_model.syncIsUnlocked();
        shape.syncing = m_model.syncProgress().has_value();
        shape.hasPasscode = m_model.hasPasscode();
        shape.isSettingPasscode = m_model.isSettingPasscode();
        shape.showsRecoveryField = m_model.showsRecoveryField();
        shape.thisDevice = m_model.thisDevice();
    }
    return shape;
}

void AccountView::modelChanged()
{
    Shape now = currentShape();
    if (m_shape != now) {
        m_shape = std::move(now);
        rebuild();
    }
    refresh();
}

void AccountView::rebuild()
{
    Q_ASSERT(onMainThread());
    QString focused;
    if (m_step && m_step->isAncestorOf(QApplication::focusWidget()))
        focused = QApplication::focusWidget()->objectName();
    m_updates.clear();
    m_recoveryDone = nullptr;
    // The old step goes later: a click on one of its buttons may be what
    // changed the model.
    if (m_step) {
        m_frame->removeWidget(m_step);
        m_step->hide();
        m_step->setParent(nullptr);
        m_step->deleteLater();
    }
    m_step = buildStep();
    m_frame->insertWidget(0, m_step);
    // At once rather than on the next turn of the loop, so the new step never
    // misses a paint.
    if (isVisible())
        m_step->show();
    if (!focused.isEmpty()) {
        if (auto* again = m_step->findChild<QWidget*>(focused))
            again->setFocus();
    }
}

void AccountView::refresh()
{
    const std::optional<QString>& message = m_model.message();
    m_message->setText(message.value_or(QString()));
    m_message->setVisible(message.has_value());
    for (const auto& update : m_updates)
        update();
}

void AccountView::follow(std::function<void()> update)
{
    update();
    m_updates.push_back(std::move(update));
}

QWidget* AccountView::buildStep()
{
    const SignInStep& step = m_model.step();
    switch (step.kind()) {
    case SignInStep::Kind::email: return emailStep();
    case SignInStep::Kind::code: return codeStep(step.sentTo().value_or(QString()));
    case SignInStep::Kind::recovery: return recoveryStep(*step.recoveryCode());
    case SignInStep::Kind::protect: return protectStep();
    case SignInStep::Kind::signedIn: return signedInStep();
    }
    return new QWidget;
}

void AccountView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Link colours and symbols are drawn from the palette when a step is built.
    if (event->type() == QEvent::PaletteChange && m_shape) {
        m_shape.reset();
        modelChanged();
    }
}

void AccountView::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && m_recoveryDone && m_recoveryDone->isEnabled()) {
        m_recoveryDone->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The e-mail step.

QWidget* AccountView::emailStep()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("emailStep"));
    QVBoxLayout* column = stack(*page, 10);

    auto* providers = new ProviderButtons([this](SignInProvider provider) { m_model.onSignInWith(provider); });
    providers->setObjectName(QStringLiteral("providerButtons"));
    follow([this, providers] { providers->setEnabled(!m_model.isWorking()); });
    column->addWidget(providers);

    if (const std::optional<QString>& code = m_model.signInCode())
        column->addWidget(signInCodeBox(*code));

    QLabel* orEmail = words(AccountViewText::tr("or with your email"), Words::note, "orWithEmail");
    orEmail->setAlignment(Qt::AlignHCenter);
    orEmail->setContentsMargins(0, 2, 0, 0);
    column->addWidget(orEmail);

    QLineEdit* email = boundField(
        "emailField", AccountViewText::tr("Email"), [this] { return m_model.email(); },
        [this](const QString& typed) { m_model.setEmail(typed); }, false);
    email->setAccessibleName(AccountViewText::tr("Email"));
    connect(email, &QLineEdit::returnPressed, this, [this] { m_model.onRequestCode(m_model.email()); });
    follow([this, email] { email->setEnabled(!m_model.isWorking()); });
    column->addWidget(email);

    QPushButton* send = button(QString(), "sendCodeButton", [this] { m_model.onRequestCode(m_model.email()); });
    send->setMinimumHeight(largeControlHeight);
    send->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Prominent: filled with the accent colour, but plain while disabled.
    QPalette prominent = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        prominent.setColor(group, QPalette::Button, prominent.color(group, QPalette::Highlight));
        prominent.setColor(group, QPalette::ButtonText, prominent.color(group, QPalette::HighlightedText));
    }
    send->setPalette(prominent);
    follow([this, send] {
        send->setText(m_model.isWorking() ? AccountViewText::tr("Sending") : AccountViewText::tr("Send me a code"));
        send->setEnabled(!m_model.isWorking() && !m_model.email().isEmpty());
    });
    column->addWidget(send);

    QLabel* sixDigits
        = words(AccountViewText::tr("Signing in is a six digit code we email you."), Words::note, "sixDigitNote");
    sixDigits->setAlignment(Qt::AlignHCenter);
    column->addWidget(sixDigits);
    column->addWidget(signInQRPart());
    return page;
}

QWidget* AccountView::signInCodeBox(const QString& code)
{
    auto* box = new RoundedPlate(12, [](const QPalette& palette) { return RoundedPlate::accent(palette, 0.12); });
    box->setObjectName(QStringLiteral("signInCodeBox"));
    QVBoxLayout* column = stack(*box, 4);
    column->setContentsMargins(0, 10, 0, 10);
    QLabel* title = words(AccountViewText::tr("Your code"), Words::note, "signInCodeTitle");
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* shown = new ShrinkingLine(code, {34, QFont::DemiBold, ScaledFont::Design::monospaced}, 1, 6);
    shown->setObjectName(QStringLiteral("signInCode"));
    shown->setAlignment(Qt::AlignHCenter);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    shown->setAccessibleName(spokenCharacters(code));
    column->addWidget(shown, 0, Qt::AlignHCenter);
    QLabel* where = words(AccountViewText::tr("Type this code on the sign in page in your browser."), Words::note,
                          "signInCodeNote");
    where->setAlignment(Qt::AlignHCenter);
    column->addWidget(where);
    return box;
}

QWidget* AccountView::signInQRPart()
{
    const auto purpose = AccountModel::QRPurpose::signInThisDevice;
    if (m_model.qrPurpose() == purpose && m_model.qrLink())
        return shownQRCode(
            *m_model.qrLink(),
            AccountViewText::tr("On a phone that is already signed in, open Orvalin, go to Your account, and tap "
                                "Scan a QR Code. This device signs in on its own."),
            Qt::AlignHCenter);
    QPushButton* show = button(AccountViewText::tr("Sign in with a QR Code"), "qrSignInButton",
                               [this, purpose] { m_model.onShowQR(purpose); });
    show->setIcon(QRCodeImage::symbol(16, palette().color(QPalette::ButtonText), 2));
    show->setMinimumHeight(largeControlHeight);
    show->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    follow([this, show] { show->setEnabled(!m_model.isWorking()); });
    return show;
}

// The code step.

QWidget* AccountView::codeStep(const QString& sentTo)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("codeStep"));
    QVBoxLayout* column = stack(*page, 10);
    //: %1 is the user's e-mail address
    column->addWidget(words(AccountViewText::tr("We sent a code to %1.").arg(UnicodeText::isolated(sentTo)), Words::lead, "sentToLine"));

    // The links move to a line of their own when the width runs short.
    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("codeRow"));
    auto* line = new FlowLayout(8, controls);
    line->setContentsMargins(0, 0, 0, 0);
    QLineEdit* code = boundField(
        "codeField", QStringLiteral("000000"), [this] { return m_model.code(); },
        [this](const QString& typed) { m_model.setCode(typed); }, false);
    ScaledFont::apply(*code, {17, QFont::Normal, ScaledFont::Design::monospaced});
    code->setFixedWidth(110);
    connect(code, &QLineEdit::returnPressed, this, [this] { m_model.onVerify(m_model.code()); });
    follow([this, code] { code->setEnabled(!m_model.isWorking()); });
    line->addWidget(code);

    QPushButton* signIn = button(QString(), "signInButton", [this] { m_model.onVerify(m_model.code()); });
    follow([this, signIn] {
        signIn->setText(m_model.isWorking() ? AccountViewText::tr("Checking") : AccountViewText::tr("Sign in"));
        signIn->setEnabled(!m_model.isWorking() && m_model.code().size() >= 6);
    });
    line->addWidget(signIn);

    QPushButton* resend = linkButton(AccountViewText::tr("Resend code"), "resendCodeButton", [this, sentTo] {
        m_model.setCode(QString());
        m_model.onRequestCode(sentTo);
    });
    follow([this, resend] { resend->setEnabled(!m_model.isWorking()); });
    line->addWidget(resend);
    line->addWidget(linkButton(AccountViewText::tr("Use a different address"), "differentAddressButton",
                               [this] { m_model.onStartOver(); }));
    column->addWidget(controls);
    return page;
}

// The protect step.

QWidget* AccountView::protectStep()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("protectStep"));
    QVBoxLayout* column = stack(*page, 14);
    column->addWidget(words(AccountViewText::tr("How should your other devices unlock your prompts?"), Words::heading,
                            "protectHeading"));
    column->addWidget(
        choice(AccountViewText::tr("A passcode"),
               AccountViewText::tr("4 to 6 digits, like your phone. Type it once on each new device. We keep your key "
                                   "locked behind it, and 10 wrong tries erase it."),
               passcodeFields()));
    QPushButton* useQR
        = button(AccountViewText::tr("Use QR Codes"), "useQRCodesButton", [this] { m_model.onChooseQRCodes(); });
    auto* qrControls = new QWidget;
    QBoxLayout* qrRow = row(8);
    qrRow->addWidget(useQR);
    qrRow->addStretch(1);
    qrControls->setLayout(qrRow);
    column->addWidget(
        choice(AccountViewText::tr("QR codes"),
               AccountViewText::tr("Your key stays on your devices. To add one, scan a QR code from a device that is "
                                   "already set up."),
               qrControls));
    QBoxLayout* linkRow = row(0);
    linkRow->addWidget(linkButton(AccountViewText::tr("Show my recovery code"), "showRecoveryCodeButton",
                                  [this] { m_model.onShowRecoveryCode(); }));
    linkRow->addStretch(1);
    column->addLayout(linkRow);
    return page;
}

// Builders the steps share.

QWidget* AccountView::choice(const QString& title, const QString& explanation, QWidget* controls)
{
    auto* card = new RoundedPlate(10, [](const QPalette& palette) { return RoundedPlate::quaternaryFill(palette, 0.35); });
    card->setObjectName(QStringLiteral("choiceCard"));
    QVBoxLayout* column = stack(*card, 8);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(words(title, Words::lead, "choiceTitle"));
    column->addWidget(words(explanation, Words::note, "choiceExplanation"));
    column->addWidget(controls);
    return card;
}

QWidget* AccountView::passcodeFields()
{
    auto* fields = new QWidget;
    fields->setObjectName(QStringLiteral("passcodeFields"));
    QBoxLayout* line = row(8);
    QLineEdit* first = boundField(
        "newPasscodeField", AccountViewText::tr("Passcode"), [this] { return m_model.newPasscode(); },
        [this](const QString& typed) { m_model.setNewPasscode(typed); }, true);
    first->setFixedWidth(110);
    line->addWidget(first);
    QLineEdit* again = boundField(
        "confirmPasscodeField", AccountViewText::tr("Once more"), [this] { return m_model.confirmPasscode(); },
        [this](const QString& typed) { m_model.setConfirmPasscode(typed); }, true);
    again->setFixedWidth(110);
    connect(again, &QLineEdit::returnPressed, this, [this] { m_model.onSetPasscode(m_model.newPasscode()); });
    line->addWidget(again);
    QPushButton* save =
        button(QString(), "savePasscodeButton", [this] { m_model.onSetPasscode(m_model.newPasscode()); });
    follow([this, save] {
        save->setText(m_model.isWorking() ? AccountViewText::tr("Saving") : AccountViewText::tr("Save Passcode"));
        save->setEnabled(!m_model.isWorking() && UnicodeText::characterCount(m_model.newPasscode()) >= 4);
    });
    line->addWidget(save);
    line->addStretch(1);
    fields->setLayout(line);
    return fields;
}

QWidget* AccountView::qrSection(AccountModel::QRPurpose purpose)
{
    if (m_model.qrPurpose() == purpose && m_model.qrLink()) {
        const QString caption
            = purpose == AccountModel::QRPurpose::unlockThisDevice
                  ? AccountViewText::tr(
                      "On a phone that is already set up, open Orvalin, go to Your account, and tap Scan a QR Code. "
                      "This device unlocks on its own.")
                  : AccountViewText::tr(
                      "On your new device, open Orvalin, sign in, and tap Scan a QR Code. This code works for 10 "
                      "minutes.");
        return shownQRCode(*m_model.qrLink(), caption, Qt::AlignLeft);
    }
    return qrButtons(purpose);
}

QWidget* AccountView::qrButtons(AccountModel::QRPurpose purpose)
{
    auto* buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("qrButtons"));
    QBoxLayout* line = row(8);
    const QString title = purpose == AccountModel::QRPurpose::unlockThisDevice
                              ? AccountViewText::tr("Show a QR Code")
                              : AccountViewText::tr("Add a Device with a QR Code");
    QPushButton* show = button(title, "qrShowButton", [this, purpose] { m_model.onShowQR(purpose); });
    show->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    line->addWidget(show);
    line->addStretch(1);
    buttons->setLayout(line);
    return buttons;
}

QWidget* AccountView::shownQRCode(const QString& link, const QString& caption, Qt::Alignment alignment)
{
    auto* shown = new QWidget;
    shown->setObjectName(QStringLiteral("qrShown"));
    QVBoxLayout* column = stack(*shown, 8);
    auto* code = new QRCodeImage(link);
    code->setObjectName(QStringLiteral("qrCode"));
    code->setFixedSize(qrFrame, qrFrame);
    column->addWidget(code, 0, alignment);
    QLabel* explanation = words(caption, Words::note, "qrCaption");
    explanation->setAlignment(alignment);
    column->addWidget(explanation);
    column->addWidget(button(AccountViewText::tr("Done"), "qrDoneButton", [this] { m_model.onHideQR(); }), 0,
                      alignment);
    return shown;
}

// Single controls.

QLabel* AccountView::words(const QString& shown, Words words, const char* name, bool wraps)
{
    auto* label = new QLabel(shown);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    ScaledFont::apply(*label, style(words));
    return label;
}

QPushButton* AccountView::button(const QString& title, const char* name, std::function<void()> action)
{
    auto* made = new QPushButton(title);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    connect(made, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
    return made;
}

QPushButton* AccountView::linkButton(const QString& title, const char* name, std::function<void()> action)
{
    QPushButton* made = button(title, name, std::move(action));
    made->setFlat(true);
    made->setCursor(Qt::PointingHandCursor);
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, linkColour(palette));
    made->setPalette(palette);
    made->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px 0px; text-align: left; }"));
    ScaledFont::apply(*made, style(Words::note));
    return made;
}

QLineEdit* AccountView::boundField(const char* name, const QString& placeholder, std::function<QString()> read,
                                   std::function<void(const QString&)> write, bool secure)
{
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setPlaceholderText(placeholder);
    if (secure)
        field->setEchoMode(QLineEdit::Password);
    connect(field, &QLineEdit::textEdited, this, [write = std::move(write)](const QString& typed) { write(typed); });
    // Only a change from elsewhere is written back, so the cursor stays put.
    follow([field, read = std::move(read)] {
        const QString value = read();
        if (field->text() != value)
            field->setText(value);
    });
    return field;
}

QVBoxLayout* AccountView::stack(QWidget& owner, int spacing)
{
    auto* column = new QVBoxLayout(&owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QBoxLayout* AccountView::row(int spacing)
{
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(spacing);
    return line;
}
