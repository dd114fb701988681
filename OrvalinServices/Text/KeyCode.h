#pragma once

#include <QtGlobal>

#include <array>

// The keys the flower registers, as X keysyms.
namespace KeyCode {
constexpr quint32 space = 0x0020;
constexpr quint32 escape = 0xff1b;
constexpr quint32 returnKey = 0xff0d;
constexpr quint32 arrowLeft = 0xff51;
constexpr quint32 arrowUp = 0xff52;
constexpr quint32 arrowRight = 0xff53;
constexpr quint32 arrowDown = 0xff54;
// The keys 1 to 9 of the main keyboard, in that order.
constexpr std::array<quint32, 9> digits{0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39};
} // namespace KeyCode
