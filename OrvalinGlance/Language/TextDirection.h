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
    // Sets the application's layout direction and the interface language
    // (InterfaceLanguage) for this run from the app language it shows;
    // nothing is stored.
    static void applyForLaunchLanguage(const QString& code);
    // The horizontal alignment that puts any text, whatever its own direction,
    // at the start edge of a layout running in `layout`: Qt otherwise aligns a
    // label by its text, so a left-to-right name in a right-to-left row would
    // sit across the row from its icon.
    static Qt::Alignment leadingEdge(Qt::LayoutDirection layout);
};
