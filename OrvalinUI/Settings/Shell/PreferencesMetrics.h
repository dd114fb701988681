#pragma once

// Layout constants the settings window and its view share.
namespace PreferencesMetrics {
// The least height of the settings window's content, in points.
inline constexpr double minimumContentHeight = 300;
} // namespace PreferencesMetrics
