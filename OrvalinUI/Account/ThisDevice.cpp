#include "OrvalinUI/Account/ThisDevice.h"

#include <QCoreApplication>

namespace {

struct ThisDeviceText {
    Q_DECLARE_TR_FUNCTIONS(ThisDevice)
};

} // namespace

QString encryptedLine(ThisDevice device)
{
    const char* comment = "Account screen";
    switch (device) {
    case ThisDevice::mac:
        return ThisDeviceText::tr("Your prompts are encrypted on this computer before they leave it.", comment);
    case ThisDevice::iPhone:
        return ThisDeviceText::tr("Your prompts are encrypted on this iPhone before they leave it.", comment);
    case ThisDevice::iPad:
        return ThisDeviceText::tr("Your prompts are encrypted on this iPad before they leave it.", comment);
    }
    return {};
}

QString unlockFirstLine(ThisDevice device)
{
    const char* comment = "Account message";
    switch (device) {
    case ThisDevice::mac: return ThisDeviceText::tr("Unlock your synced prompts on this computer first.", comment);
    case ThisDevice::iPhone: return ThisDeviceText::tr("Unlock your synced prompts on this iPhone first.", comment);
    case ThisDevice::iPad: return ThisDeviceText::tr("Unlock your synced prompts on this iPad first.", comment);
    }
    return {};
}

QString deletionWarning(ThisDevice device)
{
    const char* comment = "Warning shown before deleting the account";
    switch (device) {
    case ThisDevice::mac:
        return ThisDeviceText::tr(
            "This deletes the account and everything synced under it, on every device, for good. The vanels "
            "on this computer stay where they are.",
            comment);
    case ThisDevice::iPhone:
        return ThisDeviceText::tr(
            "This deletes the account and everything synced under it, on every device, for good. The vanels "
            "on this iPhone stay where they are.",
            comment);
    case ThisDevice::iPad:
        return ThisDeviceText::tr(
            "This deletes the account and everything synced under it, on every device, for good. The vanels "
            "on this iPad stay where they are.",
            comment);
    }
    return {};
}
