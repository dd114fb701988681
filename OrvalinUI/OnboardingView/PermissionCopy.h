#pragma once

#include <QString>

// The headings and bodies that explain one system permission, before and
// after it is granted.
struct PermissionCopy {
    // The heading while the permission is missing.
    QString title;
    // The heading once it is granted.
    QString grantedTitle;
    // The body while it is missing.
    QString needed;
    // The body once it is granted.
    QString granted;

    // The accessibility permission's texts, translated once on first use and
    // kept for the run, so every page shows them in the language the app
    // started with.
    static const PermissionCopy& accessibility();

    bool operator==(const PermissionCopy&) const = default;
};
