#pragma once

// Whether the address sanitizer runs: its heap holds freed blocks back on
// purpose, so what a test reads of the process's memory says nothing there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitized = true;
#elif defined(__has_feature)
inline constexpr bool addressSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool addressSanitized = false;
#endif
