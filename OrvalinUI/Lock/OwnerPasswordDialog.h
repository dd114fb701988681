#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QLineEdit;

// The small window in which the user types their own login password to let
// the app do something the lock guards. Cancel, Escape or closing it gives
// no password; the answer comes exactly once, and the field is emptied after.
class OwnerPasswordDialog final : public QDialog {
    Q_OBJECT

public:
    using Answer = std::function<void(std::optional<QString> password)>;

    // The reason completes "Orvalin is trying to ...".
    OwnerPasswordDialog(const QString& reason, Answer answer, QWidget* parent = nullptr);
    ~OwnerPasswordDialog() override;

    // Shows a new dialog, modal to the whole app, and returns at once.
    static void ask(const QString& reason, Answer answer);

    static QString message(const QString& reason);

    QLineEdit& passwordField() const { return *m_field; }
    QDialogButtonBox& buttons() const { return *m_buttons; }

    void done(int result) override;

private:
    QLineEdit* m_field;
    QDialogButtonBox* m_buttons;
    Answer m_answer;
};
