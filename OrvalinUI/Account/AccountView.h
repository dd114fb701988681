#pragma once

#include "OrvalinUI/Account/AccountModel.h"
#include "OrvalinUI/Text/ScaledFont.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class RecoveryCode;
class Scheduler;

// The account screen over an account model: the step the model names (e-mail,
// code, recovery, protect, signed in), with the model's message under it.
// Every action calls one of the model's callbacks; the view holds no account
// logic and keeps no state of its own but the recovery step's "Copied" mark.
// It builds a step's widgets again only when the step's shape changes (the
// step, the QR code on show, the sync row's choice), so a field keeps its
// focus while the user types; titles, enabled states and field texts follow
// every other change in place. Main thread only.
class AccountView final : public QWidget {
    Q_OBJECT
public:
    // The screen's text styles.
    enum class Words { lead, row, note, heading, code };

    static constexpr int frameSpacing = 12;
    static constexpr int qrFrame = 180;
    static constexpr int copiedMilliseconds = 1600;
    static constexpr int largeControlHeight = 32;

    // The scheduler times the "Copied" mark; Qt's timers when none is given.
    explicit AccountView(AccountModel& model, QWidget* parent = nullptr, Scheduler* scheduler = nullptr);
    ~AccountView() override;

    static ScaledFont::Style style(Words words);
    // Puts a secret on the clipboard as plain text, marked so that clipboard
    // history tools leave it out.
    static void copy(const QString& text);
    static const QString concealedType;
    static const QString passwordManagerHintType;
    // A code as a screen reader should say it: its characters one by one.
    static QString spokenCharacters(const QString& code);

    bool copied() const { return m_copied; }

protected:
    void changeEvent(QEvent* event) override;
    // Return presses the recovery step's Done while it is enabled.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What decides which widgets a step is built of.
    struct Shape {
        SignInStep step;
        std::optional<AccountModel::QRPurpose> qrPurpose;
        std::optional<QString> qrLink;
        std::optional<QString> signInCode;
        std::optional<QString> signedInAs;
        bool syncIsUnlocked = false;
        bool syncing = false;
        std::optional<bool> hasPasscode;
        bool isSettingPasscode = false;
        bool showsRecoveryField = false;
        ThisDevice thisDevice = ThisDevice::mac;
        bool operator==(const Shape&) const = default;
    };

    Shape currentShape() const;
    void modelChanged();
    void rebuild();
    void refresh();
    // Runs now and after every change of the model or the view.
    void follow(std::function<void()> update);

    QWidget* buildStep();
    QWidget* emailStep();
    QWidget* signInCodeBox(const QString& code);
    QWidget* signInQRPart();
    QWidget* codeStep(const QString& sentTo);
    QWidget* protectStep();
    QWidget* recoveryStep(const RecoveryCode& code);
    QWidget* signedInStep();
    void addSyncRow(QVBoxLayout& stack);
    void addUnlockedSyncRow(QVBoxLayout& stack);
    QWidget* lockedSyncRow();
    QWidget* passcodeUnlock();
    QWidget* recoveryUnlock();
    QWidget* qrSection(AccountModel::QRPurpose purpose);
    QWidget* qrButtons(AccountModel::QRPurpose purpose);
    QWidget* shownQRCode(const QString& link, const QString& caption, Qt::Alignment alignment);
    QWidget* choice(const QString& title, const QString& explanation, QWidget* controls);
    QWidget* passcodeFields();
    void copyRecoveryCode(const QString& grouped);

    // Builders of single controls.
    QLabel* words(const QString& text, Words style, const char* name = nullptr, bool wraps = true);
    QPushButton* button(const QString& title, const char* name, std::function<void()> action);
    QPushButton* linkButton(const QString& title, const char* name, std::function<void()> action);
    QLineEdit* boundField(const char* name, const QString& placeholder, std::function<QString()> read,
                          std::function<void(const QString&)> write, bool secure);
    QVBoxLayout* stack(QWidget& owner, int spacing);
    QBoxLayout* row(int spacing);

    AccountModel& m_model;
    std::unique_ptr<Scheduler> m_ownScheduler;
    Scheduler* m_scheduler;
    bool m_copied = false;
    QVBoxLayout* m_frame;
    QWidget* m_step = nullptr;
    QLabel* m_message;
    std::optional<Shape> m_shape;
    std::vector<std::function<void()>> m_updates;
    QPushButton* m_recoveryDone = nullptr;
};
