/*
 * Asks for a password in a dialog and hands the outcome to a callback, once. Both buttons lead
 * through accept or reject into done, which takes the callback out, reads and empties the field,
 * closes the dialog and only then answers. The destructor covers a dialog that goes away without
 * done having run.
 */
#include "OrvalinUI/Lock/OwnerPasswordDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

OwnerPasswordDialog::OwnerPasswordDialog(const QString& reason, Answer answer, QWidget* parent)
    : QDialog(parent)
    , m_field(new QLineEdit(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , m_answer(std::move(answer))
{
    setWindowTitle(tr("Orvalin", "Window title of the password question"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* text = new QLabel(message(reason), this);
    text->setWordWrap(true);
    auto* hint = new QLabel(tr("Enter your password to allow this.", "Below the reason"), this);
    hint->setWordWrap(true);
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setPlaceholderText(tr("Password", "Placeholder of the password field"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Allow", "Button that sends the password"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* words = new QVBoxLayout;
    words->addWidget(text);
    words->addWidget(hint);
    words->addWidget(m_field);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(words, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_buttons);
    setMinimumWidth(360);
    m_field->setFocus();
}

OwnerPasswordDialog::~OwnerPasswordDialog()
{
    // Closed some other way (the app quitting): the asker still gets its one answer.
    if (m_answer)
        std::exchange(m_answer, nullptr)(std::nullopt);
}

QString OwnerPasswordDialog::message(const QString& reason)
{
    //: %1 is the reason, a phrase that completes the sentence, such as "open the flower"
    return tr("Orvalin is trying to %1.", "The reason completes the sentence").arg(reason);
}

// Returns before there is an answer. The dialog has no parent and is deleted when it closes, so
// the caller gets no pointer to keep.
void OwnerPasswordDialog::ask(const QString& reason, Answer answer)
{
    auto* dialog = new OwnerPasswordDialog(reason, std::move(answer));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    dialog->raise();
    dialog->activateWindow();
}

void OwnerPasswordDialog::done(int result)
{
    // Emptying the member first means that a second call of done, or the destructor, finds no
    // callback and stays silent.
    Answer answer = std::exchange(m_answer, nullptr);
    std::optional<QString> password;
    // Allowing with an empty field answers with an empty string, which differs from the nullopt of
    // a cancelled dialog. The text must be read before the field is cleared.
    if (result == QDialog::Accepted)
        password = m_field->text();
    m_field->clear();
    QDialog::done(result);
    // Comes last and uses only locals, so the callback runs with the dialog already closed and may
    // open another one.
    if (answer)
        answer(std::move(password));
}
