#pragma once

#include "OrvalinCore/Models/Account/SignInProvider.h"
#include "OrvalinCore/Models/Account/SignInStep.h"
#include "OrvalinUI/Account/ThisDevice.h"
#include "OrvalinUI/Windows/ObservableModel.h"

#include <QString>

#include <functional>
#include <optional>

// The account screen's state and the one place where the account coordinator
// and the screen meet: the coordinator writes the fields and installs the
// callbacks, the screen reads the fields, binds a few to its controls and
// calls a callback for every action. It has no logic of its own. Main thread
// only.
class AccountModel final : public ObservableModel {
    Q_OBJECT
public:
    // Which QR code the screen shows.
    enum class QRPurpose {
        // A device already set up scans it; then this device unlocks its synced prompts.
        unlockThisDevice,
        // Another device of the account scans it, once signed in, to unlock.
        addAnotherDevice,
        // A signed-in device scans it; then this device signs in.
        signInThisDevice,
    };

    explicit AccountModel(QObject* parent = nullptr);

    // This program shows QR codes but cannot scan one.
    static constexpr bool canScan = false;

    // Published fields.
    const SignInStep& step() const { return m_step; }
    void setStep(SignInStep value);
    const QString& email() const { return m_email; }
    void setEmail(QString value);
    const QString& code() const { return m_code; }
    void setCode(QString value);
    const std::optional<QString>& message() const { return m_message; }
    void setMessage(std::optional<QString> value);
    bool isWorking() const { return m_isWorking; }
    void setIsWorking(bool value);
    const std::optional<QString>& signInCode() const { return m_signInCode; }
    void setSignInCode(std::optional<QString> value);
    bool hasWrittenItDown() const { return m_hasWrittenItDown; }
    void setHasWrittenItDown(bool value);
    const std::optional<QString>& signedInAs() const { return m_signedInAs; }
    void setSignedInAs(std::optional<QString> value);
    ThisDevice thisDevice() const { return m_thisDevice; }
    void setThisDevice(ThisDevice value);
    bool syncIsUnlocked() const { return m_syncIsUnlocked; }
    void setSyncIsUnlocked(bool value);
    const std::optional<QString>& syncStatus() const { return m_syncStatus; }
    void setSyncStatus(std::optional<QString> value);
    const std::optional<int>& syncProgress() const { return m_syncProgress; }
    void setSyncProgress(std::optional<int> value);
    bool iCloudIsBuiltIn() const { return m_iCloudIsBuiltIn; }
    void setICloudIsBuiltIn(bool value);
    const QString& typedRecovery() const { return m_typedRecovery; }
    void setTypedRecovery(QString value);
    bool iCloudSync() const { return m_iCloudSync; }
    void setICloudSync(bool value);
    const std::optional<QString>& iCloudUnavailable() const { return m_iCloudUnavailable; }
    void setICloudUnavailable(std::optional<QString> value);
    const std::optional<bool>& hasPasscode() const { return m_hasPasscode; }
    void setHasPasscode(std::optional<bool> value);
    const QString& newPasscode() const { return m_newPasscode; }
    void setNewPasscode(QString value);
    const QString& confirmPasscode() const { return m_confirmPasscode; }
    void setConfirmPasscode(QString value);
    const QString& typedPasscode() const { return m_typedPasscode; }
    void setTypedPasscode(QString value);
    bool isSettingPasscode() const { return m_isSettingPasscode; }
    void setIsSettingPasscode(bool value);
    bool showsRecoveryField() const { return m_showsRecoveryField; }
    void setShowsRecoveryField(bool value);
    const std::optional<QString>& qrLink() const { return m_qrLink; }
    void setQrLink(std::optional<QString> value);
    const std::optional<QRPurpose>& qrPurpose() const { return m_qrPurpose; }
    void setQrPurpose(std::optional<QRPurpose> value);
    bool isScanning() const { return m_isScanning; }
    void setIsScanning(bool value);

    // Callbacks; each does nothing until the coordinator sets it.
    std::function<void(bool on)> onToggleICloud = [](bool) {};
    std::function<void(const QString& typedCode)> onUnlockSync = [](const QString&) {};
    std::function<void()> onSyncNow = [] {};
    std::function<void(const QString& email)> onRequestCode = [](const QString&) {};
    std::function<void(SignInProvider provider)> onSignInWith = [](SignInProvider) {};
    std::function<void(const QString& code)> onVerify = [](const QString&) {};
    std::function<void()> onFinishedRecovery = [] {};
    std::function<void()> onSignOut = [] {};
    std::function<void(const QString& passcode)> onSetPasscode = [](const QString&) {};
    std::function<void(const QString& passcode)> onUnlockWithPasscode = [](const QString&) {};
    std::function<void()> onChooseQRCodes = [] {};
    std::function<void()> onShowRecoveryCode = [] {};
    std::function<void(QRPurpose purpose)> onShowQR = [](QRPurpose) {};
    std::function<void()> onHideQR = [] {};
    std::function<void(const QString& scanned)> onScanned = [](const QString&) {};
    std::function<void()> onDelete = [] {};
    std::function<void()> onStartOver = [] {};

private:
    SignInStep m_step = SignInStep::email(); // the step the screen shows
    QString m_email; // the address in the e-mail field
    QString m_code; // the sign-in code in the code field
    std::optional<QString> m_message; // a hint or an error under the step
    bool m_isWorking = false; // a request to the account server runs
    std::optional<QString> m_signInCode; // the code to type on the browser sign-in page
    bool m_hasWrittenItDown = false; // the recovery step's check box
    std::optional<QString> m_signedInAs; // e-mail address of the signed-in account
    ThisDevice m_thisDevice = ThisDevice::mac; // the device kind the texts speak of
    bool m_syncIsUnlocked = false; // synced records can be opened here
    std::optional<QString> m_syncStatus; // the last sync status line
    std::optional<int> m_syncProgress; // percent done of a running sync; absent when none runs
    bool m_iCloudIsBuiltIn = true; // this build can sync through the shared key-value folder
    QString m_typedRecovery; // the recovery code typed to unlock sync
    bool m_iCloudSync = false; // the sync-folder switch
    std::optional<QString> m_iCloudUnavailable; // why the sync folder cannot be used now
    std::optional<bool> m_hasPasscode; // the account has a passcode; absent until the server answered
    QString m_newPasscode; // the first passcode field
    QString m_confirmPasscode; // the second passcode field
    QString m_typedPasscode; // the passcode typed to unlock sync
    bool m_isSettingPasscode = false; // the passcode fields are open
    bool m_showsRecoveryField = false; // the recovery-code field shows despite a passcode
    std::optional<QString> m_qrLink; // the link shown as a QR code
    std::optional<QRPurpose> m_qrPurpose; // which QR code shows
    bool m_isScanning = false; // a QR scan runs
};
