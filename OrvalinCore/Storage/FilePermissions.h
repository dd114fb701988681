#pragma once

#include <QFileDevice>

// The store can hold the account's session token: its files and folders are
// for their owner alone.
namespace FilePermissions {

inline constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions ownerOnlyFolder = ownerOnly | QFileDevice::ExeOwner;

} // namespace FilePermissions
