#pragma once

#include <QString>

// What this build may do on this desktop, decided once per run.
class Capabilities {
public:
    // True inside a Flatpak sandbox that was given no X11 socket: there no
    // synthetic key or other app's window can be reached.
    static bool isSandboxed();
    static bool canUseAccessibilityAPI() { return !isSandboxed(); }

    // The decision for a given Flatpak info file (absent outside Flatpak).
    static bool sandboxedBy(const QString& flatpakInfoPath);
};
