/*
 * Picks one of three ready sentences by the kind of device. Each sentence is written out whole for
 * each device instead of having the device's name put into it, so a translation can bend the words
 * around the name freely. A new device needs its own case in all three functions.
 */
#include "OrvalinUI/Account/ThisDevice.h"

#include <QCoreApplication>

namespace {

// Gives free functions a translation lookup. The name in the macro is the context translations are
// filed under, so changing it parts them from their texts.
struct ThisDeviceText {
    Q_DECLARE_TR_FUNCTIONS(ThisDevice)
};

} // namespace

QString encryptedLine(ThisDevice device)
{
    switch (device) {
    case ThisDevice::mac:
        // The second argument is never displayed: it tells translators where the text stands and
        // takes part in the lookup. This case speaks of a computer, without naming the kind.
        return ThisDeviceText::tr("Your prompts are encrypted on this computer before they leave it.", "Account screen");
    case ThisDevice::iPhone:
        return ThisDeviceText::tr("Your prompts are encrypted on this iPhone before they leave it.", "Account screen");
    case ThisDevice::iPad:
        return ThisDeviceText::tr("Your prompts are encrypted on this iPad before they leave it.", "Account screen");
    }
    // Reached only by a value outside the enumerators; the caller then gets a null string.
    return {};
}

QString unlockFirstLine(ThisDevice device)
{
    switch (device) {
    case ThisDevice::mac: return ThisDeviceText::tr("Unlock your synced prompts on this computer first.", "Account message");
    case ThisDevice::iPhone: return ThisDeviceText::tr("Unlock your synced prompts on this iPhone first.", "Account message");
    case ThisDevice::iPad: return ThisDeviceText::tr("Unlock your synced prompts on this iPad first.", "Account message");
    }
    return {};
}

QString deletionWarning(ThisDevice device)
{
    switch (device) {
    case ThisDevice::mac:
        // The two literals join into one text, so the space that ends the first keeps the words
        // apart.
        return ThisDeviceText::tr(
            "This deletes the account and everything synced under it, on every device, for good. The vanels "
            "on this computer stay where they are.",
            "Warning shown before deleting the account");
    case ThisDevice::iPhone:
        return ThisDeviceText::tr(
            "This deletes the account and everything synced under it, on every device, for good. The vanels "
            "on this iPhone stay where they are.",
            "Warning shown before deleting the account");
    case ThisDevice::iPad:
        return ThisDeviceText::tr(
            "This deletes the account and everything synced under it, on every device, for good. The vanels "
            "on this iPad stay where they are.",
            "Warning shown before deleting the account");
    }
    return {};
}
