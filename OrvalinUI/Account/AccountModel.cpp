#include "OrvalinUI/Account/AccountModel.h"

#include <utility>

AccountModel::AccountModel(QObject* parent)
    : ObservableModel(parent)
{
}

void AccountModel::setStep(SignInStep value) { publish(m_step, std::move(value)); }
void AccountModel::setEmail(QString value) { publish(m_email, std::move(value)); }
void AccountModel::setCode(QString value) { publish(m_code, std::move(value)); }
void AccountModel::setMessage(std::optional<QString> value) { publish(m_message, std::move(value)); }
void AccountModel::setIsWorking(bool value) { publish(m_isWorking, std::move(value)); }
void AccountModel::setSignInCode(std::optional<QString> value) { publish(m_signInCode, std::move(value)); }
void AccountModel::setHasWrittenItDown(bool value) { publish(m_hasWrittenItDown, std::move(value)); }
void AccountModel::setSignedInAs(std::optional<QString> value) { publish(m_signedInAs, std::move(value)); }
void AccountModel::setThisDevice(ThisDevice value) { publish(m_thisDevice, std::move(value)); }
void AccountModel::setSyncIsUnlocked(bool value) { publish(m_syncIsUnlocked, std::move(value)); }
void AccountModel::setSyncStatus(std::optional<QString> value) { publish(m_syncStatus, std::move(value)); }
void AccountModel::setSyncProgress(std::optional<int> value) { publish(m_syncProgress, std::move(value)); }
void AccountModel::setICloudIsBuiltIn(bool value) { publish(m_iCloudIsBuiltIn, std::move(value)); }
void AccountModel::setTypedRecovery(QString value) { publish(m_typedRecovery, std::move(value)); }
void AccountModel::setICloudSync(bool value) { publish(m_iCloudSync, std::move(value)); }
void AccountModel::setICloudUnavailable(std::optional<QString> value) { publish(m_iCloudUnavailable, std::move(value)); }
void AccountModel::setHasPasscode(std::optional<bool> value) { publish(m_hasPasscode, std::move(value)); }
void AccountModel::setNewPasscode(QString value) { publish(m_newPasscode, std::move(value)); }
void AccountModel::setConfirmPasscode(QString value) { publish(m_confirmPasscode, std::move(value)); }
void AccountModel::setTypedPasscode(QString value) { publish(m_typedPasscode, std::move(value)); }
void AccountModel::setIsSettingPasscode(bool value) { publish(m_isSettingPasscode, std::move(value)); }
void AccountModel::setShowsRecoveryField(bool value) { publish(m_showsRecoveryField, std::move(value)); }
void AccountModel::setQrLink(std::optional<QString> value) { publish(m_qrLink, std::move(value)); }
void AccountModel::setQrPurpose(std::optional<QRPurpose> value) { publish(m_qrPurpose, std::move(value)); }
void AccountModel::setIsScanning(bool value) { publish(m_isScanning, std::move(value)); }
