#pragma once

#include <QString>
#include <QStringList>

// The texts of the glance views: the English text is the translation key and
// the fallback, the comment tells translators where it shows.
class GlanceText {
public:
    static QString tr(const char* english, const char* comment = nullptr, int n = -1);
    // Puts the arguments, in order, in place of the format's "%lld" and "%@"
    // placeholders, each "%@" argument isolated from the sentence's direction;
    // placeholders left over stay as they are.
    static QString filled(const QString& format, const QStringList& arguments);
};
