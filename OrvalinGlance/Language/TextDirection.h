#pragma once

#include <QString>
#include <QStringList>

// Right-to-left layout for the whole process when the app shows Hebrew or
// Arabic, left-to-right otherwise, whatever the system's own language: an
// English app on an Arabic desktop is not mirrored. The flower and the ring
// keep left to right themselves.
class TextDirection {
public:
    TextDirection() = delete;

    // The app language a list of the user's preferred languages (best first)
    // launches in: the first one the app is translated into, else English.
    static QString launchLanguage(const QStringList& preferred);
    static bool isRightToLeft(const QStringList& preferred);
    // Sets the application's layout direction for this run from the app
    // language it shows; nothing is stored.
    static void applyForLaunchLanguage(const QString& code);
};
