#pragma once

#include <QString>

// The kind of device the account screen's sentences speak of.
enum class ThisDevice { mac, iPhone, iPad };

// "Your prompts are encrypted on this … before they leave it."
QString encryptedLine(ThisDevice device);
// The message when this device has no recovery code to pass on yet.
QString unlockFirstLine(ThisDevice device);
// The warning before the account is deleted.
QString deletionWarning(ThisDevice device);
