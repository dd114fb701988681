#pragma once

#include <QString>
#include <QStringList>

// Right-to-left text for the whole process when the app runs in Hebrew or
// Arabic. The program's entry calls it first of all.
class TextDirection {
public:
    TextDirection() = delete;

    // The app language a list of the user's preferred languages (best first)
    // launches in: the first one the app is translated into, else English.
    static QString launchLanguage(const QStringList& preferred);
    static bool isRightToLeft(const QStringList& preferred);
    // Sets the application's layout direction for this run from the system's
    // preferred languages; nothing is stored. Safe before the application
    // object exists.
    static void applyForLaunchLanguage();
    static void applyForLaunchLanguage(const QStringList& preferred);
};
