#pragma once

// The light or dark appearance a view is drawn for.
enum class ColorScheme { light, dark };
