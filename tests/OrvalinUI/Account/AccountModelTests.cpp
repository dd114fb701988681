/*
 * Checks the account model by itself, without a view or a coordinator: its starting values, its
 * callbacks, its change signal and the sentences built for each kind of device. The tests read
 * state through getters, write it through setters and watch objectWillChange, which is emitted
 * before a value is stored. Views and coordinators meet through this model, so the defaults fixed
 * here are what a screen shows before anything has answered.
 */
#include "OrvalinUI/Account/AccountModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(AccountModelTest, ANewModelWaitsForAnEmailWithNothingKnown)
{
    const AccountModel model;
    EXPECT_EQ(model.step(), SignInStep::email());
    EXPECT_TRUE(model.email().isEmpty());
    EXPECT_TRUE(model.code().isEmpty());
    EXPECT_TRUE(model.typedRecovery().isEmpty());
    EXPECT_TRUE(model.newPasscode().isEmpty());
    EXPECT_TRUE(model.confirmPasscode().isEmpty());
    EXPECT_TRUE(model.typedPasscode().isEmpty());
    EXPECT_FALSE(model.message());
    EXPECT_FALSE(model.signInCode());
    EXPECT_FALSE(model.signedInAs());
    EXPECT_FALSE(model.syncStatus());
    EXPECT_FALSE(model.syncProgress());
    // This tests whether an answer exists, not what it is: the optional is empty until someone
    // reports, which differs from a known false. In the same way a syncProgress of 0 would fail
    // the line above.
    EXPECT_FALSE(model.hasPasscode());
    EXPECT_FALSE(model.qrLink());
    EXPECT_FALSE(model.qrPurpose());
    EXPECT_FALSE(model.iCloudUnavailable());
    EXPECT_EQ(model.thisDevice(), ThisDevice::mac);
    EXPECT_TRUE(model.iCloudIsBuiltIn());
    for (const bool flag : {model.isWorking(), model.hasWrittenItDown(), model.syncIsUnlocked(), model.iCloudSync(),
                            model.isSettingPasscode(), model.showsRecoveryField(), model.isScanning(),
                            AccountModel::canScan})
        EXPECT_FALSE(flag);
}

TEST(AccountModelTest, CallbacksNoCoordinatorSetDoNothing)
{
    AccountModel model;
    QSignalSpy notified(&model, &AccountModel::objectWillChange);
    // Each callback must be callable straight after construction, so that a view can invoke it
    // without first checking whether a coordinator has set it.
    model.onToggleICloud(true);
    model.onUnlockSync(QStringLiteral("code"));
    model.onSyncNow();
    model.onRequestCode(QStringLiteral("ada@example.com"));
    model.onSignInWith(SignInProvider::google);
    model.onVerify(QStringLiteral("123456"));
    model.onFinishedRecovery();
    model.onSignOut();
    model.onSetPasscode(QStringLiteral("2468"));
    model.onUnlockWithPasscode(QStringLiteral("2468"));
    model.onChooseQRCodes();
    model.onShowRecoveryCode();
    model.onShowQR(AccountModel::QRPurpose::addAnotherDevice);
    model.onHideQR();
    model.onScanned(QStringLiteral("orvalin://pair#x"));
    model.onDelete();
    model.onStartOver();
    EXPECT_EQ(notified.count(), 0);
    EXPECT_EQ(model.step(), SignInStep::email());
}

TEST(AccountModelTest, EveryWriteAnnouncesItselfBeforeTheValueChanges)
{
    AccountModel model;
    std::vector<std::optional<int>> seenBefore;
    // The lambda runs inside the setter, as a direct connection on the same thread, so it reads
    // whatever the model holds at the moment of the signal.
    QObject::connect(&model, &AccountModel::objectWillChange, &model,
                     [&] { seenBefore.push_back(model.syncProgress()); });

    model.setSyncProgress(0);
    model.setSyncProgress(0);
    model.setSyncProgress(std::nullopt);

    // Three writes give three signals, each seeing the value from before: nothing, then 0, then 0
    // again. The middle write stores an equal value and still announces itself, so listeners must
    // cope with signals that change nothing.
    EXPECT_EQ(seenBefore, (std::vector<std::optional<int>>{std::nullopt, 0, 0}));
    EXPECT_FALSE(model.syncProgress());
}

TEST(AccountModelTest, TheSentencesSpeakOfTheDeviceKind)
{
    const struct {
        ThisDevice device;
        const char* unlockFirst;
        const char* encrypted;
    } cases[] = {
        {ThisDevice::mac, "Unlock your synced prompts on this computer first.",
         "Your prompts are encrypted on this computer before they leave it."},
        {ThisDevice::iPhone, "Unlock your synced prompts on this iPhone first.",
         "Your prompts are encrypted on this iPhone before they leave it."},
        {ThisDevice::iPad, "Unlock your synced prompts on this iPad first.",
         "Your prompts are encrypted on this iPad before they leave it."},
    };
    // The mac case reads "computer", while the other two name the device itself.
    for (const auto& c : cases) {
        EXPECT_EQ(unlockFirstLine(c.device), QString::fromUtf8(c.unlockFirst));
        EXPECT_EQ(encryptedLine(c.device), QString::fromUtf8(c.encrypted));
    }
    EXPECT_EQ(deletionWarning(ThisDevice::mac),
              QStringLiteral("This deletes the account and everything synced under it, on every device, for good. "
                             "The vanels on this computer stay where they are."));
}

} // namespace
